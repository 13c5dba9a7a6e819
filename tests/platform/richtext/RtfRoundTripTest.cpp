/*
 * Round-trip tests write text and formats set through RichTextBox's Sel* setters with toRtf and
 * read them back with fromRtf, then compare the result. Parameterised format cases cover fonts,
 * sizes, styles, colours, alignment, and characters outside ASCII or that need RTF escapes. Other
 * tests check the writer's ASCII-only output, its half-point sizes and the line layout of \par.
 * They also cover page breaks, pictures with their sizes, the size of empty lines, saving and
 * loading files, a save that fails under a file-size limit, and the largest picture side that the
 * reader and writer share. Format's defaults are what plain text reads back as, so the text around
 * each case is checked against them.
 */
#include "platform/richtext/DocumentPictures.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Its defaults double as the plain format that apply(box, Format{}) restores after a case.
struct Format
{
    QString font = "Times New Roman";
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    RichTextBox::Alignment alignment = RichTextBox::Alignment::Left;
};

struct FormatCase
{
    const char* name;
    QString text;
    Format format;
};

// Sets every field at the insertion point, so the next setSelText takes all of them.
void apply(RichTextBox& box, const Format& f)
{
    box.setSelFontName(f.font);
    box.setSelFontSize(f.size);
    box.setSelBold(f.bold);
    box.setSelItalic(f.italic);
    box.setSelUnderline(f.underline);
    box.setSelColor(f.color);
    box.setSelAlignment(f.alignment);
}

// Starts from the defaults and lets one lambda change them, so each case in the table names only
// the fields that differ.
Format with(std::function<void(Format&)> change)
{
    Format f;
    change(f);
    return f;
}

const std::vector<FormatCase>& formatCases()
{
    using A = RichTextBox::Alignment;
    // Built once as a static so that ValuesIn and the test-name lambda read the same vector.
    // digitsAfterFormat puts digits straight after a size change, where a control word's number
    // could run into the text.
    static const std::vector<FormatCase> cases = {
        {"plain", "plain words", {}},
        {"bold", "bold", with([](Format& f) { f.bold = true; })},
        {"italic", "italic", with([](Format& f) { f.italic = true; })},
        {"underline", "under", with([](Format& f) { f.underline = true; })},
        {"allThree", "all", with([](Format& f) { f.bold = f.italic = f.underline = true; })},
        {"courier8", "Courier 8", with([](Format& f) { f.font = "Courier New"; f.size = 8; })},
        {"size72", "huge", with([](Format& f) { f.size = 72; })},
        {"halfPoint", "half", with([](Format& f) { f.size = 10.5; })},
        {"blue", "blue", with([](Format& f) { f.color = QColor(0, 0, 255); })},
        {"red", "red", with([](Format& f) { f.color = QColor(255, 0, 0); })},
        {"green", "green", with([](Format& f) { f.color = QColor(0, 255, 0); })},
        {"otherColor", "teal", with([](Format& f) { f.color = QColor(12, 128, 130); })},
        {"centred", "middle", with([](Format& f) { f.alignment = A::Center; })},
        {"right", "right side", with([](Format& f) { f.alignment = A::Right; })},
        {"digitsAfterFormat", "2024 starts with digits", with([](Format& f) { f.size = 14; })},
        {"westernEuropean", QString::fromUtf8("Ça coûte 5 € – “déjà vu”"), {}},
        {"beyondTheCodePage", QString::fromUtf8("Őrült Łódź Ελλάδα 漢字"), {}},
        {"rtfSpecials", "a \\ b { c } d", {}},
        {"tabAndSoftBreak", QString("col1\tcol2") + QChar(QChar::LineSeparator) + "next", {}},
        {"leadingSpaces", "   spaced   ", {}},
        {"emoji", QString::fromUtf8("smile 😀 end"), {}},
    };
    return cases;
}

class RtfFormatRoundTrip : public ::testing::TestWithParam<FormatCase>
{
};

// The failure message prints the RTF that did not load.
std::unique_ptr<RichTextBox> readBack(const QByteArray& rtf)
{
    auto box = std::make_unique<RichTextBox>();
    EXPECT_TRUE(box->fromRtf(rtf)) << rtf.constData();
    return box;
}

} // namespace

