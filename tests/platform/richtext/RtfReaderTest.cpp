/*
 * Tests that RtfReader, reached through RichTextBox::fromRtf or called directly, turns RTF files
 * from several word processors into a QTextDocument with text, character and paragraph formats,
 * page breaks and pictures. The helpers load fixtures from TESSIVO_TEST_FIXTURES_DIR. They also
 * select the first match of a text so the Sel* getters report its format, and walk the blocks to
 * collect image fragments and page-break blocks. A parameterised suite feeds malformed inputs and
 * expects the read to fail, fill the error and leave the document as it was. Further tests cover
 * broken picture data, a picture in the outermost group and padding after the closing brace.
 */
#include "platform/richtext/DocumentPictures.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"

#include <QBuffer>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

namespace {

// A failed open is reported with the name but is not fatal; readAll on an unopened file gives an
// empty array, so the later fromRtf check fails too.
QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(TESSIVO_TEST_FIXTURES_DIR "/rtf/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// A failed fromRtf is recorded, yet the box is still returned so the test can go on checking.
std::unique_ptr<RichTextBox> load(const QString& name)
{
    auto box = std::make_unique<RichTextBox>();
    EXPECT_TRUE(box->fromRtf(fixture(name))) << name.toStdString();
    return box;
}

// Selects the first occurrence of the text.
void find(RichTextBox& box, const QString& text)
{
    // indexOf gives -1 when the text is absent. ASSERT_GE then returns only from this helper, so
    // the test goes on with the earlier selection.
    const int at = int(box.Text().indexOf(text));
    ASSERT_GE(at, 0) << text.toStdString();
    box.setSelStart(at);
    box.setSelLength(int(text.size()));
}

// Pairs the decoded pixels with the size the document shows them at.
struct Picture
{
    QImage image;
    QSizeF size;
};

// Each image fragment adds one entry, whatever its length, in block and fragment order.
QList<Picture> pictures(const QTextDocument& document)
{
    QList<Picture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                found.append({DocumentPictures::picture(document, format.toImageFormat()),
                              DocumentPictures::displaySize(document, format.toImageFormat())});
        }
    }
    return found;
}

// Collects the text of each block whose format asks for a page break before it.
QStringList pageBreakBlocks(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            texts << block.text();
    }
    return texts;
}

} // namespace

TEST(RtfReaderTest, WordProcessorFileKeepsTextFormatsAndOnePicture)
{
    const auto box = load("word-style.rtf");
    const QString text = box->Text();
    EXPECT_TRUE(text.startsWith("Spelling Quiz\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("“Café” costs 5 € – italic and underlined and blue red.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("the link"));
    // None of these strings may reach the visible text.
    for (const char* skipped : {"Header text", "Footer text", "Footnote text", "hidden", "HYPERLINK", "Normal",
                                "A Teacher", "Default Paragraph", "shapeType"})
        EXPECT_FALSE(text.contains(skipped)) << skipped;

    // Heading: 16 pt bold Arial, centred; the body text after it is 11 pt Times New Roman and not
    // bold.
    find(*box, "Spelling Quiz");
    EXPECT_EQ(box->SelBold(), true);
    EXPECT_EQ(box->SelFontSize(), 16.0);
    EXPECT_EQ(box->SelFontName(), QString("Arial"));
    EXPECT_EQ(box->SelAlignment(), RichTextBox::Alignment::Center);
    find(*box, "costs");
    EXPECT_EQ(box->SelFontSize(), 11.0);
    EXPECT_EQ(box->SelBold(), false);
    EXPECT_EQ(box->SelFontName(), QString("Times New Roman"));
    find(*box, "italic");
    EXPECT_EQ(box->SelItalic(), true);
    find(*box, "underlined");
    EXPECT_EQ(box->SelUnderline(), true);
    find(*box, "blue");
    EXPECT_EQ(box->SelColor(), QColor(0, 0, 255));
    find(*box, "red");
    EXPECT_EQ(box->SelColor(), QColor(255, 0, 0));

    // The picture comes once, from the PNG, not again from the metafile beside it.
    const QList<Picture> found = pictures(*box->document());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].image.size(), QSize(8, 6));
    EXPECT_EQ(found[0].size, QSizeF(16, 12)); // 120 by 90 twips shown at 200 %
    EXPECT_EQ(pageBreakBlocks(*box->document()), QStringList{"Second page"});
}

