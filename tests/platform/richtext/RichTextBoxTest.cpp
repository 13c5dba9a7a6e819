/*
 * Tests RichTextBox, a rich text model driven through a caret and selection: writes land at the
 * caret in the format set last, and queries over a selection return std::nullopt when the
 * selection holds mixed values. It also tests RichTextView, a widget that shows a box and shares
 * its caret, its pasting and dropping of pictures and web text, and printing through a recording
 * backend, with checks of margins, selection-only jobs and page breaks.
 */
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

#include <functional>

namespace {

// "plain BOLD big" with BOLD bold and "big" at 20 points, in a second, centred paragraph "red".
void writeSample(RichTextBox& box)
{
    // Character positions: "plain " 0–5, "BOLD" 6–9, " " 10, "big" 11–13, the break 14 and "red"
    // 15–17, which makes 18 in all.
    box.setSelFontName("Times New Roman");
    box.setSelFontSize(12);
    box.setSelText("plain ");
    box.setSelBold(true);
    box.setSelText("BOLD");
    box.setSelBold(false);
    box.setSelText(" ");
    box.setSelFontSize(20);
    box.setSelText("big");
    // The size goes back to 12 before the break, so the break and "red" are 12 points and only
    // "big" is 20.
    box.setSelFontSize(12);
    box.setSelText("\n");
    // The caret is already in the second paragraph here, so only that paragraph is centred.
    box.setSelAlignment(RichTextBox::Alignment::Center);
    box.setSelColor(QColor(255, 0, 0));
    box.setSelText("red");
}

void select(RichTextBox& box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

QImage picture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST(RichTextBoxTest, WritesByAppendingInTheInsertionFormat)
{
    RichTextBox box;
    writeSample(box);
    EXPECT_EQ(box.Text(), "plain BOLD big\nred");
    // The paragraph break counts as one character, and the caret ends up after the last one
    // written.
    EXPECT_EQ(box.length(), 18);
    EXPECT_EQ(box.SelStart(), 18);

    select(box, 6, 4);
    EXPECT_EQ(box.SelText(), "BOLD");
    EXPECT_EQ(box.SelBold(), true);
    select(box, 11, 3);
    EXPECT_EQ(box.SelFontSize(), 20.0);
    EXPECT_EQ(box.SelBold(), false);
    select(box, 15, 3);
    EXPECT_EQ(box.SelColor(), QColor(255, 0, 0));
    EXPECT_EQ(box.SelAlignment(), RichTextBox::Alignment::Center);
    EXPECT_EQ(box.SelFontName(), QString("Times New Roman"));
}

struct MixedCase
{
    const char* name;
    int start;
    int length;
    // An empty optional in a case means the selection is expected to hold mixed values.
    std::optional<bool> bold;
    std::optional<double> size;
    std::optional<RichTextBox::Alignment> alignment;
};

class RichTextBoxMixedTest : public ::testing::TestWithParam<MixedCase>
{
};

TEST_P(RichTextBoxMixedTest, SelectionQueriesReportMixedValues)
{
    const MixedCase& c = GetParam();
    RichTextBox box;
    writeSample(box);
    select(box, c.start, c.length);
    EXPECT_EQ(box.SelBold(), c.bold);
    EXPECT_EQ(box.SelFontSize(), c.size);
    EXPECT_EQ(box.SelAlignment(), c.alignment);
}

using A = RichTextBox::Alignment;
// Ranges over the sample: 3 to 7 is "in BO" (mixed bold); 7 to 13 is "OLD big" (mixed bold and
// size); 12 to 16 is "ig\nre" (20 and 12 points, Left and Center). An empty selection at 8 reports
// the format of the character before it, which is bold.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextBoxMixedTest,
    ::testing::Values(
        MixedCase{"plainOnly", 0, 5, false, 12.0, A::Left},
        MixedCase{"plainAndBold", 3, 5, std::nullopt, 12.0, A::Left},
        MixedCase{"boldAndBig", 7, 7, std::nullopt, std::nullopt, A::Left},
        MixedCase{"acrossParagraphs", 12, 5, false, std::nullopt, std::nullopt},
        MixedCase{"caretInBold", 8, 0, true, 12.0, A::Left},
        MixedCase{"secondParagraph", 15, 3, false, 12.0, A::Center}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextBoxTest, FormatSetOnTheCaretAppliesToTheNextInsertionOnly)
{
    RichTextBox box;
    // With an empty selection, underline and italic apply only to the next text written: "a" stays
    // plain and "b" gets both.
    box.setSelText("a");
    box.setSelUnderline(true);
    box.setSelItalic(true);
    box.setSelText("b");
    select(box, 0, 1);
    EXPECT_EQ(box.SelUnderline(), false);
    select(box, 1, 1);
    EXPECT_EQ(box.SelUnderline(), true);
    EXPECT_EQ(box.SelItalic(), true);
    // The caret moved to the end takes the format of the text before it.
    box.moveToEnd();
    box.setSelText("c");
    select(box, 2, 1);
    EXPECT_EQ(box.SelUnderline(), true);
}

TEST(RichTextBoxTest, FormattingASelectionChangesOnlyIt)
{
    RichTextBox box;
    box.setText("one two three");
    // In "one two three", position 4 with length 3 is "two" and 8 with length 5 is "three".
    select(box, 4, 3);
    box.setSelBold(true);
    box.setSelFontSize(30);
    select(box, 0, 13);
    EXPECT_EQ(box.SelBold(), std::nullopt);
    select(box, 4, 3);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelFontSize(), 30.0);
    select(box, 8, 5);
    EXPECT_EQ(box.SelBold(), false);
}

TEST(RichTextBoxTest, ClearReturnsToTheDefaultFont)
{
    RichTextBox box;
    // After clear, the selection format falls back to the document's default font of 14 points,
    // not the 12 that writeSample used.
    box.document()->setDefaultFont(QFont("Times New Roman", 14));
    writeSample(box);
    box.clear();
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.SelFontSize(), 14.0);
    EXPECT_EQ(box.SelBold(), false);
    EXPECT_EQ(box.SelColor(), QColor(Qt::black));
    EXPECT_EQ(box.SelAlignment(), A::Left);
}

