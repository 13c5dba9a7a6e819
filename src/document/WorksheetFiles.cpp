#include "document/WorksheetFiles.h"

#include "platform/ProgramFolder.h"
#include "platform/Random.h"

namespace WorksheetFiles {

QString answerKeyPath(const QString& worksheetPath)
{
    return worksheetPath.left(qMax(0, worksheetPath.size() - 4)) + QStringLiteral("(Answer Key).rtf");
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
