/*
 * Checks where the list editor's word list and meaning box are placed on screens of several sizes,
 * given in twips.
 */
#include "lists/ListEditorLayout.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// Screens in twips, 15 a pixel.
TEST(ListEditorLayout, TheMeaningBoxNarrowsOnlyWhereItWouldComeCloserToTheListAndThenGrowsTaller)
{
    const struct {
        const char* name;
        double width;
        double height;
        QRectF meaning;
    } cases[] = {
        {"1280x1024: as designed", 19200, 15360, {10800, 6480, 7200, 2400}},
        {"1024x768: as designed, the gap at its least", 15360, 11520, {6960, 4560, 7200, 2400}},
        {"1000x700: narrowed by the missing room, a little taller", 15000, 10500, {6960, 3980.77, 6840, 2538.46}},
        {"800x600: narrowed, nearly twice as tall", 12000, 9000, {6960, 2055.56, 3840, 4888.89}},
        {"640x480: as tall as the list", 9600, 7200, {6960, 600, 1440, 6000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ListEditorLayout::Places places = ListEditorLayout::places(c.width, c.height);
        // The word list is always 4800 by 6000, placed 1200 from the left and centred in height;
        // on a screen 9000 high its top is at 1500.
        EXPECT_EQ(places.wordList, QRectF(1200, (c.height - 6000) / 2, 4800, 6000));
        EXPECT_NEAR(places.meaning.left(), c.meaning.left(), 0.01);
        EXPECT_NEAR(places.meaning.top(), c.meaning.top(), 0.01);
        EXPECT_NEAR(places.meaning.width(), c.meaning.width(), 0.01);
        EXPECT_NEAR(places.meaning.height(), c.meaning.height(), 0.01);
        // At 800x600 the meaning box ends at 12000 - 1200 = 10800 and starts at 6960, which is 960
        // past the list's right edge at 6000, so its width is 3840. The box is never lower than
        // the list's bottom edge.
        EXPECT_GE(places.meaning.left() - places.wordList.right(), ListEditorLayout::MeaningGap);
        EXPECT_EQ(c.width - places.meaning.right(), places.wordList.left());
        EXPECT_LE(places.meaning.bottom(), places.wordList.bottom());
    }
}

} // namespace
