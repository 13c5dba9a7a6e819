#include "cards/BingoCardText.h"

#include "cards/BingoCard.h"
#include "platform/richtext/RichTextBox.h"

#include <cmath>

namespace BingoCardText {

namespace {

// The grid's top and bottom lines; the bars stand on the lines from below the top one to the bottom.
constexpr int GridTop = 2;
constexpr int GridBottom = GridTop + BingoCard::Size * CellHeight;

// Writes the text into the line from the 1-based column on; what would fall outside the line is dropped.
void put(QStringList& grid, int line, int column, const QString& text)
{
    QString& target = grid[line - 1];
    for (int i = 0; i < text.size(); ++i) {
        const int at = column - 1 + i;
        if (at >= 0 && at < Columns)
            target[at] = text[i];
    }
}

} // namespace

QStringList lines(const BingoCard& card)
{
    QStringList grid(Lines, QString(Columns, QLatin1Char(' ')));
    for (int k = 0; k < BingoCard::Size; ++k)
        put(grid, 1, CellWidth / 2 + k * CellWidth, BingoColumnLetters.mid(k, 1));
    for (int line = GridTop + 1; line <= GridBottom; ++line)
        for (int bar = 1; bar <= Columns; bar += CellWidth)
            put(grid, line, bar, QStringLiteral("|"));
    for (int line = GridTop; line <= GridBottom; line += CellHeight)
        grid[line - 1].fill(QLatin1Char('-'));

    for (int column = 1; column <= BingoCard::Size; ++column) {
        const int middle = CellWidth / 2 + CellWidth * (column - 1);
        for (int row = 1; row <= BingoCard::Size; ++row) {
            const QString& text = card.text(column, row);
            const int start = int(std::floor(middle - text.size() / 2.0));
            put(grid, CellHeight * row - 1, start + 1, text);
        }
    }
    return grid;
}

} // namespace BingoCardText

void AppendBingoCardText(RichTextBox& box, const BingoCard& card)
{
    box.moveToEnd();
    for (const QString& line : BingoCardText::lines(card)) {
        box.setSelFontName(QStringLiteral("Courier New"));
        box.setSelFontSize(8);
        box.setSelText(line + QLatin1Char('\n'));
    }
}
