/*
 * Checks the typed bingo card count: typable tells whether the text may stand in the box, and
 * parse turns that text into a count.
 */
#include "setup/BingoCardCount.h"

#include <QRegularExpression>

namespace BingoCardCount {

bool typable(const QString& text)
{
    for (const QChar c : text)
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('.'))
            return false;
    return true;
}

std::optional<int16_t> parse(const QString& text)
{
    // Digits, then perhaps a point and the fraction that is dropped.
    static const QRegularExpression number(QStringLiteral("^([0-9]+)(\\.[0-9]*)?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int count = match.captured(1).toInt();
    // Overlong digit strings overflow toInt, which then gives 0, so they fail here too; "007"
    // gives 7.
    if (count < Fewest || count > Most)
        return std::nullopt;
    return int16_t(count);
}

} // namespace BingoCardCount
