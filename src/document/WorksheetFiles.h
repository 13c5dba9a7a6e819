#pragma once

#include <QString>

// Names of the files a worksheet is written to.
namespace WorksheetFiles {

// The answer key saved beside a worksheet: the worksheet's path less its ".rtf" (in any case),
// followed by "(Answer Key).rtf" ("Week3.rtf" gives "Week3(Answer Key).rtf", "Quiz" gives
// "Quiz(Answer Key).rtf").
QString answerKeyPath(const QString& worksheetPath);

// "temp<n>.rtf", n written in decimal without blanks.
QString wordProcessorFileName(int n);

// The next hand-off file of the program folder: n from 1 to 1000 drawn from the program's random
// sequence, which is not reseeded for it.
QString nextWordProcessorFile();

} // namespace WorksheetFiles
