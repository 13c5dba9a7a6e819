/*
 * Draws one bingo card onto a printer page and ends the print job. All positions are fractions of
 * the page's scale width and height in pixels. The grid, the column letters and the cell texts are
 * drawn in that order, with the font size switched between the letters and the texts.
 */
#include "cards/BingoCardDrawing.h"

#include "cards/BingoCard.h"
#include "platform/printing/Printer.h"

#include <cmath>

namespace {

constexpr int GridLineWidth = 5;
constexpr int HeadingLineWidth = 20;
constexpr double LetterSize = 30;
constexpr double TextSize = 12;
// Texts are centred by their number of characters, not by their measured width.
constexpr double PixelsPerCharacter = 30;

void printAt(Printer& printer, double x, double y, const QString& text)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.Print(text);
}

} // namespace

bool PrintBingoCard(Printer& printer, const BingoCard& card)
{
    printer.setScaleMode(PrintScaleMode::Pixels);
    printer.setOrientation(PrintOrientation::Landscape);
    printer.setDrawStyle(PrintDrawStyle::Solid);
    printer.setFontName(Printer::startupFontName());
    printer.setFontBold(false);
    printer.setFontUnderline(false);

    const double sw = printer.ScaleWidth();
    const double sh = printer.ScaleHeight();
    const double left = 0.1 * sw;
    const double right = 0.9 * sw;
    const double top = 0.15 * sh;
    const double bottom = 0.9 * sh;
    // Column width is the grid's 0.8 of the width split five ways: for sw = 3000, left = 300 and
    // cw = 480.
    const double cw = (sw - 0.2 * sw) / BingoCard::Size;
    // Row height is rounded to whole pixels: for sh = 2000, rh = 300 and the fifth line lands on
    // 1800, the bottom.
    const int rh = int(std::lround(0.75 * sh / BingoCard::Size));

    printer.setDrawWidth(GridLineWidth);
    // Six vertical lines, i = 0 to 5, bound the five columns.
    for (int i = 0; i <= BingoCard::Size; ++i)
        printer.Line(left + i * cw, top, left + i * cw, bottom);
    printer.setDrawWidth(HeadingLineWidth);
    printer.Line(left, top, right, top);
    printer.setDrawWidth(GridLineWidth);
    // The horizontal lines start at i = 1 because the heavier top line is already drawn.
    for (int i = 1; i <= BingoCard::Size; ++i)
        printer.Line(left, top + i * rh, right, top + i * rh);

    printer.setFontSize(LetterSize);
    for (int k = 0; k < BingoCard::Size; ++k)
        printAt(printer, left + cw / 2 + k * cw, 0.07 * sh, BingoColumnLetters.mid(k, 1));

    printer.setFontSize(TextSize);
    for (int column = 1; column <= BingoCard::Size; ++column)
        for (int row = 1; row <= BingoCard::Size; ++row) {
            const QString& text = card.text(column, row);
            // The text starts at its cell's middle and moves left 30 pixels per character. With cw
            // = 480 and left = 300, a 4-character text in column 1 starts at 540 - 120 = 420; in
            // row 1, y = 300 - 150 + 300 = 450.
            printAt(printer, left - cw / 2 + column * cw - PixelsPerCharacter * text.size(),
                    top - rh / 2.0 + row * rh, text);
        }
    return printer.EndDoc();
}
