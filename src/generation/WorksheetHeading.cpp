/*
 * Writes the worksheet heading and the answer-key heading into a rich text box, each starting from
 * a cleared box. Each style call comes before the text it styles, because it applies to the text
 * written next. The heading ends with left alignment, so the activity written after it starts on
 * the left.
 */
#include "generation/WorksheetHeading.h"

#include "platform/richtext/RichTextBox.h"

namespace {
const QString HeadingFont = QStringLiteral("Times New Roman");
}

void writeWorksheetHeading(RichTextBox& box, const WorksheetHeadingTexts& texts,
                           const std::function<void()>& pasteClipArt)
{
    // Clearing first means anything the box held before is lost.
    box.clear();
    box.setSelFontSize(10);
    box.setSelFontName(HeadingFont);
    box.setSelAlignment(RichTextBox::Alignment::Center);
    // Empty blank lines are skipped, but the line break after them is always written.
    if (!texts.blanksLine1.isEmpty())
        box.setSelText(texts.blanksLine1);
    if (!texts.blanksLine2.isEmpty())
        box.setSelText(QLatin1String("\n\n") + texts.blanksLine2);
    box.setSelText(QStringLiteral("\n"));

    // The picture stands at the start of the title line; without it an empty line comes first.
    if (pasteClipArt)
        pasteClipArt();
    else
        box.setSelText(QStringLiteral("\n"));

    box.setSelFontSize(18);
    box.setSelBold(true);
    box.setSelFontName(HeadingFont);
    box.setSelText(QLatin1String("  ") + texts.heading + QLatin1String("  "));
    // The clip art is pasted a second time after the title, so a picture stands on each side of
    // it.
    if (pasteClipArt)
        pasteClipArt();
    box.setSelText(QStringLiteral("\n"));

    // Moving to the end here and again below keeps the directions and the closing breaks after
    // everything already written.
    box.moveToEnd();
    box.setSelFontSize(12);
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelFontName(HeadingFont);
    if (!texts.directions.isEmpty())
        box.setSelText(texts.directions);
    box.moveToEnd();
    box.setSelItalic(false);
    box.setSelBold(false);
    box.setSelText(QStringLiteral("\n\n"));
    // Set after the last line break, so the directions stay centred and the text that follows is
    // on the left.
    box.setSelAlignment(RichTextBox::Alignment::Left);
}

// Bold is never turned off, so the key text after the heading is bold as well.
void writeAnswerKey(RichTextBox& box, const QString& heading, const QString& answerKeyText)
{
    box.clear();
    box.setSelAlignment(RichTextBox::Alignment::Center);
    box.setSelBold(true);
    box.setSelText(heading + QLatin1String("\nAnswer Key\n\n"));
    box.setSelAlignment(RichTextBox::Alignment::Left);
    box.setSelFontSize(12);
    box.setSelText(answerKeyText);
}
