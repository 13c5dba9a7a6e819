#pragma once

#include "platform/richtext/RichTextBox.h"

#include <QColor>
#include <QList>
#include <QString>

class QTextDocument;

// A document as a test reads it: paragraphs, each with its alignment and its runs of text in one
// format. A picture is a run of its own whose text is "[picture]".
struct TextRun
{
    QString text;
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color; // invalid: the default text colour
    bool picture = false;
    QSize pictureSize;
};

struct Paragraph
{
    QString text;
    RichTextBox::Alignment alignment = RichTextBox::Alignment::Left;
    bool pageBreakBefore = false;
    QList<TextRun> runs;
};

QList<Paragraph> paragraphsOf(const QTextDocument& document);
// The paragraph texts alone.
QStringList paragraphTexts(const QTextDocument& document);

// The document in the readable form of the expected-output files: a line for each paragraph
// with its alignment ("left", "center", "right", and ", page break" before a new page), then a
// line for each run of the paragraph, indented by two blanks: the text in double quotes (as
// quotedText() of FixtureCase.h writes it), the font family and point size, then
// "bold", "italic", "underline" where they apply and "color #rrggbb" for text not in the default
// colour. A picture is the run [picture WxH]. An empty paragraph is its alignment line alone.
//
//     center
//       "Name:____"  Times New Roman 10
//     center
//     center
//       "  Pets  "  Times New Roman 18 bold
//     left
//       "1)     c_t"  Times New Roman 14 bold
QString readableForm(const QTextDocument& document);
