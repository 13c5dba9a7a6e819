/*
 * Tests DefinitionLines: the characters per line it allows at each offered font size, and how
 * split breaks a definition into exactly three lines at a given width.
 */
#include "cards/DefinitionLines.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::array<QString, 3>;

// Builds the expected three lines, leaving the unneeded ones empty.
Lines lines(const char* l1, const char* l2 = "", const char* l3 = "")
{
    return {QString::fromUtf8(l1), QString::fromUtf8(l2), QString::fromUtf8(l3)};
}

} // namespace

TEST(DefinitionLines, CharactersPerLineForEveryOfferedSize)
{
    // Each pair is a font size and its expected width; the width falls by four or five characters
    // for every two points and turns negative from size 30.
    const std::pair<int, int> cases[] = {{10, 42}, {12, 38}, {14, 33}, {16, 29}, {18, 24},  {20, 20},
                                         {22, 16}, {24, 11}, {26, 7},  {28, 2},  {30, -2},  {32, -6},
                                         {34, -11}, {36, -15}, {38, -20}, {40, -24}};
    for (const auto& [size, width] : cases)
        EXPECT_EQ(DefinitionLines::lineWidth(size), width) << "size " << size;
}

TEST(DefinitionLines, BreaksAtTheLastBlankOrHyphen)
{
    struct Case
    {
        const char* name;
        const char* definition;
        int width;
        Lines expected;
    };
    // Together these cases pin the rules. Break after the last blank or hyphen inside the width,
    // drop a blank that lands at the break, never break at position 1, cut at the width when no
    // break exists, and keep three lines at most, dropping the rest. Trace "abc defgh" at width 4:
    // the first four characters "abc " have a blank at 4, giving "abc". Then "defg" has none and
    // is cut, and "h" is left.
    const Case cases[] = {
        // blanks at 2, 8, 15, 20 and 25: the break falls on 15
        {"blank at 15 of 16", "a bcdef ghijkl mnop qrst uvwx", 16, lines("a bcdef ghijkl", "mnop qrst uvwx")},
        {"exactly the width, blanks kept", " a cat ", 7, lines(" a cat ")},
        {"shorter, blanks kept", "  pet ", 16, lines("  pet ")},
        {"no blank: pieces of the width", "abcdefghijklmnopqrstuvwxyz", 7, lines("abcdefg", "hijklmn", "opqrstu")},
        {"hyphen at 5 stays on the first line", "well-known", 7, lines("well-", "known")},
        {"a blank at 1 is no break", " abcdefghij", 4, lines("abc", "defg", "hij")},
        {"blank at the break disappears", "abc defgh", 4, lines("abc", "defg", "h")},
        {"a long third line is cut and trimmed", "aaaa bbbb cccc  dddd", 5, lines("aaaa", "bbbb", "cccc")},
        {"width 2: two-character pieces", "a big dog barked", 2, lines("a", "bi", "g")},
        {"empty", "", 16, lines("")},
        // sizes 30 and 40 give widths below one, which count as one
        {"size 30", "ox-eye", -2, lines("o", "x", "-")},
        {"size 40", "cat", -24, lines("c", "a", "t")},
        {"zero width", " a b", 0, lines("", "a", "b")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefinitionLines::split(QString::fromUtf8(c.definition), c.width), c.expected) << c.name;
}

TEST(DefinitionLines, TrimsBlanksOnlyNotOtherWhiteSpace)
{
    // Tabs survive because only spaces are trimmed. At width 6, "\tab cd" breaks at the blank at
    // 4, giving "\tab". Next, "cd\t xy" breaks at its blank at 4, giving "cd\t", and "xyz" is the
    // third line.
    EXPECT_EQ(DefinitionLines::split(QStringLiteral("\tab cd\t xyz"), 6), lines("\tab", "cd\t", "xyz"));
}
