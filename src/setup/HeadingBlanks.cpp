/*
 * Builds the two blank lines from the first four ticked captions, ignoring any later ones. No
 * captions give two empty lines.
 */
#include "setup/HeadingBlanks.h"

namespace {

QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

} // namespace

HeadingBlanksLines BuildHeadingBlanks(const QStringList& tickedCaptions)
{
    HeadingBlanksLines lines;
    const qsizetype n = tickedCaptions.size();
    if (n >= 1)
        lines.line1 = tickedCaptions.at(0) + repeated('_', 28);
    if (n >= 2)
        lines.line1 += repeated(' ', 20) + tickedCaptions.at(1) + repeated('_', 30);
    if (n >= 3)
        lines.line2 = tickedCaptions.at(2) + repeated('_', 30);
    if (n >= 4)
        lines.line2 += repeated(' ', 16) + tickedCaptions.at(3) + repeated('_', 32);
    return lines;
}
