/*
 * Checks how maze paths are laid. layMazePath runs many times on several word lists while the
 * clock ticks once per read. Each result is checked against a separate search: every word appears
 * once in MazeWordOrder, each capitalised character has exactly one cell, the recorded bounds
 * match the filled cells, and distinct neighbouring cells spell the text from (1, 1) to path.end.
 * attemptMazePath is fed queued Random draws to pin down the twenty-try rule for a stuck
 * character. An over-long word list shows that every attempt fails.
 */
#include "generation/MazePath.h"

#include "platform/Random.h"
#include "state/SharedState.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Words are 1-based, matching how the state stores them.
void setWords(SharedState& state, const QStringList& words)
{
    state.WordCount = int16_t(words.size());
    for (int k = 1; k <= state.WordCount; ++k)
        state.Words[k] = words[k - 1];
}

// The characters the path must spell: the words in MazeWordOrder, each character made a capital.
QString pathText(const SharedState& state)
{
    QString text;
    for (int w = 1; w <= state.WordCount; ++w)
        for (const QChar c : state.Words[state.MazeWordOrder[w]])
            text += c.toUpper();
    return text;
}

bool isStep(MazeCell from, MazeCell to, bool allowDiagonals)
{
    // Rejects staying put and any jump of more than one cell. Without diagonals only a change of
    // exactly one column or one row is a step.
    const int dc = std::abs(to.column - from.column);
    const int dr = std::abs(to.row - from.row);
    if (dc > 1 || dr > 1 || dc + dr == 0)
        return false;
    return allowDiagonals || dc + dr == 1;
}

// Whether the grid holds `text` from character i on as a chain of distinct neighbouring cells
// starting at `at` and ending at the end cell.
bool threads(const MazePath& path, const QString& text, int i, MazeCell at, bool allowDiagonals,
             std::set<std::pair<int, int>>& used)
{
    // Depth-first search: the cell must hold character i, and the first call starts with i = 0 at
    // (1, 1).
    if (path.at(at.column, at.row) != text[i])
        return false;
    used.insert({at.column, at.row});
    // On the last character the chain counts only if it ends on the recorded end cell; otherwise
    // the search falls through and backtracks.
    if (i + 1 == text.size()) {
        if (at == path.end)
            return true;
    } else {
        for (int column = at.column - 1; column <= at.column + 1; ++column)
            for (int row = at.row - 1; row <= at.row + 1; ++row) {
                const MazeCell next{column, row};
                // Neighbours outside 1..GridSize on either axis cannot hold a path cell.
                if (column < 1 || row < 1 || column > MazePath::GridSize || row > MazePath::GridSize)
                    continue;
                if (!isStep(at, next, allowDiagonals) || used.count({column, row}))
                    continue;
                if (threads(path, text, i + 1, next, allowDiagonals, used))
                    return true;
            }
    }
    // Frees the cell on failure so another branch of the search can pass through it.
    used.erase({at.column, at.row});
    return false;
}

struct PathCase
{
    const char* name;
    QStringList words;
    bool allowDiagonals;
};

// The last case gives the path 150 characters.
const PathCase PathCases[] = {
    {"short words with diagonals", {"cat", "dog", "emu", "owl", "yak"}, true},
    {"short words without diagonals", {"cat", "dog", "emu", "owl", "yak"}, false},
    // A blank and a letter whose capital is two letters each take one cell.
    {"blanks and sharp s", {"ice age", "straße", "tree frog", "a", "zebra"}, true},
    {"blanks without diagonals", {"ice age", "straße", "tree frog", "a", "zebra"}, false},
    {"thirty five-letter words", {"apple", "bread", "chair", "dance", "eagle", "flame", "grape", "house",
                                  "igloo", "jelly", "koala", "lemon", "mango", "night", "ocean", "piano",
                                  "queen", "river", "snake", "tiger", "uncle", "voice", "whale", "xenon",
                                  "yacht", "zebra", "amber", "brick", "cloud", "daisy"},
     true},
};

} // namespace

class MazePathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Random::reset();
        // The clock returns 1, 2, 3 and so on, one more on each read, so successive runs get
        // different times.
        Random::setClock([this] { return ++m_clock; });
    }
    // Clears the clock so no later test calls a lambda that holds this fixture.
    void TearDown() override { Random::setClock(nullptr); }

    SharedState state;

private:
    int64_t m_clock = 0;
};

