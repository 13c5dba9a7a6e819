/*
 * Drives CardSheets against a recording printer backend and checks the page operations it emits.
 * Every sheet opens with the fold and dashed row lines, then come the card outlines, the grid a
 * card gets when no definition stands beside it, and the captions, words and wrapped definition
 * lines with their fonts and positions. The fixture builds a run of numbered words, prints it on
 * the current printer and reads back the recorded jobs, one per sheet; helpers filter a job's
 * operations by kind and line style. Sheet counts, the confirmation question and stopping after a
 * failed job are checked too.
 */
#include "cards/CardSheets.h"

#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"

#include <gtest/gtest.h>

namespace {

// Tops of the four card rows on a letter sheet, 1480 dots apart, as in the geometry test.
constexpr double RowTops[] = {189, 1669, 3149, 4629};
// 70 vertical and 48 horizontal solid lines make one card's grid.
constexpr int GridLinesPerCard = 118;

class CardSheetsTest : public ::testing::Test
{
protected:
    // Each test starts with a fresh recording backend as the current printer and keeps a pointer
    // to read its jobs.
    void SetUp() override { recording = &RecordingPrinterBackend::install(); }
    // Installs another recording backend so the one this test used is not left as the current
    // printer.
    void TearDown() override { Printer::install(std::make_unique<RecordingPrinterBackend>()); }

    // Words read word1, word2 and so on; a words-only run leaves every definition empty. The sizes
    // 22 and 12 and the captions with their colons are what the position checks below assume.
    static CardRun run(int wordCount, bool wordsOnly = false)
    {
        CardRun r;
        for (int i = 1; i <= wordCount; ++i) {
            r.words << QStringLiteral("word%1").arg(i);
            r.definitions << (wordsOnly ? QString() : QStringLiteral("meaning %1").arg(i));
        }
        r.wordsOnlyList = wordsOnly;
        r.fontName = QStringLiteral("Liberation Serif");
        r.wordSize = 22;
        r.definitionSize = 12;
        r.wordLabel = QStringLiteral("Word:");
        r.definitionLabel = QStringLiteral("Meaning:");
        return r;
    }

    // Prints on whichever backend is current, which SetUp made the recording one.
    CardPrintResult print(CardGame game, const CardRun& r) { return CardSheets::print(game, Printer::current(), r); }

    const QList<PrintJob>& jobs() const { return recording->jobs(); }

    RecordingPrinterBackend* recording = nullptr;
};

// Keeps one kind of operation in drawing order, which the index-based checks rely on.
QList<PrintOp> ofKind(const PrintJob& job, PrintOp::Kind kind)
{
    QList<PrintOp> ops;
    for (const PrintOp& op : job.ops)
        if (op.kind == kind)
            ops.append(op);
    return ops;
}

QList<PrintOp> linesOf(const PrintJob& job, PrintDrawStyle style)
{
    QList<PrintOp> lines;
    for (const PrintOp& op : ofKind(job, PrintOp::Kind::Line))
        if (op.drawStyle == style)
            lines.append(op);
    return lines;
}

QStringList textsOf(const PrintJob& job)
{
    QStringList texts;
    for (const PrintOp& op : ofKind(job, PrintOp::Kind::Text))
        texts << op.text;
    return texts;
}

// The sheet frame opens every job: the solid fold over the full height, then the dashed top line.
void expectSheetFrame(const PrintJob& job)
{
    // Two operations must exist before ops[0] and ops[1] can be read.
    ASSERT_GE(job.ops.size(), 2);
    EXPECT_EQ(job.ops[0].kind, PrintOp::Kind::Line);
    EXPECT_EQ(job.ops[0].from, QPointF(2400, 189));
    EXPECT_EQ(job.ops[0].to, QPointF(2400, 6111));
    EXPECT_EQ(job.ops[0].drawStyle, PrintDrawStyle::Solid);
    EXPECT_EQ(job.ops[1].from, QPointF(144, 189));
    EXPECT_EQ(job.ops[1].to, QPointF(4656, 189));
    EXPECT_EQ(job.ops[1].drawStyle, PrintDrawStyle::Dash);
    EXPECT_EQ(job.orientation, PrintOrientation::Portrait);
    EXPECT_EQ(job.pageCount, 1);
    // Every operation, text included, carries a 5-dot pen width.
    for (const PrintOp& op : job.ops)
        EXPECT_EQ(op.drawWidth, 5);
}

// The dashed lines after the top line: one below each card.
void expectRowLines(const PrintJob& job, int cards)
{
    const QList<PrintOp> dashed = linesOf(job, PrintDrawStyle::Dash);
    // The first dashed line is the sheet's top line, so n cards give n + 1 and dashed[row] skips
    // it.
    ASSERT_EQ(dashed.size(), 1 + cards);
    for (int row = 1; row <= cards; ++row) {
        EXPECT_EQ(dashed[row].from, QPointF(144, RowTops[row - 1] + 1480)) << row;
        EXPECT_EQ(dashed[row].to, QPointF(4656, RowTops[row - 1] + 1480)) << row;
    }
    // Each card has two outlines in each half, four boxes in all.
    EXPECT_EQ(ofKind(job, PrintOp::Kind::Box).size(), 4 * cards);
}

} // namespace

