/*
 * Tests the formatting bar's helpers without any window: the toggle rule for a selection that has
 * a style wholly, partly or not at all, how a selection colour maps onto the colour box, and the
 * colour and size lists by position. The colour mapping runs as one parameterised test over
 * ColorCase rows.
 */
#include "document/FormattingBar.h"

#include <gtest/gtest.h>

namespace {

using FormattingBar::ColorBoxUpdate;

TEST(FormattingBarToggle, PartlyOrNotAtAllSwitchesOnWhollySwitchesOff)
{
    // std::nullopt stands for a selection that is only partly styled, and it switches the style
    // on.
    EXPECT_TRUE(FormattingBar::toggled(std::nullopt)); // mixed
    EXPECT_TRUE(FormattingBar::toggled(false));
    EXPECT_FALSE(FormattingBar::toggled(true));
}

// The position is checked only for Entry results; the -1 in other rows is never read.
struct ColorCase
{
    std::optional<QColor> selection;
    ColorBoxUpdate::Kind kind;
    int position;
};

class ColorBox : public ::testing::TestWithParam<ColorCase>
{
};

TEST_P(ColorBox, FollowsTheSelectionColour)
{
    const ColorBoxUpdate update = FormattingBar::colorBoxFor(GetParam().selection);
    EXPECT_EQ(update.kind, GetParam().kind);
    if (update.kind == ColorBoxUpdate::Kind::Entry) {
        EXPECT_EQ(update.position, GetParam().position);
    }
}

// Black gives BlackWithoutEntry, not entry 0. Only exact blue, red and green select entries 1 to
// 3, so (0, 0, 254), dark red and no colour at all all leave the box unchanged.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColorBox,
    ::testing::Values(ColorCase{QColor(0, 0, 0), ColorBoxUpdate::Kind::BlackWithoutEntry, -1},
                      ColorCase{QColor(0, 0, 255), ColorBoxUpdate::Kind::Entry, 1},
                      ColorCase{QColor(255, 0, 0), ColorBoxUpdate::Kind::Entry, 2},
                      ColorCase{QColor(0, 255, 0), ColorBoxUpdate::Kind::Entry, 3},
                      ColorCase{QColor(128, 0, 0), ColorBoxUpdate::Kind::Unchanged, -1},
                      ColorCase{QColor(0, 0, 254), ColorBoxUpdate::Kind::Unchanged, -1},
                      ColorCase{std::nullopt, ColorBoxUpdate::Kind::Unchanged, -1}));

TEST(FormattingBarLists, ColoursByPosition)
{
    EXPECT_EQ(FormattingBar::colorNames(),
              QStringList({QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("Red"), QStringLiteral("Green")}));
    EXPECT_EQ(FormattingBar::colorAt(2), QColor(255, 0, 0));
    EXPECT_EQ(FormattingBar::colorAt(3), QColor(0, 255, 0));
    // colorAt returns an optional, which is empty outside positions 0 to 3.
    EXPECT_FALSE(FormattingBar::colorAt(-1));
    EXPECT_FALSE(FormattingBar::colorAt(4));
}

TEST(FormattingBarLists, SizesSortedAsTextPutTwelveSecond)
{
    const QStringList sizes = FormattingBar::sizeEntries();
    // The entries are sorted as text, so "12" comes second and "8" comes after "72" at the end of
    // the 33 entries.
    ASSERT_EQ(sizes.size(), 33);
    EXPECT_EQ(sizes.at(0), QStringLiteral("10"));
    EXPECT_EQ(sizes.at(1), QStringLiteral("12"));
    EXPECT_EQ(sizes.at(31), QStringLiteral("72"));
    EXPECT_EQ(sizes.at(32), QStringLiteral("8"));
}

TEST(FormattingBarLists, SizeTextIsTheNumber)
{
    EXPECT_EQ(FormattingBar::sizeText(12), QStringLiteral("12"));
    // Fractional sizes keep their decimals in the text.
    EXPECT_EQ(FormattingBar::sizeText(14.25), QStringLiteral("14.25"));
}

} // namespace