TEST_F(MazePathTest, ThePathIsOneChainFromTheCornerSpellingTheWordsInTheirOrder)
{
    for (const PathCase& c : PathCases) {
        SCOPED_TRACE(c.name);
        setWords(state, c.words);
        state.MazeAllowDiagonals = c.allowDiagonals;
        // Collects the orders seen over 40 runs; at least two must differ.
        std::set<QList<int>> orders;
        for (int run = 0; run < 40; ++run) {
            const MazePath path = layMazePath(state);
            ASSERT_TRUE(path.laid) << "run " << run;

            QList<int> order;
            for (int w = 1; w <= state.WordCount; ++w)
                order.append(state.MazeWordOrder[w]);
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            QList<int> expected;
            for (int k = 1; k <= state.WordCount; ++k)
                expected.append(k);
            ASSERT_EQ(sorted, expected) << "every word once on the path";
            orders.insert(order);

            const QString text = pathText(state);
            int filled = 0;
            int largestColumn = 0;
            int largestRow = 0;
            // Row 0 and column 0 are scanned too, so a character placed there fails the bounds
            // checks.
            for (int column = 0; column <= MazePath::GridSize; ++column)
                for (int row = 0; row <= MazePath::GridSize; ++row)
                    if (!path.at(column, row).isNull()) {
                        ASSERT_GE(column, 1);
                        ASSERT_GE(row, 1);
                        ++filled;
                        largestColumn = std::max(largestColumn, column);
                        largestRow = std::max(largestRow, row);
                    }
            ASSERT_EQ(filled, text.size()) << "one cell per character";
            EXPECT_EQ(path.largestColumn, largestColumn);
            EXPECT_EQ(path.largestRow, largestRow);

            // A fresh `used` set for each run, because threads leaves cells marked when it
            // succeeds.
            std::set<std::pair<int, int>> used;
            ASSERT_TRUE(threads(path, text, 0, {1, 1}, c.allowDiagonals, used))
                << "no chain spelling " << text.toStdString();
        }
        EXPECT_GT(orders.size(), 1u) << "the words come in a random order";
    }
}

TEST_F(MazePathTest, ACharacterWithNoEmptyNeighbourInTwentyTriesEndsTheAttempt)
{
    // Index(8) of (d - 0.5) / 8 is direction d.
    auto direction = [](int d) { return (d - 0.5) / 8; };
    // Queued last; reading it back afterwards shows that no extra draw was taken.
    constexpr double sentinel = 0.987;
    struct Case
    {
        const char* name;
        bool allowDiagonals;
        QList<double> directions;
        bool laid;
        MazeCell second; // where "B" lands when laid
    };
    // Nineteen failed tries leave the twentieth to decide.
    const QList<double> nineteenUps(19, direction(1));
    // Direction 1 goes off the grid from (1, 1). Direction 3 reaches (2, 1), 4 reaches (2, 2) and
    // 5 reaches (1, 2). Without diagonals, direction 4 costs a draw but not a try, so direction 5
    // still lands as the twentieth try.
    const Case cases[] = {
        {"twenty tries off the grid", true, QList<double>(20, direction(1)), false, {}},
        {"the twentieth try finds a cell", true, nineteenUps + QList<double>{direction(3)}, true, {2, 1}},
        {"a diagonal is drawn again without counting as a try", false,
         nineteenUps + QList<double>{direction(4), direction(5)}, true, {1, 2}},
        {"a diagonal step is taken when allowed", true, {direction(4)}, true, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random::reset();
        setWords(state, {"ab"});
        state.MazeAllowDiagonals = c.allowDiagonals;
        Random::queueDraws({0.0}); // the one word
        for (double d : c.directions)
            Random::queueDraws({d});
        Random::queueDraws({sentinel});

        // A single attempt, so the twenty-try limit ends it at once without another attempt.
        const MazePath path = attemptMazePath(state);
        EXPECT_EQ(path.laid, c.laid);
        EXPECT_EQ(path.at(1, 1), QChar('A'));
        if (c.laid) {
            EXPECT_EQ(path.at(c.second.column, c.second.row), QChar('B'));
            EXPECT_EQ(path.end, c.second);
        }
        EXPECT_EQ(Random::Rnd(), sentinel) << "draws taken beyond the ones queued";
    }
}

// 126 + 4 × 125 = 626 characters.
TEST_F(MazePathTest, MoreCharactersThanCellsFailEveryAttempt)
{
    // 626 characters for 625 cells.
    setWords(state, {QString(126, 'a'), QString(125, 'b'), QString(125, 'c'), QString(125, 'd'), QString(125, 'e')});
    const MazePath path = layMazePath(state);
    EXPECT_FALSE(path.laid);
    // All MaxAttempts attempts are used up before the path is given up.
    EXPECT_EQ(path.attempts, MazePath::MaxAttempts);
}