TEST(RichTextBoxTest, SelectionIsClampedToTheText)
{
    RichTextBox box;
    box.setText("abc");
    // A start past the end clamps to the length, 3. A length clamps to what follows the start, 3 −
    // 1 = 2. A negative start clamps to 0.
    box.setSelStart(10);
    EXPECT_EQ(box.SelStart(), 3);
    box.setSelStart(1);
    box.setSelLength(50);
    EXPECT_EQ(box.SelLength(), 2);
    box.setSelStart(-4);
    EXPECT_EQ(box.SelStart(), 0);
}

TEST(RichTextBoxTest, LineBreaksOfAnyKindMakeParagraphs)
{
    RichTextBox box;
    // "\r\n", "\r" and "\n" each make one paragraph break, giving 4 blocks; Text() reports every
    // break as '\n'.
    box.setSelText("a\r\nb\rc\nd");
    EXPECT_EQ(box.Text(), "a\nb\nc\nd");
    EXPECT_EQ(box.document()->blockCount(), 4);
}

TEST(RichTextBoxTest, PictureReplacesTheSelectionAndTheCaretStandsBehindIt)
{
    RichTextBox box;
    box.setSelBold(true);
    box.setText("abcd");
    select(box, 1, 2);
    // The picture replaces "bc" with one object character, so the length is 4 − 2 + 1 = 3 and the
    // caret stands at 2, just after it.
    box.insertPicture(picture(40, 30, Qt::blue));
    EXPECT_EQ(box.length(), 3);
    EXPECT_EQ(box.SelStart(), 2);
    box.setSelText("x");
    EXPECT_EQ(box.Text(), QString("a") + QChar(QChar::ObjectReplacementCharacter) + "xd");

    // The text typed after the picture is text, not another picture.
    const QTextBlock block = box.document()->begin();
    int images = 0;
    // Counts image characters in the first block; a count of 1 shows "x" did not take the
    // picture's format.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        images += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    EXPECT_EQ(images, 1);
}

TEST(RichTextBoxTest, FailedLoadLeavesTheBoxAsItWas)
{
    RichTextBox box;
    box.setText("kept");
    // Malformed RTF and a missing file both return false and leave "kept" in place.
    EXPECT_FALSE(box.fromRtf("{\\rtf1 unfinished"));
    EXPECT_EQ(box.Text(), "kept");
    EXPECT_FALSE(box.loadFile("/nonexistent/file.rtf"));
    EXPECT_EQ(box.Text(), "kept");
}

TEST(RichTextBoxTest, SignalsSelectionChanges)
{
    RichTextBox box;
    box.setText("abc");
    // Each of the three caret calls signals, including the second setSelStart(1); a format change
    // with the caret standing still signals nothing.
    QSignalSpy spy(&box, &RichTextBox::selectionChanged);
    box.setSelStart(1);
    box.setSelLength(1);
    box.setSelStart(1);
    EXPECT_EQ(spy.count(), 3);
    box.setSelBold(true); // the caret does not move
    EXPECT_EQ(spy.count(), 3);
}

