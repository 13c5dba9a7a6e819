#pragma once

#include <QString>

class RichTextBox;

// The pieces of a numbered worksheet item that several worksheets share.
namespace NumberedItems {

// "i)" followed by `blanks` blanks: the start of an item line and of its answer line.
QString number(int item, int blanks);

// The item line in 14-pt bold, ended by a line break.
void writeItemLine(RichTextBox& box, const QString& line);

// "        (Definition: ...)" in 12-pt regular, then an empty line.
void writeDefinitionLine(RichTextBox& box, const QString& definition);

} // namespace NumberedItems
