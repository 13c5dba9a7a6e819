#pragma once

class Printer;
struct BingoCard;

// Draws the card on a landscape page in printer pixels, as fractions of the printable width and
// height: the grid from 0.1 to 0.9 of the width and 0.15 to 0.9 of the height under a heavy
// heading line, the column letters above it in 30 pt and the texts in 12 pt, each about the
// middle of its cell. The face is the printer's start-up one, not bold, so no font set for an
// earlier job carries over. Ends the job; false when it could not be printed.
bool PrintBingoCard(Printer& printer, const BingoCard& card);