TEST_P(RtfFormatRoundTrip, TextAndFormatSurvive)
{
    const FormatCase& c = GetParam();
    RichTextBox box;
    // "before\n" is 7 characters long, so the case's text starts at position 7 once read back.
    box.setSelText("before\n");
    apply(box, c.format);
    box.setSelText(c.text);
    box.setSelText("\n");
    // Going back to the defaults keeps "after" plain, so only the case's own text carries its
    // format.
    apply(box, Format{});
    box.setSelText("after");

    const auto loaded = readBack(box.toRtf());
    // Text() reports a soft line break as '\n', whereas SelText below is compared with the
    // unchanged text, line separator included.
    EXPECT_EQ(loaded->Text(), "before\n" + QString(c.text).replace(QChar::LineSeparator, '\n') + "\nafter");
    loaded->setSelStart(7);
    // The length is counted in UTF-16 units, so the emoji counts as two.
    loaded->setSelLength(int(c.text.size()));
    EXPECT_EQ(loaded->SelText(), c.text);
    EXPECT_EQ(loaded->SelFontName(), c.format.font);
    EXPECT_EQ(loaded->SelFontSize(), c.format.size);
    EXPECT_EQ(loaded->SelBold(), c.format.bold);
    EXPECT_EQ(loaded->SelItalic(), c.format.italic);
    EXPECT_EQ(loaded->SelUnderline(), c.format.underline);
    EXPECT_EQ(loaded->SelColor(), c.format.color);
    EXPECT_EQ(loaded->SelAlignment(), c.format.alignment);
    // The text around keeps the plain format.
    loaded->setSelStart(0);
    // Selects "before", which has 6 characters.
    loaded->setSelLength(6);
    EXPECT_EQ(loaded->SelBold(), false);
    EXPECT_EQ(loaded->SelAlignment(), RichTextBox::Alignment::Left);
}

