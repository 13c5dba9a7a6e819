#pragma once

#include <QStringList>

class RichTextBox;

// The rows under a maze or a riddle puzzle that list what the student looks for.

// Words four to a row in "Courier New" 12 pt, as stored; each but the fourth of a row is padded
// with blanks to 21 characters, and a word that long or longer gets one blank so that it never
// runs into the next. A short last row ends with a line break too.
void writeWordRows(RichTextBox& box, const QStringList& words);

// " 1)  first definition", " 2)  ...": numbered with a leading blank, one to a line, in
// "Times New Roman" at the size given.
void writeNumberedDefinitions(RichTextBox& box, const QStringList& definitions, double pointSize);
