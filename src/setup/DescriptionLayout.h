#pragma once

#include <QRectF>
#include <QSizeF>

// Where the activity description screen puts its picture and its two buttons, in twips.
namespace DescriptionLayout {

struct Room
{
    QSizeF screen;
    double textBottom; // where the description's text ends
    QRectF back;       // "<<Back" and "Continue>>" where the screen designs them
    QRectF forward;
    double clearance;  // the least room between the picture and the buttons, and under the buttons
};

struct Places
{
    QRectF picture;
    double buttonTop;
};

// The top the screen designs for its picture.
constexpr double PictureTop = 3930;
// The height of the smallest capitals the teacher can read in a caption, in pixels.
constexpr double LegibleCaption = 9;

// The picture centred across the screen at PictureTop at its size, where it lies there whole and
// clear of the buttons. Otherwise it rises to just under the text, where that is higher, and
// shrinks, keeping its proportions, into the room above the buttons. Where its captions (their capitals
// `captionHeight` pixels high in the picture) would then be smaller than LegibleCaption, the
// buttons first come down, as far as the picture needs for its own size but no lower than
// `clearance` above the bottom edge.
Places place(const Room& room, QSizeF picture, double captionHeight);

} // namespace DescriptionLayout
