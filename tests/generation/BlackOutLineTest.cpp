/*
 * Checks blackOutLine, which turns a word into a line of BlackOutLineLength capitals that ends
 * with the word's last letter, with the word's letters in order among added capitals from A to Z.
 * Words of that length or longer come back alone in capitals, and a two-word entry keeps its one
 * blank.
 */
#include "generation/BlackOutLine.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

// True when the word's characters stand in the line in order (other letters may lie between).
bool holdsInOrder(const QString& line, const QString& word)
{
    // Each match moves the search past the character it found, so a repeated letter needs a later
    // position of its own: "LL" is not held by a line with a single L.
    qsizetype at = 0;
    for (const QChar c : word) {
        at = line.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

class BlackOutLineTest : public ::testing::Test
{
protected:
    // Each test starts Random from its reset state, whatever test ran before it.
    void SetUp() override { Random::reset(); }
};

TEST_F(BlackOutLineTest, LinesOfTwentyCapitalsEndingWithTheWord)
{
    struct Case { const char* word; int added; };
    // Added letters are the line's capitals beyond the word's own letters. "hello" gives 20 − 5 =
    // 15. "nineteen characters" has 18 letters and a blank, so its 20-character line holds 19
    // letters, 1 of them added.
    const Case cases[] = {
        {"hello", 15},
        {"nineteen characters", 1}, // 19 characters with its blank
        {"twenty characters!!", 1},
        {"exactly twenty chars", 0},
        {"x", 19},
    };
    for (const Case& c : cases) {
        const QString word = QString::fromLatin1(c.word).toUpper();
        for (int run = 0; run < 50; ++run) {
            const QString line = blackOutLine(QLatin1String(c.word));
            ASSERT_EQ(line.size(), BlackOutLineLength) << c.word;
            EXPECT_EQ(line.back(), word.back()) << line.toStdString();
            EXPECT_TRUE(holdsInOrder(line, word)) << line.toStdString();
            int added = 0;
            for (QChar ch : line)
                if (ch.isLetter() && ch.isUpper())
                    ++added;
            int wordLetters = 0;
            for (QChar ch : word)
                if (ch.isLetter())
                    ++wordLetters;
            EXPECT_EQ(added - wordLetters, c.added) << line.toStdString();
        }
    }
}

TEST_F(BlackOutLineTest, WordOfTwentyCharactersStandsAlone)
{
    EXPECT_EQ(blackOutLine(QStringLiteral("abcdefghijklmnopqrst")), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

TEST_F(BlackOutLineTest, LongerWordIsWrittenAloneInCapitals)
{
    EXPECT_EQ(blackOutLine(QStringLiteral("internationalisation rules")), QStringLiteral("INTERNATIONALISATION RULES"));
}

TEST_F(BlackOutLineTest, TwoWordEntryKeepsItsBlank)
{
    for (int run = 0; run < 50; ++run) {
        const QString line = blackOutLine(QStringLiteral("ice age"));
        EXPECT_EQ(line.count(QLatin1Char(' ')), 1) << line.toStdString();
        EXPECT_TRUE(holdsInOrder(line, QStringLiteral("ICE AGE")));
    }
}

TEST_F(BlackOutLineTest, CapitalsKeepTheWordsLength)
{
    // Upper-casing "ß" as a whole string would make it two letters and the line 21 characters.
    const QString line = blackOutLine(QString::fromUtf8("straße"));
    EXPECT_EQ(line.size(), BlackOutLineLength);
    EXPECT_TRUE(line.endsWith(QLatin1Char('E')));
}

TEST_F(BlackOutLineTest, EveryAddedLetterIsACapitalFromAToZ)
{
    bool seenA = false;
    bool seenZ = false;
    for (int run = 0; run < 400; ++run) {
        const QString line = blackOutLine(QStringLiteral("q"));
        // For a one-letter word every character but the last is added, and 400 runs make it likely
        // that both ends of the range turn up.
        for (QChar ch : line.left(BlackOutLineLength - 1)) {
            ASSERT_TRUE(ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) << line.toStdString();
            seenA = seenA || ch == QLatin1Char('A');
            seenZ = seenZ || ch == QLatin1Char('Z');
        }
    }
    EXPECT_TRUE(seenA);
    EXPECT_TRUE(seenZ);
}
