#pragma once

#include <QList>
#include <QString>

// Which letters of a word a CLOZE pattern shows and which it blanks.
enum class ClozeLetterPattern : int {
    Repeating = 0,         // every n letters shown, then a run of blanks, repeating
    FirstLetter = 1,       // only the first letter shown
    FirstAndLastLetter = 2 // only the first and the last letter shown
};

struct ClozeOptions
{
    int letterPattern = 0;   // a ClozeLetterPattern value
    int everyLetters = 1;    // 1, 2, 3: two, three or four letters shown in each run
    int blanksAtATime = 1;   // 1 to 4 blanks in each run
};

// For each position of a word of `length` characters: true where the character is shown.
QList<bool> clozeShownPositions(int length, const ClozeOptions& options);

// The options screen's example: the shown characters, one "_" for each hidden one.
QString clozeExample(const QString& word, const ClozeOptions& options);

// The worksheet's letter tokens: " c " for each shown character and " ___ " for each hidden one,
// every character of the word (blanks and hyphens included) counting as a position. `shown` has
// one entry per character.
QString letterTokens(const QString& word, const QList<bool>& shown);

// The worksheet's pattern: the letter tokens of the positions the options show.
QString clozeWorksheetPattern(const QString& word, const ClozeOptions& options);
