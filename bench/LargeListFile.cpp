/*
 * Writes the whole file once, at construction: the lists are parted by "<New List>" lines, and
 * each list is a name line and then a word line and a definition line per word.
 */
#include "LargeListFile.h"

#include "platform/files/TextFile.h"

#include <QStringList>

LargeListFile::LargeListFile()
{
    QStringList lines;
    for (int list = 1; list <= Lists; ++list) {
        if (list > 1)
            lines += QStringLiteral("<New List>");
        lines += list % 10 == 0 ? QStringLiteral("[F]French %1").arg(list) : QStringLiteral("Unit %1 words").arg(list);
        for (int word = 1; word <= WordsPerList; ++word) {
            lines += QStringLiteral("word%1x%2").arg(list).arg(word);
            lines += QStringLiteral("the meaning of word %1 in list %2").arg(word).arg(list);
        }
    }
    TextFile::writeLines(path(), lines);
}
