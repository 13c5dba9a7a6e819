/*
 * Reads the riddle file as pairs of lines, and gives the path it reads by default.
 */
#include "setup/RiddleFile.h"

#include "platform/ProgramFolder.h"
#include "platform/files/TextFile.h"

namespace RiddleFile {

QString filePath()
{
    return ProgramFolder::file(QStringLiteral("Riddles.dat"));
}

QList<RiddlePair> read(const QString& path)
{
    QList<RiddlePair> pairs;
    const QStringList lines = TextFile::readLines(path).value_or(QStringList());
    for (int i = 0; i < lines.size(); i += 2)
        pairs.append({lines[i], lines.value(i + 1)});
    return pairs;
}

} // namespace RiddleFile