INSTANTIATE_TEST_SUITE_P(Formats, RtfFormatRoundTrip, ::testing::ValuesIn(formatCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfWriterTest, OnlyAsciiInTheFile)
{
    RichTextBox box;
    box.setSelText(QString::fromUtf8("é€Ő😀"));
    const QByteArray rtf = box.toRtf();
    for (const char c : rtf)
        ASSERT_LT(uchar(c), 0x80);
    EXPECT_TRUE(rtf.contains("\\'e9\\'80\\u336?\\u-10179?\\u-8704?")) << rtf.constData();
}

// Sizes as the writer finds them in a document: in points, in pixels (text from a web page taken
// in by other means than a paste), and too small to print.
TEST(RtfWriterTest, FontSizesAreWrittenInHalfPointsOfAtLeastOnePoint)
{
    // Each case sets the size one way and gives the single \fs value expected.
    struct Case { const char* name; std::function<void(QTextCharFormat&)> size; int halfPoints; };
    // 13.5 pt gives 27 half points; 16 px at 96 per inch is 12 pt, giving 24; 0.2 pt is raised to
    // 1 pt, giving 2.
    const Case cases[] = {
        {"points", [](QTextCharFormat& f) { f.setFontPointSize(13.5); }, 27},
        {"pixels", [](QTextCharFormat& f) { f.setProperty(QTextFormat::FontPixelSize, 16); }, 24},
        {"tiny", [](QTextCharFormat& f) { f.setFontPointSize(0.2); }, 2},
    };
    // Catches every \fs word and its number, even a negative one, so a stray second size would
    // fail the list comparison.
    static const QRegularExpression sizeWord(QStringLiteral(R"(\\fs(-?\d+))"));
    for (const Case& c : cases) {
        QTextDocument document;
        QTextCharFormat format;
        c.size(format);
        QTextCursor(&document).insertText(QStringLiteral("sized"), format);
        const QString rtf = QString::fromLatin1(RtfWriter::write(document));
        QList<int> sizes;
        for (const QRegularExpressionMatch& m : sizeWord.globalMatch(rtf))
            sizes += m.captured(1).toInt();
        EXPECT_EQ(sizes, QList<int>{c.halfPoints}) << c.name << ": " << rtf.toStdString();
    }
}

TEST(RtfWriterTest, EveryParagraphAfterTheFirstStartsALineWithPar)
{
    RichTextBox box;
    box.setSelFontName("Times New Roman");
    box.setSelFontSize(12);
    box.setSelBold(true);
    box.setSelText("Call sheet\nPPPPP\n");
    box.setSelFontName("Courier New");
    box.setSelFontSize(8);
    box.setSelText("B    I\n\nlast");
    // The writer ends lines with CR LF.
    const QStringList lines = QString::fromLatin1(box.toRtf()).split("\r\n");
    const QStringList parLines = lines.filter(QRegularExpression("^\\\\par "));
    // There are five paragraphs (Call sheet, PPPPP, B    I, an empty one, last), so four \par
    // lines.
    ASSERT_EQ(parLines.size(), 4);
    EXPECT_EQ(parLines[0], "\\par PPPPP");
    // The change to Courier New 8 pt sits between \par and the text, as \fN\fs16.
    EXPECT_TRUE(parLines[1].contains(QRegularExpression("^\\\\par \\\\f\\d+\\\\fs16 B    I$")))
        << parLines[1].toStdString();
    EXPECT_EQ(parLines[2], "\\par ");
    // The last paragraph's line also closes the document's group.
    EXPECT_EQ(parLines[3], "\\par last}");
    // No other line holds a paragraph end.
    for (const QString& line : lines) {
        if (!line.startsWith("\\par ")) {
            EXPECT_FALSE(line.contains("\\par ")) << line.toStdString();
        }
    }
}

TEST(RtfRoundTripTest, MarkerParagraphTurnedIntoPageBreakGivesPages)
{
    RichTextBox box;
    box.setSelText("call sheet\nPPPPP\ncard one\nPPPPP\ncard two");
    // Each "\par PPPPP" line is replaced by \page, so the marker's paragraph end and its text both
    // go and a page break takes their place.
    QStringList lines = QString::fromLatin1(box.toRtf()).split("\r\n");
    for (QString& line : lines) {
        if (line.trimmed() == "\\par PPPPP")
            line = "\\page";
    }
    const auto loaded = readBack(lines.join("\r\n").toLatin1());
    QStringList pages;
    // A block with a break before it opens a new page, and the first block opens one even without
    // a break; empty blocks add nothing to a page's text.
    for (QTextBlock block = loaded->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            pages << QString();
        if (pages.isEmpty())
            pages << QString();
        pages.last() += block.text();
    }
    EXPECT_EQ(pages, QStringList({"call sheet", "card one", "card two"}));
}

TEST(RtfRoundTripTest, PageBreakSurvives)
{
    RichTextBox box;
    box.setSelText("one\ntwo\nthree");
    // Block 1 is "two".
    QTextCursor cursor(box.document()->findBlockByNumber(1));
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.mergeBlockFormat(format);

    const auto loaded = readBack(box.toRtf());
    // Three blocks show that the break did not add a paragraph of its own.
    ASSERT_EQ(loaded->document()->blockCount(), 3);
    QStringList broken;
    for (QTextBlock block = loaded->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            broken << block.text();
    }
    EXPECT_EQ(broken, QStringList{"two"});
    EXPECT_EQ(loaded->Text(), "one\ntwo\nthree");
}

TEST(RtfRoundTripTest, PicturesSurviveWithTheirSize)
{
    // A diagonal of changing colours, wrapping at row 21, makes any wrong pixel order or scaling
    // fail the equality below.
    QImage first(37, 21, QImage::Format_RGB32);
    first.fill(Qt::white);
    for (int x = 0; x < 37; ++x)
        first.setPixel(x, x % 21, qRgb(x * 6, 0, 255 - x * 6));
    QImage second(5, 60, QImage::Format_RGB32);
    second.fill(QColor(10, 200, 30));

    RichTextBox box;
    // Set before the first picture, so the first paragraph is centred.
    box.setSelAlignment(RichTextBox::Alignment::Center);
    box.insertPicture(first);
    box.setSelText("  Title  ");
    box.insertPicture(first);
    box.setSelText("\n");
    box.insertPicture(second);

    const auto loaded = readBack(box.toRtf());
    const QChar object(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(loaded->Text(), QString(object) + "  Title  " + object + "\n" + object);
    QList<QImage> pictures;
    QList<QSizeF> sizes;
    for (QTextBlock block = loaded->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            // A fragment can span several characters with one format, so each character counts as
            // one picture.
            for (int i = 0; i < it.fragment().length(); ++i) {
                pictures << DocumentPictures::picture(*loaded->document(), format.toImageFormat());
                sizes << DocumentPictures::displaySize(*loaded->document(), format.toImageFormat());
            }
        }
    }
    ASSERT_EQ(pictures.size(), 3);
    // Converting first compares pixels whatever format the reader decoded into.
    EXPECT_EQ(pictures[0].convertToFormat(QImage::Format_RGB32), first);
    EXPECT_EQ(pictures[1].convertToFormat(QImage::Format_RGB32), first);
    EXPECT_EQ(pictures[2].convertToFormat(QImage::Format_RGB32), second);
    // Inserted pictures are shown at their pixel size.
    EXPECT_EQ(sizes, QList<QSizeF>({QSizeF(37, 21), QSizeF(37, 21), QSizeF(5, 60)}));
    // The picture and two spaces lie in the centred first paragraph.
    loaded->setSelStart(0);
    loaded->setSelLength(3);
    EXPECT_EQ(loaded->SelAlignment(), RichTextBox::Alignment::Center);
}

TEST(RtfRoundTripTest, EmptyLinesKeepTheirSize)
{
    RichTextBox box;
    box.setSelFontSize(10);
    box.setSelText("small\n");
    box.setSelFontSize(18);
    box.setSelText("\n");
    box.setSelFontSize(10);
    box.setSelText("small");
    const auto loaded = readBack(box.toRtf());
    // Block 1 is the empty line set to 18 pt; its format must keep that size even though it holds
    // no characters.
    const QTextBlock empty = loaded->document()->findBlockByNumber(1);
    ASSERT_EQ(empty.text(), "");
    EXPECT_EQ(empty.charFormat().fontPointSize(), 18.0);
}

TEST(RtfRoundTripTest, SavedFileLoadsBack)
{
    QTemporaryDir dir;
    RichTextBox box;
    box.setSelBold(true);
    box.setSelText("Worksheet\nline two");
    const QString path = dir.filePath("Week3.rtf");
    ASSERT_EQ(box.saveFile(path).result, FileReplacement::Result::Written);
    RichTextBox loaded;
    ASSERT_TRUE(loaded.loadFile(path));
    EXPECT_EQ(loaded.Text(), "Worksheet\nline two");
    loaded.selectAll();
    EXPECT_EQ(loaded.SelBold(), true);
    // A folder that does not exist gives Unwritten.
    EXPECT_EQ(box.saveFile(dir.filePath("missing/folder/x.rtf")).result, FileReplacement::Result::Unwritten);
}

// A save past a file-size limit (ulimit -f, or a disk that fills) of a file shorter than the
// buffers of a file class, over a longer worksheet saved before: the earlier file stays whole and
// the save says it failed. A link is followed and stays a link.
TEST(RtfRoundTripTest, ASaveThatCannotBeWrittenInFullLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    RichTextBox box;
    // 200 lines make RTF between 4 KiB and 16 KiB, as checked next, so the save is shorter than
    // the 20008-byte earlier file.
    box.setSelText(QStringList(200, QStringLiteral("1. The c_t sat on the m_t.")).join('\n'));
    const QByteArray rtf = box.toRtf();
    ASSERT_GT(rtf.size(), 4096);
    ASSERT_LT(rtf.size(), 16 * 1024);
    const QByteArray earlier = "{\\rtf1 " + QByteArray(20000, 'x') + "}";
    const QString target = dir.filePath("Week3.rtf");
    const QString link = dir.filePath("Linked.rtf");
    // Linked.rtf points at Week3.rtf.
    ASSERT_TRUE(QFile::link(target, link));
    // The same failing save is tried through the real path and through the link; each round
    // rewrites the earlier content first.
    for (const QString& path : {target, link}) {
        SCOPED_TRACE(path.toStdString());
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(earlier), earlier.size());
        old.close();
        auto saved = FileReplacement::Result::Written;
        {
            // The limit lasts only until the closing brace, so the checks after it and the final
            // save run without it; 2048 bytes is below the RTF's size.
            const FileSizeLimit limit(2048);
            saved = box.saveFile(path).result;
        }
        EXPECT_EQ(saved, FileReplacement::Result::Unwritten);
        QFile after(target);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), earlier);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // Only the two names may remain, so no temporary file is left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList({"Linked.rtf", "Week3.rtf"}))
            << "no temporary file is left";
    }
    // Without the limit, a save through the link writes the target and keeps the link.
    ASSERT_EQ(box.saveFile(link).result, FileReplacement::Result::Written);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), rtf);
}

