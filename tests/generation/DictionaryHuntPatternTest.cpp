/*
 * Checks huntClue, which turns a word into one token per character under each HuntLetterPattern: "
 * x " for a shown letter and " ___ " for a hidden one. An empty word gives an empty clue.
 */
#include "generation/DictionaryHuntPattern.h"

#include <gtest/gtest.h>

namespace {

// huntClue takes the pattern as an int, so each enum value is converted once here.
constexpr int FirstTwo = int(HuntLetterPattern::FirstTwoLetters);
constexpr int FirstHalf = int(HuntLetterPattern::FirstHalf);
constexpr int EveryOther = int(HuntLetterPattern::EveryOther);
constexpr int FirstOnly = int(HuntLetterPattern::FirstLetter);

} // namespace

TEST(HuntClue, LetterTokensOfEachPattern)
{
    struct Case { const char* word; int pattern; const char* clue; };
    // FirstHalf shows (length − 1) / 2 letters, which gives 2 of "planet" and none of "ox" or "a".
    // EveryOther shows positions 0, 2, 4 and 6 of a seven-character word.
    const Case cases[] = {
        {"example", FirstTwo, " e  x  ___  ___  ___  ___  ___ "},
        // strictly before the middle: three of seven letters, not the four of the screen's sample
        {"example", FirstHalf, " e  x  a  ___  ___  ___  ___ "},
        {"example", EveryOther, " e  ___  a  ___  p  ___  e "},
        {"example", FirstOnly, " e  ___  ___  ___  ___  ___  ___ "},
        {"planet", FirstHalf, " p  l  ___  ___  ___  ___ "},
        {"ox", FirstTwo, " o  x "},
        {"ox", FirstHalf, " ___  ___ "},
        {"ox", EveryOther, " o  ___ "},
        {"ox", FirstOnly, " o  ___ "},
        {"a", FirstTwo, " a "},
        {"a", FirstHalf, " ___ "},
        {"a", EveryOther, " a "},
        {"a", FirstOnly, " a "},
        // the blank of a two-word entry is a position like any letter
        {"ice age", EveryOther, " i  ___  e  ___  a  ___  e "},
        {"ice age", FirstHalf, " i  c  e  ___  ___  ___  ___ "},
        {"", FirstTwo, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(huntClue(QLatin1String(c.word), c.pattern), QLatin1String(c.clue))
            << c.word << " under pattern " << c.pattern;
}