TEST(RtfReaderTest, LibreOfficeFileKeepsPageBreakBeforeAndJpegPicture)
{
    const auto box = load("libreoffice-style.rtf");
    // The picture sits alone in its paragraph as U+FFFC, followed by the two paragraphs after the
    // break.
    EXPECT_EQ(box->Text(), QString::fromUtf8("Colour Words\nPlain text with navy and courier and Őrült.\n")
                  + QChar(QChar::ObjectReplacementCharacter) + "\nAfter the break\nStill page two\n");
    find(*box, "Colour Words");
    EXPECT_EQ(box->SelFontSize(), 18.0);
    EXPECT_EQ(box->SelBold(), true);
    EXPECT_EQ(box->SelFontName(), QString("Liberation Serif"));
    EXPECT_EQ(box->SelAlignment(), RichTextBox::Alignment::Center);
    find(*box, "navy");
    EXPECT_EQ(box->SelColor(), QColor(0, 0, 128));
    find(*box, "courier");
    EXPECT_EQ(box->SelFontName(), QString("Courier New"));
    EXPECT_EQ(box->SelFontSize(), 8.0);
    EXPECT_EQ(pageBreakBlocks(*box->document()), QStringList{"After the break"});

    const QList<Picture> found = pictures(*box->document());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].image.size(), QSize(8, 6));
    // The 8 by 6 pixel image is shown at 96 by 72.
    EXPECT_EQ(found[0].size, QSizeF(96, 72));
    // A cursor placed on the picture with no selection reads its paragraph's alignment, which must
    // be right.
    box->setSelStart(int(box->Text().indexOf(QChar(QChar::ObjectReplacementCharacter))));
    EXPECT_EQ(box->SelAlignment(), RichTextBox::Alignment::Right);
}

TEST(RtfReaderTest, WordPadFileInAnotherCodePageWithABitmap)
{
    const auto box = load("wordpad-style.rtf");
    // The first line must come out of the file's code page as these accented letters.
    const QStringList lines = box->Text().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("Őrült árvíztűrő tükörfúrógép"));
    find(*box, "Bold");
    EXPECT_EQ(box->SelBold(), true);
    EXPECT_EQ(box->SelFontName(), QString("Calibri"));
    find(*box, "and plain");
    EXPECT_EQ(box->SelBold(), false);
    // The metafile cannot be shown and is left out; the bitmap arrives.
    const QList<Picture> found = pictures(*box->document());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].image.size(), QSize(8, 6));
    // One pixel's colour proves the bitmap's pixels were decoded, not only its size.
    EXPECT_EQ(found[0].image.pixelColor(3, 3), QColor(0, 128, 255));
    EXPECT_EQ(found[0].size, QSizeF(16, 12));
}

TEST(RtfReaderTest, BinaryDataUnicodeFallbacksAndUnknownWords)
{
    const auto box = load("binary-and-unicode.rtf");
    // Binary data, fallback characters and unknown control words leave nothing in the text; ő,
    // U+F0B7 and € each appear once.
    EXPECT_EQ(box->Text(), QString::fromUtf8("Kept ő text, ") + QChar(0xF0B7) + QString::fromUtf8(" bullet€ euro.\nLine two."));
}

// One malformed input; its name becomes the test name's suffix.
struct MalformedCase
{
    const char* name;
    QByteArray rtf;
};

