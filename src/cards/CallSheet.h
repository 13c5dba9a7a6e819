#pragma once

#include <QString>

class RichTextBox;
struct SharedState;

// The teacher's call sheet of a bingo run: title, directions for the kind of list, and one line
// per word. A large list's lines have a box for a check mark; a small list's lines carry the
// column letters to cross out, since its cards are filled column by column.

// Empties the box and writes the whole call sheet into it.
void BuildCallSheet(RichTextBox& box, const SharedState& state);
// Appends one line per word, in list order, each ended by a line break.
void AppendCallSheetLines(RichTextBox& box, const SharedState& state);

// The directions at the head of the sheet.
QString callSheetDirections(bool wordsOnlyList, bool largeList);
