/*
 * Checks that writeInOneInsert matches direct writing. The same writer runs on one box directly
 * and on another through writeInOneInsert. Both must end with the same paragraphs, meaning the
 * same alignment and the same text, font, size, bold and italic in each run. The caret must end at
 * the end, and later typing must carry the format the writer ended with. prepare gives both boxes
 * a centred, bold, 18-pt title and leaves a left-aligned 14-pt Courier New caret format.
 */
#include "generation/OneInsert.h"

#include "platform/richtext/RichTextBox.h"
#include "support/DocumentParagraphs.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Formats and texts as a test compares them.
QString describe(const QTextDocument& document)
{
    // One line per paragraph, with the alignment in brackets and then each run in braces, so a
    // mismatch in the compared strings shows which run differs.
    QString out;
    for (const Paragraph& p : paragraphsOf(document)) {
        out += QStringLiteral("[%1]").arg(int(p.alignment));
        for (const TextRun& r : p.runs)
            out += QStringLiteral("{%1|%2|%3|%4%5}").arg(r.text, r.font).arg(r.size).arg(r.bold).arg(r.italic);
        out += QLatin1Char('\n');
    }
    return out;
}

void prepare(RichTextBox& box)
{
    box.document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    box.setSelAlignment(RichTextBox::Alignment::Center);
    box.setSelFontSize(18);
    box.setSelBold(true);
    box.setSelText(QStringLiteral("Title\n"));
    box.setSelAlignment(RichTextBox::Alignment::Left);
    box.setSelBold(false);
    box.setSelFontSize(14);
    box.setSelFontName(QStringLiteral("Courier New"));
}

void writeItems(RichTextBox& box)
{
    // Written before any format change, this line checks that the caret format set by prepare
    // carries into the insert.
    box.setSelText(QStringLiteral("plain in the caret's format\n"));
    box.setSelBold(true);
    box.setSelText(QStringLiteral("1)     bold item\n"));
    box.setSelFontSize(12);
    box.setSelBold(false);
    box.setSelItalic(true);
    box.setSelText(QStringLiteral("        (Definition: small)\n\n"));
}

} // namespace

TEST(OneInsert, GivesTheSameDocumentAsWritingInPlace)
{
    RichTextBox direct;
    prepare(direct);
    writeItems(direct);

    RichTextBox bulk;
    prepare(bulk);
    writeInOneInsert(bulk, writeItems);

    EXPECT_EQ(describe(*bulk.document()).toStdString(), describe(*direct.document()).toStdString());
    // The caret must sit after everything the insert wrote.
    EXPECT_EQ(bulk.SelStart(), bulk.length());

    // Writing goes on in the format the items ended with.
    direct.setSelText(QStringLiteral("after"));
    bulk.setSelText(QStringLiteral("after"));
    EXPECT_EQ(describe(*bulk.document()).toStdString(), describe(*direct.document()).toStdString());
}
