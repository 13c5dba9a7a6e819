/*
 * Works out where the description screen puts its picture and buttons. The designed place is kept
 * when it fits; otherwise the picture moves up and shrinks into the room above the buttons, and
 * the buttons may move down to keep captions legible.
 */
#include "setup/DescriptionLayout.h"

#include <algorithm>

namespace DescriptionLayout {

namespace {

constexpr double GapUnderText = 120;

QRectF centred(const Room& room, QSizeF size, double top)
{
    // Centred across the screen: a screen 12000 wide and a picture 4000 wide give a left edge of
    // 4000.
    return {(room.screen.width() - size.width()) / 2, top, size.width(), size.height()};
}

} // namespace

Places place(const Room& room, QSizeF picture, double captionHeight)
{
    const double designedButtonTop = room.back.top();
    const QRectF designed = centred(room, picture, PictureTop);
    if (QRectF(QPointF(), room.screen).contains(designed) && !designed.intersects(room.back)
        && !designed.intersects(room.forward))
        return {designed, designedButtonTop};

    const double top = std::min(PictureTop, room.textBottom + GapUnderText);
    const auto scaleAbove = [&](double buttonTop) {
        // The scale is clamped to at most 1, so the picture never grows, and to at least 0 when
        // the buttons leave no room.
        return std::clamp((buttonTop - room.clearance - top) / picture.height(), 0.0, 1.0);
    };
    double buttonTop = designedButtonTop;
    // With no captions (height 0) the buttons always keep their designed top.
    if (captionHeight > 0 && scaleAbove(buttonTop) * captionHeight < LegibleCaption) {
        const double lowest = room.screen.height() - room.clearance - room.back.height();
        buttonTop = std::max(designedButtonTop, std::min(lowest, top + picture.height() + room.clearance));
    }
    return {centred(room, picture * scaleAbove(buttonTop), top), buttonTop};
}

} // namespace DescriptionLayout