TEST(RichTextViewTest, ViewAndBoxShareCaretAndSelection)
{
    RichTextBox box;
    box.setText("hello world");
    RichTextView view(&box);
    view.show();

    box.setSelStart(6);
    box.setSelLength(5);
    EXPECT_EQ(view.textCursor().selectionStart(), 6);
    EXPECT_EQ(view.textCursor().selectedText(), "world");

    QSignalSpy spy(&box, &RichTextBox::selectionChanged);
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    // Moving the view's cursor updates the box's selection and signals selectionChanged.
    view.setTextCursor(cursor);
    EXPECT_GE(spy.count(), 1);
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelText(), "hello");

    // A format chosen through the box is what the teacher types in the view.
    box.moveToEnd();
    box.setSelBold(true);
    view.setFocus();
    // Typed keys go into the view, and the bold chosen through the box at the end applies to them,
    // moving the caret to 13.
    QTest::keyClicks(&view, "!!");
    EXPECT_EQ(box.Text(), "hello world!!");
    EXPECT_EQ(box.SelStart(), 13);
    select(box, 11, 2);
    EXPECT_EQ(box.SelBold(), true);

    // What a generator writes after the teacher typed lands at the shared caret.
    box.moveToEnd();
    box.setSelText("?");
    // Text set through the box moves the view's cursor too, to 14.
    EXPECT_EQ(view.textCursor().position(), 14);
    EXPECT_EQ(box.Text(), "hello world!!?");
}

TEST(RichTextViewTest, PastesAPictureFromImageOnlyClipboardData)
{
    RichTextBox box;
    box.setText("ab");
    RichTextView view(&box);
    box.setSelStart(1);
    auto* data = new QMimeData;
    data->setImageData(picture(20, 10, Qt::red));
    // QClipboard takes ownership of the mime data; it is cleared at the end so the picture does
    // not reach later tests.
    QApplication::clipboard()->setMimeData(data);
    ASSERT_TRUE(view.canPaste());
    view.paste();
    EXPECT_EQ(box.length(), 3);
    // The picture goes in at position 1 as one object character, and the caret moves past it to 2.
    EXPECT_EQ(box.Text().at(1), QChar(QChar::ObjectReplacementCharacter));
    EXPECT_EQ(box.SelStart(), 2);
    QApplication::clipboard()->clear();
}

// Text from a web page sizes its fonts in pixels; in the box it is sized in points, whether it
// was pasted or dropped.
TEST(RichTextViewTest, WebTextSizedInPixelsComesInSizedInPoints)
{
    // Paste gives the mime data to the clipboard. Drop keeps ownership, so the data is deleted
    // once both events are sent.
    const std::pair<const char*, std::function<void(RichTextView&, QMimeData*)>> ways[] = {
        {"paste", [](RichTextView& view, QMimeData* data) {
             QApplication::clipboard()->setMimeData(data);
             view.paste();
             QApplication::clipboard()->clear();
         }},
        {"drop", [](RichTextView& view, QMimeData* data) {
             const QPointF at = view.cursorRect().center();
             // The drag-enter comes first so the viewport accepts the drop; both events are aimed
             // at the caret's centre, which puts the text at position 1.
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(view.viewport(), &enter);
             QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(view.viewport(), &drop);
             delete data;
         }},
    };
    for (const auto& [name, bringIn] : ways) {
        RichTextBox box;
        box.setSelFontSize(12);
        box.setText("ab");
        RichTextView view(&box);
        view.resize(400, 200);
        box.setSelStart(1);
        auto* data = new QMimeData;
        // CSS pixels are 1/96 inch, so points are pixels × 3/4: 16px becomes 12 points and 32px
        // becomes 24.
        data->setHtml(R"(<p><span style="font-size:16px">web</span> <b style="font-size:32px">big</b></p>)");
        data->setText("web big");
        bringIn(view, data);

        // "web big" lands between "a" and "b"; 1 to 3 is "web" and 5 to 7 is "big".
        ASSERT_EQ(box.Text(), "aweb bigb") << name;
        select(box, 1, 3);
        EXPECT_EQ(box.SelFontSize(), 12) << name;
        select(box, 5, 3);
        EXPECT_EQ(box.SelFontSize(), 24) << name;
        // RTF \fs counts half-points, so 24 points appears as \fs48.
        EXPECT_TRUE(box.toRtf().contains("\\fs48\\b big")) << name << ": " << box.toRtf().constData();
    }
}

TEST(RichTextViewTest, BoxDestroyedBeforeTheView)
{
    auto box = std::make_unique<RichTextBox>();
    box->setText("gone");
    RichTextView view(box.get());
    box.reset();
    // Destroying the box leaves the view with a null box and no text.
    EXPECT_EQ(view.box(), nullptr);
    EXPECT_EQ(view.toPlainText(), "");
}

class RichTextBoxPrintTest : public ::testing::Test
{
protected:
    // Same fixture pattern as the printing tests: a fresh recording backend for each test,
    // replaced afterwards.
    void SetUp() override { recording = &RecordingPrinterBackend::install(); }
    void TearDown() override { Printer::install(std::make_unique<RecordingPrinterBackend>()); }