namespace {

// A one-bit device-independent bitmap of the size, all in its first colour, as RTF hex.
QByteArray dibHex(int width, int height)
{
    // Builds a 40-byte header, then a two-entry palette, then zero-filled rows whose bits all pick
    // the first palette entry.
    QByteArray dib(40, '\0');
    // Writes value little-endian in the given number of bytes, lowest byte first.
    auto put = [&dib](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            dib[at + i] = char(value >> (8 * i));
    };
    put(0, 40, 4);
    put(4, quint32(width), 4);
    put(8, quint32(height), 4);
    put(12, 1, 2);  // planes
    put(14, 1, 2);  // bits per pixel
    put(32, 2, 4);  // colours used
    dib += QByteArray("\xff\xff\xff\0\0\0\0\0", 8);
    // Rows are padded to whole 32-bit words: width 1 gives 4 bytes, width 33 gives 8.
    const qsizetype rowBytes = (qsizetype(width) + 31) / 32 * 4;
    dib += QByteArray(rowBytes * height, '\0');
    return dib.toHex();
}

// Gives the pixel size of each image fragment, one per fragment.
QList<QSize> pictureSizes(const QTextDocument& document)
{
    QList<QSize> sizes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                sizes << DocumentPictures::picture(document, it.fragment().charFormat().toImageFormat()).size();
    return sizes;
}

} // namespace

