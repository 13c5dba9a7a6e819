/*
 * Tests the two rules behind the bingo card count box. parse keeps the whole-number part of the
 * typed text when it lies from 1 to 999 and otherwise gives no value. typable accepts empty text,
 * ASCII digits and points, and refuses signs, blanks, letters, separators and non-ASCII digits.
 */
#include "setup/BingoCardCount.h"

#include <gtest/gtest.h>

namespace {

struct CountCase
{
    const char* typed;
    int count; // 0: refused
};

// gtest uses this to print a failing case as its quoted text, so empty input shows as "".
void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class BingoCardCountText : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(BingoCardCountText, KeepsTheIntegerPartOfACountFromOneTo999)
{
    const std::optional<int16_t> count = BingoCardCount::parse(QString::fromUtf8(GetParam().typed));
    // A case count of 0 means parse must give no value.
    if (GetParam().count == 0)
        EXPECT_FALSE(count.has_value()) << *count;
    else
        EXPECT_EQ(count, std::optional<int16_t>(GetParam().count));
}

// Leading zeros are allowed ("007" gives 7). A leading blank, a sign, a letter or a second point
// is refused, as is any value below 1; "0.9" cuts to 0 and so is refused.
INSTANTIATE_TEST_SUITE_P(Typed, BingoCardCountText,
                         ::testing::Values(CountCase{"20", 20}, CountCase{"2.5", 2}, CountCase{"5.", 5},
                                           CountCase{"999", 999}, CountCase{"1", 1}, CountCase{"007", 7},
                                           CountCase{"", 0}, CountCase{".", 0}, CountCase{"..", 0},
                                           CountCase{"0", 0}, CountCase{".5", 0}, CountCase{"0.9", 0},
                                           CountCase{"2..", 0}, CountCase{"12a", 0}, CountCase{" 12", 0},
                                           CountCase{"-5", 0}));

TEST(BingoCardCountTyping, TakesOnlyDigitsAndPoints)
{
    for (const char* text : {"", "20", "2.5", "..", "999"})
        EXPECT_TRUE(BingoCardCount::typable(QString::fromUtf8(text))) << text;
    for (const char* text : {"a", "2a", "-5", " ", "1,5", "1e3", "+1", "²", "٣"})
        EXPECT_FALSE(BingoCardCount::typable(QString::fromUtf8(text))) << text;
}

} // namespace
