#include "lists/ListEditorLayout.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// Screens in twips, 15 a pixel.
TEST(ListEditorLayout, TheMeaningBoxNarrowsOnlyWhereItWouldComeCloserToTheList)
{
    const struct {
        const char* name;
        double width;
        double height;
        QRectF meaning;
    } cases[] = {
        {"1280x1024: as designed", 19200, 15360, {10800, 6480, 7200, 2400}},
        {"1024x768: as designed, the gap at its least", 15360, 11520, {6960, 4560, 7200, 2400}},
        {"1000x700: narrowed by the missing room", 15000, 10500, {6960, 4050, 6840, 2400}},
        {"800x600: narrowed", 12000, 9000, {6960, 3300, 3840, 2400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ListEditorLayout::Places places = ListEditorLayout::places(c.width, c.height);
        EXPECT_EQ(places.wordList, QRectF(1200, (c.height - 6000) / 2, 4800, 6000));
        EXPECT_EQ(places.meaning, c.meaning);
        EXPECT_GE(places.meaning.left() - places.wordList.right(), ListEditorLayout::MeaningGap);
        EXPECT_EQ(c.width - places.meaning.right(), places.wordList.left());
    }
}

} // namespace
