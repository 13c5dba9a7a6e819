#pragma once

#include <QString>

#include <functional>

class RichTextBox;

struct WorksheetHeadingTexts
{
    QString blanksLine1;
    QString blanksLine2;
    QString heading;
    QString directions;
};

// Empties the worksheet box and writes the heading, all centred: the blanks lines (10 pt), the
// title in 18-pt bold with two spaces on each side, the directions in 12-pt bold italic and an
// empty line; the caret is left at the end in a new left-aligned paragraph. pasteClipArt, when
// set, pastes the clip-art picture at the caret; it is called before and after the title.
void writeWorksheetHeading(RichTextBox& box, const WorksheetHeadingTexts& texts,
                           const std::function<void()>& pasteClipArt);

// Empties the answer box and writes the heading and "Answer Key" centred in bold, then the key
// left-aligned in 12 pt (still bold).
void writeAnswerKey(RichTextBox& box, const QString& heading, const QString& answerKeyText);
