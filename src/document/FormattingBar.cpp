/*
 * Pairs the colour names with their RGB values by list position, builds the size list, and decides
 * the B/I/U toggle and the colour box's response to a selection colour.
 */
#include "document/FormattingBar.h"

#include <algorithm>
#include <array>

namespace FormattingBar {

namespace {
// Same order as colorNames: Black 0, Blue 1, Red 2, Green 3.
const std::array<QRgb, 4> kColors = {qRgb(0, 0, 0), qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(0, 255, 0)};
}

QStringList colorNames()
{
    return {QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("Red"), QStringLiteral("Green")};
}

std::optional<QColor> colorAt(int position)
{
    if (position < 0 || position >= int(kColors.size()))
        return std::nullopt;
    return QColor(kColors[position]);
}

QStringList sizeEntries()
{
    QStringList sizes;
    for (int size = 8; size <= 72; size += 2)
        sizes << QString::number(size);
    sizes.sort();
    return sizes;
}

bool toggled(std::optional<bool> wholeSelection)
{
    // true gives false; false and nullopt (mixed) give true.
    return !(wholeSelection && *wholeSelection);
}

ColorBoxUpdate colorBoxFor(const std::optional<QColor>& selectionColor)
{
    if (!selectionColor)
        return {};
    const QRgb rgb = selectionColor->rgb();
    // Black gets no entry chosen for it: the caller shows the text "Black" with no index. Any
    // colour not in the table leaves the box unchanged.
    if (rgb == kColors[0])
        return {ColorBoxUpdate::Kind::BlackWithoutEntry, -1};
    for (int position = 1; position < int(kColors.size()); ++position)
        if (rgb == kColors[position])
            return {ColorBoxUpdate::Kind::Entry, position};
    return {};
}

QString sizeText(double points)
{
    // Default formatting with up to six significant digits, so whole sizes drop the decimal point.
    return QString::number(points);
}

} // namespace FormattingBar