// Flash cards take four words a sheet; each Concentration word gives two cards, so three words
// make six cards and need two sheets.
TEST(CardSheetCount, SheetsAndTheQuestion)
{
    struct Case
    {
        CardGame game;
        int words;
        int sheets;
    };
    const Case cases[] = {{CardGame::FlashCards, 1, 1},    {CardGame::FlashCards, 4, 1},
                          {CardGame::FlashCards, 5, 2},    {CardGame::FlashCards, 8, 2},
                          {CardGame::FlashCards, 9, 3},    {CardGame::Concentration, 1, 1},
                          {CardGame::Concentration, 3, 2}, {CardGame::Concentration, 4, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(CardSheets::sheetCount(c.game, c.words), c.sheets) << c.words << " words";

    // The question names the sheet count and the word count, not the card count, and calls
    // Concentration cards game cards.
    EXPECT_EQ(CardSheets::printQuestion(CardGame::FlashCards, 5),
              "You will need 2 sheet(s) of paper to print these cards. Are you ready to send these 5 flash cards to "
              "the printer?");
    EXPECT_EQ(CardSheets::printQuestion(CardGame::Concentration, 3),
              "You will need 2 sheet(s) of paper to print these cards. Are you ready to send these 3 game cards to "
              "the printer?");
}

TEST_F(CardSheetsTest, FiveFlashCardsOnTwoSheets)
{
    // Five cards fill the four rows of sheet one and the first row of sheet two.
    const CardPrintResult result = print(CardGame::FlashCards, run(5));
    EXPECT_EQ(result.sheets, 2);
    EXPECT_EQ(result.sheetsPrinted, 2);
    ASSERT_EQ(jobs().size(), 2);

    for (const PrintJob& job : jobs())
        expectSheetFrame(job);
    expectRowLines(jobs()[0], 4);
    expectRowLines(jobs()[1], 1);
    // Only the fold is solid: a card with a definition has no grid.
    EXPECT_EQ(linesOf(jobs()[0], PrintDrawStyle::Solid).size(), 1);
    // A card with a definition prints six texts: word caption, word, definition caption and three
    // definition lines, of which "meaning 5" fills only the first.
    EXPECT_EQ(textsOf(jobs()[1]), QStringList({"Word:", "word5", "Meaning:", "meaning 5", "", ""}));

    const QList<PrintOp> texts = ofKind(jobs()[0], PrintOp::Kind::Text);
    ASSERT_EQ(texts.size(), 4 * 6);
    for (int row = 1; row <= 4; ++row) {
        const double top = RowTops[row - 1];
        // Texts come six per card in row order, so row r's start at index (r − 1) × 6.
        const PrintOp& wordCaption = texts[(row - 1) * 6];
        const PrintOp& word = texts[(row - 1) * 6 + 1];
        const PrintOp& definitionCaption = texts[(row - 1) * 6 + 2];
        // Captions stand 288 dots from their half's left edge and 189 below the row top; the right
        // half starts at 2400.
        EXPECT_EQ(wordCaption.from, QPointF(288, top + 189)) << row;
        EXPECT_EQ(definitionCaption.from, QPointF(2688, top + 189)) << row;
        for (const PrintOp* caption : {&wordCaption, &definitionCaption}) {
            // Captions print at 16 points and underlined, whatever sizes the run chose.
            EXPECT_EQ(caption->fontSize, 16);
            EXPECT_TRUE(caption->fontUnderline);
        }
        // (2256 - 2.8 x 22 x 5) / 2, and the point size taken as pixels above the row's middle
        EXPECT_EQ(word.from, QPointF(974, top + 740 - 22)) << row;
        EXPECT_EQ(word.fontSize, 22);
        EXPECT_FALSE(word.fontUnderline);
    }
    for (const PrintOp& text : texts) {
        EXPECT_TRUE(text.fontBold);
        EXPECT_EQ(text.fontName, "Liberation Serif");
    }

    const QList<PrintOp> boxes = ofKind(jobs()[0], PrintOp::Kind::Box);
    // Boxes come four per card, so index 4 is row 2's outer left outline and index 7 its inner
    // right one, 20 dots inside.
    EXPECT_EQ(boxes[4].from, QPointF(144, 1699));
    EXPECT_EQ(boxes[4].to, QPointF(2256, 3119));
    EXPECT_EQ(boxes[7].from, QPointF(2564, 1719));
    EXPECT_EQ(boxes[7].to, QPointF(4636, 3099));
    EXPECT_EQ(boxes[7].drawStyle, PrintDrawStyle::Solid);
}

TEST_F(CardSheetsTest, DefinitionLinesCentredOnTheRightHalfOneBelowTheOther)
{
    CardRun r = run(1);
    r.definitionSize = 22; // 16 characters a line
    // Wrapping at 16 characters breaks at spaces: "a bcdef ghijkl" and "mnop qrst uvwx" hold 14
    // each, and the third line stays empty.
    r.definitions = QStringList{"a bcdef ghijkl mnop qrst uvwx"};
    print(CardGame::FlashCards, r);
    ASSERT_EQ(jobs().size(), 1);
    const QList<PrintOp> texts = ofKind(jobs()[0], PrintOp::Kind::Text);
    ASSERT_EQ(texts.size(), 6);
    const PrintOp& l1 = texts[3];
    const PrintOp& l2 = texts[4];
    const PrintOp& l3 = texts[5];
    EXPECT_EQ(l1.text, "a bcdef ghijkl");
    EXPECT_EQ(l2.text, "mnop qrst uvwx");
    EXPECT_EQ(l3.text, "");
    // Each line is centred by its own length: 2256 − 2.8 × 22 × 14 = 1393.6, half of which is
    // 696.8 past the fold.
    EXPECT_DOUBLE_EQ(l1.from.x(), 2400 + (2256 - 2.8 * 22 * 14) / 2);
    EXPECT_DOUBLE_EQ(l2.from.x(), l1.from.x());
    EXPECT_DOUBLE_EQ(l3.from.x(), 2400 + 2256 / 2.0); // an empty line is printed all the same
    // The first line starts 40 % of the way down the row: 189 + 592 = 781.
    EXPECT_DOUBLE_EQ(l1.from.y(), 189 + 0.4 * 1480);
    const double lineHeight = l2.from.y() - l1.from.y();
    // Lines stand further apart than the point size in dots, 22 × 600 / 72 ≈ 183, and evenly so.
    EXPECT_GT(lineHeight, 22 * 600 / 72.0);
    EXPECT_DOUBLE_EQ(l3.from.y() - l2.from.y(), lineHeight);
    EXPECT_EQ(l1.fontSize, 22);
    EXPECT_FALSE(l1.fontUnderline);
}

TEST_F(CardSheetsTest, LargeDefinitionSizesPrintOneCharacterALine)
{
    // At 30 and 40 points a line holds one character and only three lines print, so "a cat" keeps
    // "a", "c", "a" and the run still counts as complete.
    for (const int size : {30, 40}) {
        recording->clear();
        CardRun r = run(1);
        r.definitionSize = size;
        r.definitions = QStringList{"a cat"};
        EXPECT_TRUE(print(CardGame::FlashCards, r).complete());
        ASSERT_EQ(jobs().size(), 1);
        EXPECT_EQ(textsOf(jobs()[0]).mid(3), QStringList({"a", "c", "a"})) << size;
    }
}

TEST_F(CardSheetsTest, WordsOnlyFlashCardsCarryTheGridInsteadOfADefinition)
{
    // Two words-only cards fill the first two rows of one sheet.
    print(CardGame::FlashCards, run(2, true));
    ASSERT_EQ(jobs().size(), 1);
    const PrintJob& job = jobs()[0];
    expectSheetFrame(job);
    expectRowLines(job, 2);
    // Without definitions neither the definition caption nor any definition line is printed.
    EXPECT_EQ(textsOf(job), QStringList({"Word:", "word1", "Word:", "word2"}));
    const QList<PrintOp> solid = linesOf(job, PrintDrawStyle::Solid);
    // Besides the fold, each card draws its 118 grid lines.
    ASSERT_EQ(solid.size(), 1 + 2 * GridLinesPerCard);
    EXPECT_EQ(solid[1].from, QPointF(2565, 229));
    // Row 2's grid starts 40 dots below its top of 1669, as row 1's does below 189.
    EXPECT_EQ(solid[1 + GridLinesPerCard].from, QPointF(2565, 1669 + 40));
}

TEST_F(CardSheetsTest, ConcentrationGivesAWordCardAndADefinitionCardPerWord)
{
    // Three words give six cards, each word's card followed by its definition card, on four rows
    // and then two.
    CardRun r = run(3);
    r.definitions[1] = QString(); // an empty definition still has its caption
    const CardPrintResult result = print(CardGame::Concentration, r);
    EXPECT_EQ(result.sheets, 2);
    EXPECT_TRUE(result.complete());
    ASSERT_EQ(jobs().size(), 2);
    for (const PrintJob& job : jobs())
        expectSheetFrame(job);
    expectRowLines(jobs()[0], 4);
    expectRowLines(jobs()[1], 2);
    // Every Concentration card, word or definition, gets a grid on its right half.
    EXPECT_EQ(linesOf(jobs()[0], PrintDrawStyle::Solid).size(), 1 + 4 * GridLinesPerCard);
    EXPECT_EQ(linesOf(jobs()[1], PrintDrawStyle::Solid).size(), 1 + 2 * GridLinesPerCard);
    EXPECT_EQ(textsOf(jobs()[0]), QStringList({"Word:", "word1", "Meaning:", "meaning 1", "", "", "Word:", "word2",
                                               "Meaning:", "", "", ""}));
    EXPECT_EQ(textsOf(jobs()[1]), QStringList({"Word:", "word3", "Meaning:", "meaning 3", "", ""}));

    // The definition card's text stands on the left half, like the word's.
    const QList<PrintOp> texts = ofKind(jobs()[1], PrintOp::Kind::Text);
    // Sheet two holds word 3's card in row 1 and its definition card in row 2, so texts[2] is that
    // card's caption at the left-half offset 288, not 2688.
    EXPECT_EQ(texts[2].from, QPointF(288, 1669 + 189));
    // "meaning 3" has 9 characters at 12 points: (2256 − 302.4) / 2 = 976.8, set 40 % down row 2.
    EXPECT_EQ(texts[3].from, QPointF((2256 - 2.8 * 12 * 9) / 2, 1669 + 0.4 * 1480));
}

TEST_F(CardSheetsTest, OneConcentrationWordFillsTheUpperHalfOfASheet)
{
    // One word still makes two cards, so only rows 1 and 2 are drawn.
    print(CardGame::Concentration, run(1));
    ASSERT_EQ(jobs().size(), 1);
    expectSheetFrame(jobs()[0]);
    expectRowLines(jobs()[0], 2);
    EXPECT_EQ(linesOf(jobs()[0], PrintDrawStyle::Solid).size(), 1 + 2 * GridLinesPerCard);
}

TEST_F(CardSheetsTest, AWideWordStartsLeftOfThePage)
{
    CardRun r = run(1);
    r.words = QStringList{"internationalisations"};
    // 21 characters at 40 points estimate 2352 dots, more than the 2256 of a half.
    r.wordSize = 40;
    print(CardGame::Concentration, r);
    ASSERT_EQ(jobs().size(), 1);
    const PrintOp word = ofKind(jobs()[0], PrintOp::Kind::Text)[1];
    EXPECT_EQ(word.text, "internationalisations");
    // The left edge is not held at zero: (2256 − 2352) / 2 = −48.
    EXPECT_DOUBLE_EQ(word.from.x(), (2256 - 2.8 * 40 * 21) / 2);
    EXPECT_LT(word.from.x(), 0);
}

TEST_F(CardSheetsTest, AFailedJobStopsTheRunAtItsSheet)
{
    // The first job is taken and the next fails; printing stops there, so sheet three is never
    // sent.
    recording->failAfter(1);
    const CardPrintResult result = print(CardGame::FlashCards, run(9));
    EXPECT_EQ(result.sheets, 3);
    EXPECT_EQ(result.sheetsPrinted, 1);
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(jobs().size(), 1);

    recording->clear();
    // With every job failing, nothing is recorded and no sheet counts as printed.
    recording->setFailing(true);
    EXPECT_EQ(print(CardGame::Concentration, run(2)).sheetsPrinted, 0);
    EXPECT_TRUE(jobs().isEmpty());
}
