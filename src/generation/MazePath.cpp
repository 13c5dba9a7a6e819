#include "generation/MazePath.h"

#include "generation/WordDraw.h"
#include "platform/Random.h"
#include "state/SharedState.h"

#include <algorithm>

namespace {

// Column and row change of directions 1 to 8: up, up and right, right, down and right, down,
// down and left, left, up and left. The odd ones are the orthogonal steps.
constexpr std::array<int, 9> kColumnStep{0, 0, +1, +1, +1, 0, -1, -1, -1};
constexpr std::array<int, 9> kRowStep{0, -1, -1, 0, +1, +1, +1, 0, -1};

int drawDirection(bool allowDiagonals)
{
    int direction = 0;
    do
        direction = Random::Index(8);
    while (!allowDiagonals && direction % 2 == 0);
    return direction;
}

bool onGrid(int column, int row)
{
    return column >= 1 && column <= MazePath::GridSize && row >= 1 && row <= MazePath::GridSize;
}

// Puts the character in a random empty neighbour of `current` and moves there; false when none of
// the tries finds one.
bool step(MazePath& path, MazeCell& current, QChar character, bool allowDiagonals)
{
    for (int tries = 0; tries < MazePath::TriesPerCharacter; ++tries) {
        const int direction = drawDirection(allowDiagonals);
        const int column = current.column + kColumnStep[direction];
        const int row = current.row + kRowStep[direction];
        if (onGrid(column, row) && path.cells[column][row].isNull()) {
            path.cells[column][row] = character;
            current = {column, row};
            path.largestColumn = std::max(path.largestColumn, column);
            path.largestRow = std::max(path.largestRow, row);
            return true;
        }
    }
    return false;
}

} // namespace

MazePath attemptMazePath(SharedState& state)
{
    MazePath path;
    state.MazeWordOrder.fill(0);
    const int count = state.WordCount;
    WordDraw::Start(state, count);

    MazeCell current;
    bool first = true;
    for (int w = 1; w <= count; ++w) {
        const int k = WordDraw::Next(state, count);
        state.MazeWordOrder[w] = int16_t(k);
        // Character by character, so that no capital turns into two characters.
        for (const QChar c : state.Words[k]) {
            const QChar capital = c.toUpper();
            if (first) {
                path.cells[1][1] = capital;
                first = false;
            } else if (!step(path, current, capital, state.MazeAllowDiagonals)) {
                return path;
            }
        }
    }
    path.end = current;
    path.laid = true;
    return path;
}

MazePath layMazePath(SharedState& state)
{
    MazePath path;
    for (int attempt = 1; attempt <= MazePath::MaxAttempts && !path.laid; ++attempt) {
        path = attemptMazePath(state);
        path.attempts = attempt;
    }
    return path;
}
