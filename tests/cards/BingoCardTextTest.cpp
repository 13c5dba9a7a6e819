/*
 * Tests BingoCardText: a card as 35 text lines of 101 characters, with the BINGO letters above a
 * ruled grid of 20-character cells. Cell texts are centred in their cells, and the appended lines
 * are set in Courier New 8 point after any existing text in a RichTextBox.
 */
#include "cards/BingoCardText.h"

#include "cards/BingoCard.h"
#include "platform/richtext/RichTextBox.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

BingoCard cardOf(const QString& text)
{
    BingoCard card;
    // Every cell holds the same text except the centre, which holds FreeSpace.
    card.cells.fill(text);
    card.text(3, 3) = FreeSpace;
    return card;
}

// The characters of the 1-based line from the 1-based column `first` to `last`.
QString span(const QStringList& lines, int line, int first, int last)
{
    // Converts a 1-based, inclusive column range into the start and length that mid expects.
    return lines[line - 1].mid(first - 1, last - first + 1);
}

TEST(BingoCardText, IsAGridOf101ColumnsBy35LinesWithTheLettersOverTheCells)
{
    const QStringList lines = BingoCardText::lines(cardOf(QString()));
    ASSERT_EQ(lines.size(), 35);
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), 101);

    QString heading(101, QLatin1Char(' '));
    // Letters at 0-based 9, 29, 49, 69 and 89: column 10 of each 20-character cell.
    heading[9] = 'B';
    heading[29] = 'I';
    heading[49] = 'N';
    heading[69] = 'G';
    heading[89] = 'O';
    EXPECT_EQ(lines[0], heading);

    for (int line = 2; line <= 35; ++line) {
        const bool rule = line <= 32 && (line - 2) % 6 == 0;
        const bool bars = line >= 3 && line <= 32 && !rule;
        for (int column = 1; column <= 101; ++column) {
            const QChar expected = rule ? QLatin1Char('-')
                                   : bars && (column - 1) % 20 == 0 ? QLatin1Char('|')
                                                                     : QLatin1Char(' ');
            if (lines[line - 1][column - 1] == expected)
                continue;
            if (!(line == 17 && column >= 45 && column <= 56)) // the free space
                ADD_FAILURE() << "line " << line << " column " << column;
        }
    }
}

struct PlacedText
{
    int column;
    int row;
    const char* text;
    int line;
    int firstColumn;
};

void PrintTo(const PlacedText& placed, std::ostream* os)
{
    *os << '"' << placed.text << "\" in column " << placed.column << ", row " << placed.row;
}

class BingoCardTextPlacement : public ::testing::TestWithParam<PlacedText>
{
};

TEST_P(BingoCardTextPlacement, StandsAboutTheMiddleOfItsCell)
{
    const PlacedText& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    BingoCard card = cardOf(QStringLiteral("x"));
    card.text(c.column, c.row) = text;
    const QStringList lines = BingoCardText::lines(card);
    const int last = c.firstColumn + int(text.size()) - 1;
    EXPECT_EQ(span(lines, c.line, c.firstColumn, last), text);
    // Nothing else of the cell is written over.
    const int cellLeft = 20 * (c.column - 1) + 1;
    EXPECT_EQ(span(lines, c.line, cellLeft, cellLeft).front(), QLatin1Char('|'));
    EXPECT_EQ(span(lines, c.line, cellLeft + 1, c.firstColumn - 1).trimmed(), QString());
    EXPECT_EQ(span(lines, c.line, last + 1, cellLeft + 19).trimmed(), QString());
    EXPECT_EQ(span(lines, c.line, cellLeft + 20, cellLeft + 20).front(), QLatin1Char('|'));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, BingoCardTextPlacement,
    ::testing::Values(PlacedText{1, 1, "abcdefghijklmnopqr", 5, 2}, // 18 characters: columns 2 to 19
                      PlacedText{3, 3, "<Free Space>", 17, 45},
                      PlacedText{5, 5, "cat", 29, 89},
                      PlacedText{2, 4, "ab", 23, 30},
                      PlacedText{4, 2, "éèà", 11, 69}));

TEST(BingoCardText, AppendsTheLinesInCourierNewEightPoint)
{
    RichTextBox box;
    // Bold 12-point Times text is already in the box, so the appended lines must set their own
    // font rather than carry this one on.
    box.setSelFontName(QStringLiteral("Times New Roman"));
    box.setSelFontSize(12);
    box.setSelBold(true);
    box.setSelText(QStringLiteral("Call sheet\n"));
    const BingoCard card = cardOf(QStringLiteral("cat"));
    AppendBingoCardText(box, card);

    EXPECT_EQ(box.Text(), QStringLiteral("Call sheet\n") + BingoCardText::lines(card).join('\n') + '\n');
    int lines = 0;
    // Counts blocks from the second one, the first card line, up to the first empty block, and
    // checks each fragment's font.
    for (QTextBlock block = box.document()->findBlockByNumber(1); block.isValid() && block.length() > 1;
         block = block.next(), ++lines)
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            EXPECT_EQ(it.fragment().charFormat().fontFamilies().toStringList(), QStringList("Courier New"));
            EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 8);
        }
    EXPECT_EQ(lines, 35);
}

} // namespace
