#pragma once

#include <QChar>

#include <array>

struct SharedState;

// A cell of the maze grid; columns grow to the right and rows downwards, both 1 to 25.
struct MazeCell
{
    int column = 1;
    int row = 1;

    friend bool operator==(const MazeCell&, const MazeCell&) = default;
};

// The letter grid of a maze and how far its path went.
struct MazePath final
{
    static constexpr int GridSize = 25;
    static constexpr int MaxAttempts = 100;
    static constexpr int TriesPerCharacter = 20;

    // One character of the path per cell, a null QChar in an empty one; [column][row], used 1 to 25.
    std::array<std::array<QChar, GridSize + 1>, GridSize + 1> cells{};
    int largestColumn = 1;
    int largestRow = 1;
    // The cell of the path's last character.
    MazeCell end;
    bool laid = false;
    // How many attempts layMazePath made, the last one included.
    int attempts = 0;

    QChar at(int column, int row) const { return cells[column][row]; }
};

// One attempt at threading Words 1 to WordCount, drawn in a random order without repeats (left in
// MazeWordOrder), through an empty grid: the first character in (1, 1), each further one, blanks
// included, in a random empty neighbour of the one before, within TriesPerCharacter tries; diagonal
// steps only when MazeAllowDiagonals. The attempt ends, not laid, at the first character that finds
// no cell. Seeds the random generator from the clock first.
MazePath attemptMazePath(SharedState& state);

// Attempts until one lays the path, at most MaxAttempts; the result of the last one.
MazePath layMazePath(SharedState& state);
