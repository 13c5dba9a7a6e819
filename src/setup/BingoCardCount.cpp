#include "setup/BingoCardCount.h"

#include <QRegularExpression>

namespace BingoCardCount {

bool reachesBox(int ascii)
{
    return (ascii >= '0' && ascii <= '9') || ascii == '.' || ascii == 13 || ascii == 8;
}

std::optional<int16_t> parse(const QString& text)
{
    // Digits, then perhaps a point and the fraction that is dropped.
    static const QRegularExpression number(QStringLiteral("^([0-9]+)(\\.[0-9]*)?$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int count = match.captured(1).toInt();
    if (count < Fewest || count > Most)
        return std::nullopt;
    return int16_t(count);
}

} // namespace BingoCardCount
