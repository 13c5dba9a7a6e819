#include "generation/ClozePattern.h"

#include <gtest/gtest.h>

namespace {

ClozeOptions repeating(int everyLetters, int blanksAtATime)
{
    return {int(ClozeLetterPattern::Repeating), everyLetters, blanksAtATime};
}

// "x" for a shown position, "_" for a hidden one.
QString mask(const QList<bool>& shown)
{
    QString m;
    for (bool s : shown)
        m += s ? QLatin1Char('x') : QLatin1Char('_');
    return m;
}

} // namespace

TEST(ClozeExample, TwelveRepeatingPatternsOnTheSampleWord)
{
    struct Case { int every; int blanks; const char* example; };
    const Case cases[] = {
        {1, 1, "ex_mp_e"}, {1, 2, "ex__pl_"}, {1, 3, "ex___le"}, {1, 4, "ex____e"},
        {2, 1, "exa_ple"}, {2, 2, "exa__le"}, {2, 3, "exa___e"}, {2, 4, "exa____"},
        {3, 1, "exam_le"}, {3, 2, "exam__e"}, {3, 3, "exam___"}, {3, 4, "exam___"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clozeExample(QStringLiteral("example"), repeating(c.every, c.blanks)), QLatin1String(c.example))
            << "every " << c.every << ", blanks " << c.blanks;
}

TEST(ClozeExample, FixedPatternsOnTheSampleWord)
{
    EXPECT_EQ(clozeExample(QStringLiteral("example"), {int(ClozeLetterPattern::FirstLetter), 1, 1}),
              QStringLiteral("e______"));
    EXPECT_EQ(clozeExample(QStringLiteral("example"), {int(ClozeLetterPattern::FirstAndLastLetter), 1, 1}),
              QStringLiteral("e_____e"));
}

TEST(ClozeShownPositions, RunsOfShownAndHiddenCharacters)
{
    struct Case { int length; ClozeOptions options; const char* mask; };
    const Case cases[] = {
        // seven letters, every 2 letters, 1 at a time: 3 and 6 hidden
        {7, repeating(1, 1), "xx_xx_x"},
        // twelve letters, every 4 letters, 4 at a time: 5 to 8 hidden
        {12, repeating(3, 4), "xxxx____xxxx"},
        // the run restarts after the blanks, and may end anywhere in a run
        {10, repeating(2, 2), "xxx__xxx__"},
        {9, repeating(1, 3), "xx___xx__"},
        {7, {int(ClozeLetterPattern::FirstLetter), 1, 1}, "x______"},
        {7, {int(ClozeLetterPattern::FirstAndLastLetter), 1, 1}, "x_____x"},
        {2, {int(ClozeLetterPattern::FirstAndLastLetter), 1, 1}, "xx"},
        // one-character words always show their character
        {1, repeating(1, 1), "x"},
        {1, {int(ClozeLetterPattern::FirstLetter), 1, 1}, "x"},
        {1, {int(ClozeLetterPattern::FirstAndLastLetter), 1, 1}, "x"},
        {0, repeating(1, 1), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mask(clozeShownPositions(c.length, c.options)), QLatin1String(c.mask))
            << "length " << c.length << ", pattern " << c.options.letterPattern;
}

TEST(ClozeWorksheetPattern, TokensOfShownAndHiddenCharacters)
{
    struct Case { const char* word; ClozeOptions options; const char* pattern; };
    const Case cases[] = {
        {"example", repeating(1, 1), " e  x  ___  m  p  ___  e "},
        {"blackboard", {int(ClozeLetterPattern::FirstLetter), 1, 1},
         " b  ___  ___  ___  ___  ___  ___  ___  ___  ___ "},
        {"river", {int(ClozeLetterPattern::FirstAndLastLetter), 1, 1}, " r  ___  ___  ___  r "},
        {"a", {int(ClozeLetterPattern::FirstAndLastLetter), 1, 1}, " a "},
        {"I", {int(ClozeLetterPattern::FirstLetter), 1, 1}, " I "},
        // a twelve-letter word, every 4 letters, 4 at a time
        {"encyclopedia", repeating(3, 4),
         " e  n  c  y  ___  ___  ___  ___  e  d  i  a "},
        // the blank of a two-word entry is a position of its own, shown here
        {"ice age", repeating(2, 1), " i  c  e  ___  a  g  e "},
        // ... and hidden here, as is the hyphen
        {"ox-cart", repeating(1, 1), " o  x  ___  c  a  ___  t "},
        {"big cat", repeating(2, 2), " b  i  g  ___  ___  a  t "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clozeWorksheetPattern(QLatin1String(c.word), c.options), QLatin1String(c.pattern)) << c.word;
}
