/*
 * Checks RiddleBlocks::build, which merges a punchline with words inserted after given letter
 * positions into a RiddleBlock of letters and parallel noBreak flags, and RiddleBlocks::text,
 * which capitalises the letters and breaks lines every 25 letters without splitting a word.
 * drawInsertionPositions is checked against queued Random draws.
 */
#include "generation/RiddleBlock.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

const QString Alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

QString blockText(const QString& punchline, const QStringList& words, const QList<int>& positions)
{
    // Builds and renders in one step, for cases that only compare the final text.
    return RiddleBlocks::text(RiddleBlocks::build(punchline, words, positions));
}

} // namespace

TEST(RiddleBlock, PunchlineLettersWithTheWordsAfterTheirPositions)
{
    struct Case { const char* name; QString punchline; QStringList words; QList<int> positions; QString letters; };
    const Case cases[] = {
        {"blanks and stops are left out", "Hi, you! Why? Ok.", {}, {}, "HiyouWhyOk"},
        {"apostrophes and hyphens stay", "It's well-done.", {}, {}, "It'swell-done"},
        {"a typed line break is left out like a blank", "to get\nthere\r\nnow", {}, {}, "togettherenow"},
        {"each word right after its punchline letter", "abc", {"dog", "emu"}, {1, 3}, "adogbcemu"},
        {"words sharing a position keep list order", "abc", {"dog", "cat", "emu"}, {2, 2, 1}, "aemubdogcatc"},
        {"a word's own blanks stay", "ab", {"ice age"}, {1}, "aice ageb"},
        {"a word after a left-out character follows the letters before it", "a b", {"ox"}, {2}, "aoxb"},
    };
    for (const Case& c : cases) {
        const RiddleBlock block = RiddleBlocks::build(c.punchline, c.words, c.positions);
        EXPECT_EQ(block.letters, c.letters) << c.name;
        EXPECT_EQ(block.noBreak.size(), block.letters.size()) << c.name;
    }
}

TEST(RiddleBlock, OnlyTheLettersOfAWordButItsLastHoldTheLine)
{
    const RiddleBlock block = RiddleBlocks::build("ab", {"dog", "I"}, {1, 2});
    ASSERT_EQ(block.letters, "adogbI");
    // For "adogbI", d and o hold the line; g, the last letter of its word, does not, and neither
    // does the one-letter word I.
    EXPECT_EQ(block.noBreak, (QList<bool>{false, true, true, false, false, false}));
}

TEST(RiddleBlock, LinesEndAfterEveryTwentyFifthLetterOrTheWordHoldingIt)
{
    // The alphabet plus its first 24 letters, so the 50th letter is x.
    const QString twoAlphabets = Alphabet + Alphabet.left(24); // 50 letters
    // Sixty letters, enough to cover both letter 25 and letter 50 when inserted after the first
    // punchline letter.
    const QString sixty(60, QLatin1Char('q'));
    struct Case { const char* name; QString punchline; QStringList words; QList<int> positions; QString text; };
    // With hello after letter 22, letters 23 to 27 are the word, so the first break follows it;
    // the second line's 23 letters then end at letter 50 counted from the start, not 25 after the
    // break.
    const Case cases[] = {
        {"short block, one line", "abc", {}, {}, "ABC"},
        {"break at a punchline letter", Alphabet + "abcd", {}, {}, "ABCDEFGHIJKLMNOPQRSTUVWXY\nZABCD"},
        {"exactly 25 letters end with the break", Alphabet.left(25), {}, {}, "ABCDEFGHIJKLMNOPQRSTUVWXY\n"},
        {"break at a word's last letter", Alphabet, {"hello"}, {20}, "ABCDEFGHIJKLMNOPQRSTHELLO\nUVWXYZ"},
        {"break after the word holding letter 25, then at letter 50 from the start", twoAlphabets, {"hello"}, {22},
         "ABCDEFGHIJKLMNOPQRSTUVHELLO\nWXYZABCDEFGHIJKLMNOPQRS\nTUVWX"},
        {"a word across letters 25 and 50 breaks once, after it", "abc", {sixty}, {1},
         "A" + sixty.toUpper() + "\nBC"},
        {"between two words of one position", Alphabet.left(23), {"xy", "zz"}, {23, 23},
         "ABCDEFGHIJKLMNOPQRSTUVWXY\nZZ"},
        {"capitals character by character keep the length", QString::fromUtf8("straße"), {"mcKay"}, {6},
         QString::fromUtf8("STRAßEMCKAY")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blockText(c.punchline, c.words, c.positions), c.text) << c.name;
}

TEST(RiddleBlock, ALongBlockIsNotCut)
{
    const QString punchline = QString(900, QLatin1Char('a'));
    const QStringList words(25, QStringLiteral("abcdefghijklmnopqr"));
    // 25 words of 18 letters, all after letter 900, give 900 + 450 = 1350 letters.
    const RiddleBlock block = RiddleBlocks::build(punchline, words, QList<int>(25, 900));
    EXPECT_EQ(block.letters.size(), 900 + 25 * 18);
    // With the line breaks taken out, the text still holds every one of those letters.
    EXPECT_EQ(RiddleBlocks::text(block).remove(QLatin1Char('\n')).size(), 900 + 25 * 18);
}

TEST(RiddleBlock, InsertionPositionsFromOneToThePunchlineLength)
{
    Random::reset();
    // For 10 letters each draw d gives floor(d × 10) + 1: 0.0999 gives 1, 0.1 gives 2, 0.5 gives 6
    // and 0.999 gives 10.
    Random::queueDraws({0.0, 0.999, 0.5, 0.0999, 0.1});
    EXPECT_EQ(RiddleBlocks::drawInsertionPositions(10, 5), (QList<int>{1, 10, 6, 1, 2}));
    EXPECT_TRUE(RiddleBlocks::drawInsertionPositions(10, 0).isEmpty());
}