class RtfMalformedTest : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(RtfMalformedTest, CannotBeLoadedAndLeavesTheDocumentAlone)
{
    // The document is given text first, so any partial change made by a failed read would show.
    QTextDocument document;
    document.setPlainText("untouched");
    QString error;
    EXPECT_FALSE(RtfReader::read(GetParam().rtf, document, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(document.toPlainText(), "untouched");
}

// Cases cover an empty input, plain text, a PNG header, unbalanced braces, trailing junk, bad hex
// escapes, numbers beyond int, \bin counts that are negative or past the end, a final backslash, a
// 100-letter control word and 100000 nested groups. binaryJunk passes an explicit length of 16
// because the literal holds NUL bytes, which would otherwise cut the array short.
INSTANTIATE_TEST_SUITE_P(Inputs, RtfMalformedTest,
    ::testing::Values(
        MalformedCase{"empty", ""},
        MalformedCase{"plainText", "Dear parents, ..."},
        MalformedCase{"binaryJunk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        MalformedCase{"missingClose", "{\\rtf1\\ansi {\\b bold} and the rest"},
        MalformedCase{"closeTooMany", "{\\rtf1 a}}"},
        MalformedCase{"junkAfterTheEnd", "{\\rtf1 a}\x01\x02garbage"},
        MalformedCase{"truncatedHex", "{\\rtf1 caf\\'e"},
        MalformedCase{"brokenHex", "{\\rtf1 caf\\'zz}"},
        MalformedCase{"hugeNumber", "{\\rtf1 \\fs99999999999999 big}"},
        MalformedCase{"numberPastInt", "{\\rtf1 \\fs4294967296 big}"},
        MalformedCase{"binPastTheEnd", "{\\rtf1 {\\*\\x \\bin999 abc}}"},
        MalformedCase{"negativeBin", "{\\rtf1 \\bin-5 abc}"},
        MalformedCase{"endsInBackslash", "{\\rtf1 abc\\"},
        MalformedCase{"longWord", "{\\rtf1 \\" + QByteArray(100, 'a') + " x}"},
        MalformedCase{"deepNesting", "{\\rtf1 " + QByteArray(100000, '{') + QByteArray(100000, '}') + "}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReaderTest, BrokenPictureDataIsLeftOutButTheTextStays)
{
    QTextDocument document;
    // Picture data that does not decode as PNG leaves nothing behind, while the text on both sides
    // stays.
    ASSERT_TRUE(RtfReader::read("{\\rtf1 before{\\pict\\pngblip\\picw5\\pich5 0123456789abcdefXYZ} after}", document));
    EXPECT_EQ(document.toPlainText(), "before after");
    // A bitmap whose data stops after a few bytes is dropped in the same way.
    ASSERT_TRUE(RtfReader::read("{\\rtf1 a{\\pict\\dibitmap0 28000000ffffff7f}b}", document));
    EXPECT_EQ(document.toPlainText(), "ab");
}

// A picture destination opened in the document's own group, not in a group of its own: the
// picture ends with the document and is kept, every time.
TEST(RtfReaderTest, PictureInTheOutermostGroupIsKept)
{
    // Builds a 3 by 2 red PNG in memory, to be embedded as hex.
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "PNG"));

    QTextDocument document;
    // \pict is opened straight in the document's group, with no braces of its own.
    ASSERT_TRUE(RtfReader::read("{\\rtf1 x \\pict\\pngblip " + png.toHex() + "}", document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("x ") + QChar(QChar::ObjectReplacementCharacter));
    const QList<Picture> found = pictures(document);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().image.size(), QSize(3, 2));
}

TEST(RtfReaderTest, PaddingAfterTheDocumentIsIgnored)
{
    QTextDocument document;
    // The explicit length 17 keeps the NUL bytes: 12 bytes of RTF, then CR LF, two NULs and 0x1a.
    ASSERT_TRUE(RtfReader::read(QByteArray("{\\rtf1 text}\r\n\0\0\x1a", 17), document));
    EXPECT_EQ(document.toPlainText(), "text");
}
