/*
 * Breaks a definition into up to three card lines by cutting it, then its remainder, at the place
 * breakPosition finds, trimming blanks from every piece.
 */
#include "cards/DefinitionLines.h"

#include "platform/files/TextFile.h"

#include <algorithm>
#include <cmath>

namespace {

bool isBreak(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// The 1-based position after which the text breaks.
int breakPosition(const QString& text, int width)
{
    // Walks back from position width to the last blank or hyphen; position 1 is never taken as a
    // break. It is only called on text longer than width, so text.at(p - 1) stays in range.
    // Example: "big red dog" at width 5 finds the blank at 4, giving "big" and "red dog".
    int p = width;
    while (p > 1 && !isBreak(text.at(p - 1)))
        --p;
    return p < 2 ? width : p;
}

} // namespace

namespace DefinitionLines {

int lineWidth(int definitionSize)
{
    return int(std::lround(64 - 2.2 * definitionSize));
}

std::array<QString, 3> split(const QString& definition, int width)
{
    width = std::max(1, width);
    std::array<QString, 3> lines;
    if (definition.size() > width) {
        const int p = breakPosition(definition, width);
        lines[0] = TextFile::trimBlanks(definition.left(p));
        lines[1] = TextFile::trimBlanks(definition.mid(p));
    } else {
        lines[0] = definition;
    }
    if (lines[1].size() > width) {
        const int p = breakPosition(lines[1], width);
        lines[2] = TextFile::trimBlanks(lines[1].mid(p));
        lines[1] = TextFile::trimBlanks(lines[1].left(p));
    }
    if (lines[2].size() > width)
        lines[2] = TextFile::trimBlanks(lines[2].left(width));
    return lines;
}

} // namespace DefinitionLines
