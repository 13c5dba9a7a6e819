/*
 * Decides, for each position of a word, whether its Dictionary Hunt clue shows the letter there,
 * and passes that mask to letterTokens to build the clue.
 */
#include "generation/DictionaryHuntPattern.h"

#include "generation/ClozePattern.h"

QList<bool> huntShownPositions(int length, int letterPattern)
{
    QList<bool> shown;
    shown.reserve(length);
    for (int j = 1; j <= length; ++j) {
        // Any letterPattern outside 1 to 3, including 0, falls to the default of showing the first
        // two letters.
        switch (static_cast<HuntLetterPattern>(letterPattern)) {
        case HuntLetterPattern::FirstHalf:
            // Strictly before the middle: 3 of 7 letters, 2 of 6, none of one or two.
            shown.append(2 * j < length);
            break;
        case HuntLetterPattern::EveryOther:
            // j counts from 1, so odd j are the first, third, fifth letters.
            shown.append(j % 2 == 1);
            break;
        case HuntLetterPattern::FirstLetter:
            shown.append(j == 1);
            break;
        default:
            shown.append(j <= 2);
            break;
        }
    }
    return shown;
}

QString huntClue(const QString& word, int letterPattern)
{
    return letterTokens(word, huntShownPositions(int(word.size()), letterPattern));
}
