#pragma once

#include <QString>

#include <array>

struct SharedState;

// One 5 x 5 bingo card: texts by column (1 to 5, the columns B, I, N, G, O) and row (1 to 5).
struct BingoCard
{
    static constexpr int Size = 5;
    static constexpr int Centre = 3;

    const QString& text(int column, int row) const { return cells[(column - 1) * Size + row - 1]; }
    QString& text(int column, int row) { return cells[(column - 1) * Size + row - 1]; }

    std::array<QString, Size * Size> cells;
};

inline const QString FreeSpace = QStringLiteral("<Free Space>");
inline const QString BingoColumnLetters = QStringLiteral("BINGO");

// A list of this many words or more fills each card with different entries of the list; a
// smaller one fills each column on its own, and its call sheet names the columns.
inline constexpr int LargeBingoList = 24;
inline bool isLargeBingoList(int wordCount) { return wordCount >= LargeBingoList; }

// Fills a card from words 1 to WordCount, continuing the program's random sequence without
// reseeding it. A large list gives 24 different entries around the free space (through
// WordFlags); a small list draws each cell on its own, and no text stands twice in a column
// unless the column already holds every text the list has.
BingoCard FillBingoCard(SharedState& state);