    RecordingPrinterBackend* recording = nullptr;
};

TEST_F(RichTextBoxPrintTest, PrintsEverythingAsOneJobInsideHalfInchMargins)
{
    RichTextBox box;
    box.setText("first line\nsecond line");
    ASSERT_TRUE(box.print(Printer::current(), false));
    ASSERT_EQ(recording->jobs().size(), 1);
    const PrintJob& job = recording->jobs().first();
    EXPECT_EQ(job.pageCount, 1);
    ASSERT_EQ(job.ops.size(), 1);
    EXPECT_EQ(job.ops[0].kind, PrintOp::Kind::RichText);
    EXPECT_EQ(job.ops[0].text, "first line\nsecond line");
    // 600 dots an inch, a quarter inch unprintable: the half-inch margin starts 150 dots in.
    EXPECT_EQ(job.ops[0].from, QPointF(150, 150));
    // The coordinates are within the 4800 × 6300 printable area, with a 150-dot margin on every
    // side: 8.5 × 600 − 450 = 4650 and 11 × 600 − 450 = 6150.
    EXPECT_EQ(job.ops[0].to, QPointF(8.5 * 600 - 450, 11 * 600 - 450));
}

TEST_F(RichTextBoxPrintTest, PrintsOnlyTheSelectionWhenAskedTo)
{
    RichTextBox box;
    box.setText("first line\nsecond line");
    // Position 6 with length 11 covers "line\nsecond", which is all that print(true) sends.
    select(box, 6, 11);
    ASSERT_TRUE(box.print(Printer::current(), true));
    ASSERT_TRUE(box.print(Printer::current(), false));
    ASSERT_EQ(recording->jobs().size(), 2);
    EXPECT_EQ(recording->jobs()[0].ops[0].text, "line\nsecond");
    EXPECT_EQ(recording->jobs()[1].ops[0].text, "first line\nsecond line");
    // Printing leaves the box alone.
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 11);
    EXPECT_EQ(box.Text(), "first line\nsecond line");
}

TEST_F(RichTextBoxPrintTest, EmptyLinesAtTheTopOfAPageAreRecorded)
{
    RichTextBox box;
    // Leading empty paragraphs are kept in the op's text, not dropped.
    box.setText("\n\nthird");
    ASSERT_TRUE(box.print(Printer::current(), false));
    EXPECT_EQ(recording->jobs().first().ops[0].text, "\n\nthird");
}

TEST_F(RichTextBoxPrintTest, AnEmptyFirstLineKeepsItsSize)
{
    RichTextBox box;
    box.setSelFontSize(600); // taller than the 7.5 inches inside the margins of a landscape page
    box.setSelText("\n");
    box.setSelFontSize(12);
    box.setSelText("below");
    Printer::current().setOrientation(PrintOrientation::Landscape);
    // 600 points is about 8.3 inches, more than a page, so the empty first line fills page 1 at
    // full size and pushes "below" to page 2.
    ASSERT_TRUE(box.print(Printer::current(), false));
    // Orientation is set back to Portrait once the job is printed.
    Printer::current().setOrientation(PrintOrientation::Portrait);
    const PrintJob& job = recording->jobs().first();
    EXPECT_EQ(job.pageCount, 2);
    EXPECT_EQ(job.ops.last().text, "below");
    EXPECT_EQ(job.ops.last().page, 2);
}

TEST_F(RichTextBoxPrintTest, PageBreaksAndLongTextMakePages)
{
    RichTextBox box;
    box.setText("page one");
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    box.moveToEnd();
    box.setSelText("\npage two");
    // box.textCursor() sits in the "page two" paragraph after setSelText, so the break-before
    // applies to that paragraph alone.
    box.textCursor().mergeBlockFormat(breakBefore);
    ASSERT_TRUE(box.print(Printer::current(), false));
    ASSERT_EQ(recording->jobs().size(), 1);
    EXPECT_EQ(recording->jobs()[0].pageCount, 2);
    // Each page's text is its own op, so "page two" is the second op and lies on page 2.
    EXPECT_EQ(recording->jobs()[0].ops[1].text, "page two");
    EXPECT_EQ(recording->jobs()[0].ops[1].page, 2);

    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QString("line %1").arg(i);
    box.setText(lines.join('\n'));
    ASSERT_TRUE(box.print(Printer::current(), false));
    const PrintJob& job = recording->jobs()[1];
    EXPECT_GE(job.pageCount, 3);
    QStringList printed;
    for (const PrintOp& op : job.ops)
        printed << op.text;
    // Joining every op's text with '\n' gives back all 200 lines in order, so the pages split
    // between lines and lose or repeat none.
    EXPECT_EQ(printed.join('\n'), lines.join('\n'));
}
