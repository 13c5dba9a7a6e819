#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RichTextBox;
struct SharedState;

// The clue list under a colour-in picture: one clue per distinct word on the picture, with the
// colour in which the student colours that word's regions.

// " (Blue)", " (Red)", ... for the colours 1 to 8; empty for any other number.
QString colorName(int color);

struct ColorInClue
{
    QString word;
    QString definition;
    int color = 0;
};

// One clue per distinct word (case counts) in the order of the regions that first hold each
// word, with that region's colour. A region without a word gives none.
QList<ColorInClue> colorInClues(const SharedState& state);

// The word's characters in a random order, case kept (the random generator is seeded first).
QString scrambleWord(const QString& word);

// A definition clue text ("3)  (Green)- ...") as lines of at most 40 characters for its column:
// broken after the last blank within the first 40 characters (after 40 characters where no
// blank follows the indent), each continuation indented four blanks for clues 1 to 9 and five
// from clue 10 on.
QStringList wrapDefinitionClue(const QString& text, int clueNumber);

// The two columns of definition clues side by side: odd clues on the left, even on the right,
// each column wrapped by itself; every row is its left line padded to 50 characters, then its
// right line.
QStringList definitionRows(const QStringList& clueTexts);
// 10 points for up to 15 rows, 8 beyond.
double definitionRowsPointSize(int rows);

// Appends the clue list at the caret, by ColorClueType: the word or the scrambled word in cells
// of 31 characters, three to a row, in "Courier New" 10 pt with the colour in italic; or the
// definitions in two columns of "Courier New".
void WriteColorInClues(RichTextBox& box, const SharedState& state);

// Appends LF and the definition columns of the clue entries (each the colour name, "- " and
// the definition), numbered from 1.
void WriteColorInDefinitionColumns(RichTextBox& box, const QStringList& clueEntries);
