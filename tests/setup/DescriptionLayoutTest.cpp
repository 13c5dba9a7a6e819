/*
 * Checks DescriptionLayout::place, which fits a picture with a given caption height below the text
 * and above the Back and Continue buttons. It returns the picture's rectangle and the top of the
 * buttons, which it can lower to make room for captions. Every case starts from one of the two
 * screen rooms, copied by under() with its own text bottom, and both results must match exactly.
 */
#include "setup/DescriptionLayout.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using DescriptionLayout::Room;

// The 800x600 and 1024x768 screens in twips, "<<Back" and "Continue>>" where the screen designs them.
const Room Low{{12000, 9000}, 0, {900, 6435, 2895, 855}, {8205, 6435, 2895, 855}, 120};
const Room Roomy{{15360, 11520}, 0, {900, 8955, 2895, 855}, {11565, 8955, 2895, 855}, 120};

// Takes the room by value, so Low and Roomy stay as defined and each case changes only its own
// copy.
Room under(Room room, double textBottom)
{
    room.textBottom = textBottom;
    return room;
}

TEST(DescriptionLayout, ThePictureShrinksWhereItLiesUnderTheButtonsAndTheButtonsComeDownForItsCaptions)
{
    // Every expected picture is centred across the width, for example 3750 + 4500 / 2 = 6000, half
    // of Low's 12000. Shrunk pictures keep their shape: 6000x4000 becomes 4500x3000, and 6000x5000
    // becomes 4770x3975. The last case repeats the fourth with no captions, so the buttons stay at
    // 6435 and the picture shrinks further, to 2862x2385.
    const struct {
        const char* name;
        Room room;
        QSizeF picture;
        double captionHeight;
        QRectF placed;
        double buttonTop;
    } cases[] = {
        {"room at its size: as designed", under(Roomy, 3000), {6000, 4000}, 14, {4680, 3930, 6000, 4000}, 8955},
        {"under the text, legible above the buttons: shrunk, the buttons stay", under(Low, 3195), {6000, 4000}, 14,
         {3750, 3315, 4500, 3000}, 6435},
        {"captions too small above the buttons: the buttons come down as far as it needs", under(Low, 4000),
         {6000, 3900}, 14, {3000, 3930, 6000, 3900}, 7950},
        {"the buttons come down no lower than the clearance above the bottom edge", under(Low, 3855), {6000, 5000},
         14, {3615, 3930, 4770, 3975}, 8025},
        {"a picture without captions only shrinks", under(Low, 3855), {6000, 5000}, 0, {4569, 3930, 2862, 2385},
         6435},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DescriptionLayout::Places places = DescriptionLayout::place(c.room, c.picture, c.captionHeight);
        EXPECT_EQ(places.picture, c.placed);
        EXPECT_DOUBLE_EQ(places.buttonTop, c.buttonTop);
    }
}

} // namespace
