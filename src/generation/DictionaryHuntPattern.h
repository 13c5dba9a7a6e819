#pragma once

#include <QList>
#include <QString>

// Which letters of a word the Dictionary Hunt clue shows.
enum class HuntLetterPattern : int {
    FirstTwoLetters = 0, // the first and second letters
    FirstHalf = 1,       // the letters before the middle of the word
    EveryOther = 2,      // the first, third, fifth ... letters
    FirstLetter = 3,     // the first letter only
};

// For each position of a word of `length` characters: true where the clue shows the character.
QList<bool> huntShownPositions(int length, int letterPattern);

// The worksheet's clue: the letter tokens of the positions the pattern shows.
QString huntClue(const QString& word, int letterPattern);
