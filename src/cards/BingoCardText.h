#pragma once

#include <QStringList>

class RichTextBox;
struct BingoCard;

// A bingo card as fixed-pitch text for the word processor: 101 columns by 35 lines, cells 20
// characters wide and 6 lines high, the column letters on line 1.
namespace BingoCardText {

inline constexpr int Columns = 101;
inline constexpr int Lines = 35;
inline constexpr int CellWidth = 20;
inline constexpr int CellHeight = 6;

// The 35 lines, each 101 characters long, blanks where nothing stands.
QStringList lines(const BingoCard& card);

} // namespace BingoCardText

// Appends the card's lines at the end of the box in Courier New 8 pt, each followed by a line
// break, one insertion per line.
void AppendBingoCardText(RichTextBox& box, const BingoCard& card);
