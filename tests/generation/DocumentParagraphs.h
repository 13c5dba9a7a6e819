#pragma once

#include "platform/RichTextBox.h"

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
    bool picture = false;
};

struct Paragraph
{
    QString text;
    RichTextBox::Alignment alignment = RichTextBox::Alignment::Left;
    QList<TextRun> runs;
};

QList<Paragraph> paragraphsOf(const QTextDocument& document);
// The paragraph texts alone.
QStringList paragraphTexts(const QTextDocument& document);
