/*
 * Tests PrintBingoCard against the recording printer backend, checking the one landscape job it
 * produces. It checks the order, pixel positions, widths and fonts of the lines and text. It also
 * checks that a failing backend is reported as false.
 */
#include "cards/BingoCardDrawing.h"

#include "cards/BingoCard.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"

#include <gtest/gtest.h>

namespace {

class BingoCardDrawing : public ::testing::Test
{
protected:
    // Each test reads the jobs from the backend installed here. TearDown installs the backend
    // again after the test.
    void SetUp() override { recording = &RecordingPrinterBackend::install(); }
    void TearDown() override { RecordingPrinterBackend::install(); }

    RecordingPrinterBackend* recording = nullptr;
};

BingoCard sampleCard()
{
    BingoCard card;
    for (int c = 1; c <= BingoCard::Size; ++c)
        for (int r = 1; r <= BingoCard::Size; ++r)
            card.text(c, r) = QString(c + r, QLatin1Char('a' + c));
    card.text(3, 3) = FreeSpace;
    return card;
}

// A landscape page of 6300 x 4800 printer pixels.
TEST_F(BingoCardDrawing, DrawsTheGridLettersAndWordsAtTheirPixels)
{
    Printer& printer = Printer::current();
    // What an earlier job left on the printer must not show on the card.
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontBold(true);
    printer.setFontUnderline(true);
    printer.setDrawStyle(PrintDrawStyle::Dash);

    const BingoCard card = sampleCard();
    ASSERT_TRUE(PrintBingoCard(printer, card));
    ASSERT_EQ(recording->jobs().size(), 1);
    const PrintJob& job = recording->jobs()[0];
    EXPECT_EQ(job.orientation, PrintOrientation::Landscape);
    EXPECT_EQ(job.pageCount, 1);
    // 6 vertical lines, 1 heavy top line, 5 row lines, 5 heading letters and 25 cell texts: 42
    // operations in this order.
    ASSERT_EQ(job.ops.size(), 6 + 1 + 5 + 5 + 25);

    int at = 0;
    for (int i = 0; i <= 5; ++i, ++at) {
        const PrintOp& line = job.ops[at];
        EXPECT_EQ(line.kind, PrintOp::Kind::Line);
        // The columns are 1008 pixels wide: the six lines run from x 630 to 5670 and from y 720
        // down to 4320.
        EXPECT_EQ(line.from, QPointF(630 + 1008 * i, 720)) << "vertical " << i;
        EXPECT_EQ(line.to, QPointF(630 + 1008 * i, 4320)) << "vertical " << i;
        EXPECT_EQ(line.drawWidth, 5);
        EXPECT_EQ(line.drawStyle, PrintDrawStyle::Solid);
    }
    EXPECT_EQ(job.ops[at].from, QPointF(630, 720));
    EXPECT_EQ(job.ops[at].to, QPointF(5670, 720));
    // The top line is drawn 20 wide, four times the 5 of the other lines.
    EXPECT_EQ(job.ops[at].drawWidth, 20);
    ++at;
    for (int i = 1; i <= 5; ++i, ++at) {
        EXPECT_EQ(job.ops[at].from, QPointF(630, 720 + 720 * i)) << "row line " << i;
        EXPECT_EQ(job.ops[at].to, QPointF(5670, 720 + 720 * i)) << "row line " << i;
        EXPECT_EQ(job.ops[at].drawWidth, 5);
    }
    for (int k = 0; k < 5; ++k, ++at) {
        const PrintOp& letter = job.ops[at];
        EXPECT_EQ(letter.kind, PrintOp::Kind::Text);
        EXPECT_EQ(letter.text, QString("BINGO").mid(k, 1));
        // Each letter is placed half a column in from the grid's left edge: 630 + 504 = 1134 for
        // B, at y 336 above the grid.
        EXPECT_EQ(letter.from, QPointF(1134 + 1008 * k, 336));
        EXPECT_EQ(letter.fontSize, 30);
    }
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r, ++at) {
            const PrintOp& word = job.ops[at];
            const QString& text = card.text(c, r);
            EXPECT_EQ(word.text, text);
            // Each text starts 30 pixels left per character: "bb" in column 1, row 1 starts at
            // 1134 - 60 = 1074, y 1080.
            EXPECT_EQ(word.from, QPointF(1134 + 1008 * (c - 1) - 30 * text.size(), 1080 + 720 * (r - 1)))
                << "column " << c << " row " << r;
            EXPECT_EQ(word.fontSize, 12);
        }
    for (const PrintOp& op : job.ops)
        if (op.kind == PrintOp::Kind::Text) {
            // The font settings made before printing do not reach any text: every text uses the
            // startup font, not bold or underlined.
            EXPECT_EQ(op.fontName, Printer::startupFontName());
            EXPECT_FALSE(op.fontBold);
            EXPECT_FALSE(op.fontUnderline);
        }
}

TEST_F(BingoCardDrawing, ReportsAJobThatCouldNotBePrinted)
{
    recording->setFailing(true);
    EXPECT_FALSE(PrintBingoCard(Printer::current(), sampleCard()));
}

} // namespace
