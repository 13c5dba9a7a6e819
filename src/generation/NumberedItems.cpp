/*
 * Writes the parts of numbered items that several worksheets share, through the box's selection
 * setters. Each line sets its own size and weight first, so neither takes on the format the
 * previous one left.
 */
#include "generation/NumberedItems.h"

#include "platform/richtext/RichTextBox.h"

namespace NumberedItems {

QString number(int item, int blanks)
{
    // number(3, 2) gives "3)  ".
    return QString::number(item) + QLatin1Char(')') + QString(blanks, QLatin1Char(' '));
}

void writeItemLine(RichTextBox& box, const QString& line)
{
    box.setSelFontSize(14);
    box.setSelBold(true);
    box.setSelText(line + QLatin1Char('\n'));
}

void writeDefinitionLine(RichTextBox& box, const QString& definition)
{
    box.setSelFontSize(12);
    box.setSelBold(false);
    box.setSelText(QLatin1String("        (Definition: ") + definition + QLatin1String(")\n\n"));
}

} // namespace NumberedItems
