/*
 * Decides, position by position, which characters of a word a CLOZE item shows, and renders that
 * choice in two ways: as the options screen's compact example and as the worksheet's spaced letter
 * tokens. Both renderings call clozeShownPositions with the word's own length, so the list always
 * matches the word.
 */
#include "generation/ClozePattern.h"

QList<bool> clozeShownPositions(int length, const ClozeOptions& options)
{
    QList<bool> shown;
    shown.reserve(length);
    switch (static_cast<ClozeLetterPattern>(options.letterPattern)) {
    case ClozeLetterPattern::FirstLetter:
        for (int i = 0; i < length; ++i)
            shown.append(i == 0);
        break;
    case ClozeLetterPattern::FirstAndLastLetter:
        // A one-character word shows its only character, and length zero yields an empty list.
        for (int i = 0; i < length; ++i)
            shown.append(i == 0 || i == length - 1);
        break;
    // Repeating and any letterPattern value outside the enum both land here.
    default: {
        // A run of everyLetters + 1 shown characters, then blanksAtATime hidden ones.
        int letters = 0;
        int blanks = 0;
        // With everyLetters 1 and blanksAtATime 1, the counters give shown, shown, hidden and then
        // reset, so "animal" becomes "an_ma_".
        for (int i = 0; i < length; ++i) {
            shown.append(letters <= options.everyLetters);
            ++letters;
            if (letters > options.everyLetters)
                ++blanks;
            if (blanks > options.blanksAtATime) {
                letters = 0;
                blanks = 0;
            }
        }
        break;
    }
    }
    return shown;
}

QString clozeExample(const QString& word, const ClozeOptions& options)
{
    const QList<bool> shown = clozeShownPositions(int(word.size()), options);
    QString example;
    for (int i = 0; i < word.size(); ++i)
        example += shown.at(i) ? word.at(i) : QLatin1Char('_');
    return example;
}

QString letterTokens(const QString& word, const QList<bool>& shown)
{
    QString pattern;
    for (int i = 0; i < word.size(); ++i) {
        if (shown.at(i))
            pattern += QLatin1Char(' ') + word.at(i) + QLatin1Char(' ');
        else
            pattern += QLatin1String(" ___ ");
    }
    return pattern;
}

QString clozeWorksheetPattern(const QString& word, const ClozeOptions& options)
{
    return letterTokens(word, clozeShownPositions(int(word.size()), options));
}