// A picture is kept only when saving can write it again: one that the PNG encoding refuses would
// vanish from the saved file.
TEST(RtfRoundTripTest, APictureIsReadOnlyWhenItCanBeWrittenAgain)
{
    // The largest side the writer accepts; the cases test it and one pixel past it on each axis.
    const int most = RtfWriter::MaxPictureSide;
    const struct { const char* label; QByteArray rtf; QList<QSize> kept; const char* text; } cases[] = {
        {"a bitmap over a million pixels wide",
         "{\\rtf{\\pict\\dibitmap\n28000000080010000600000001001800000000009000c400000c40e00000000000000000f00ff8000f}}",
         {}, ""},
        {"as wide as can be", "{\\rtf1 a{\\pict\\dibitmap " + dibHex(most, 1) + "}b}", {QSize(most, 1)}, "ab"},
        {"one pixel wider", "{\\rtf1 a{\\pict\\dibitmap " + dibHex(most + 1, 1) + "}b}", {}, "ab"},
        {"as tall as can be", "{\\rtf1 a{\\pict\\dibitmap " + dibHex(1, most) + "}b}", {QSize(1, most)}, "ab"},
        {"one pixel taller", "{\\rtf1 a{\\pict\\dibitmap " + dibHex(1, most + 1) + "}b}", {}, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RichTextBox box;
        ASSERT_TRUE(box.fromRtf(c.rtf));
        EXPECT_EQ(pictureSizes(*box.document()), c.kept);
        // Saving and reading again must keep the same pictures, so every picture the reader kept
        // is one the writer can write.
        const auto saved = readBack(box.toRtf());
        EXPECT_EQ(pictureSizes(*saved->document()), c.kept);
        // The text is checked with the pictures' U+FFFC removed, both before and after saving.
        for (const RichTextBox* read : {&box, saved.get()})
            EXPECT_EQ(read->Text().remove(QChar(QChar::ObjectReplacementCharacter)), QLatin1String(c.text));
    }
}
