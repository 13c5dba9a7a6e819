#include "document/WorksheetFiles.h"

#include "platform/ProgramFolder.h"
#include "platform/Random.h"

namespace WorksheetFiles {

QString answerKeyPath(const QString& worksheetPath)
{
    // A name saved without ".rtf" keeps all of itself, so that the keys of two such worksheets
    // differ and none falls into the folder above.
    const bool rtf = worksheetPath.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
    return (rtf ? worksheetPath.chopped(4) : worksheetPath) + QStringLiteral("(Answer Key).rtf");
}

QString wordProcessorFileName(int n)
{
    return QStringLiteral("temp") + QString::number(n) + QStringLiteral(".rtf");
}

QString nextWordProcessorFile()
{
    return ProgramFolder::file(wordProcessorFileName(Random::Index(1000)));
}

} // namespace WorksheetFiles
