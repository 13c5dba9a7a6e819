/*
 * Checks MazeDrawing against a small path laid by hand. It covers the cell size in twips, the
 * fitted window and picture sizes, and what each cell's circle shows once drawn. The helpers find
 * a cell's circle centre from the cell size plus 40 twips across and 100 down, convert it to
 * pixels with Twips' scale, and sample dark pixels around that point. Every expectation assumes 15
 * twips a pixel, which the first test asserts.
 */
#include "generation/MazeDrawing.h"

#include "generation/MazePath.h"
#include "platform/Twips.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// "AB DEFGHI": along the first row to column 6, then down to row 4, where it ends; the blank of
// an entry like "ab de" holds the third cell.
MazePath cornerPath()
{
    // Cells are indexed [column][row]. The first six characters fill columns 1 to 6 of row 1, and
    // the last three fill rows 2 to 4 of column 6.
    MazePath path;
    const QString text = QStringLiteral("AB DEFGHI");
    for (int i = 0; i < 6; ++i)
        path.cells[1 + i][1] = text[i];
    for (int i = 6; i < 9; ++i)
        path.cells[6][i - 4] = text[i];
    // The bounds, the end cell and `laid` are set by hand to agree with the cells placed above, as
    // a laid path would have them.
    path.largestColumn = 6;
    path.largestRow = 4;
    path.end = {6, 4};
    path.laid = true;
    return path;
}

bool dark(const QImage& picture, int x, int y)
{
    // A pixel counts as ink when its grey level is below the midpoint, 128.
    return qGray(picture.pixel(x, y)) < 128;
}

// The share of dark pixels within `radius` pixels of the cell's circle centre.
double inkInCircle(const QImage& picture, int column, int row, double radius)
{
    // For column 1 and row 1 the centre is (409.6 + 40) / 15 ≈ 29.97 pixels across and (317 + 100)
    // / 15 = 27.8 pixels down.
    const double cx = (MazeDrawing::cellWidth() * column + 40) / Twips::perPixelX();
    const double cy = (MazeDrawing::cellHeight() * row + 100) / Twips::perPixelY();
    int inside = 0;
    int inked = 0;
    // Scans the square that bounds the circle and counts only pixels within `radius` of the
    // centre.
    for (int x = int(cx - radius); x <= int(cx + radius) + 1; ++x)
        for (int y = int(cy - radius); y <= int(cy + radius) + 1; ++y)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) {
                ++inside;
                inked += dark(picture, x, y) ? 1 : 0;
            }
    return double(inked) / inside;
}

// Whether the top-left corner of the square round a cell (where a circle leaves white) is inked.
bool squareCorner(const QImage& picture, int column, int row)
{
    // The corner point is 125 twips left of and above the circle centre, rounded to the nearest
    // pixel. The 3 by 3 block around it allows for that rounding.
    const int x = int((MazeDrawing::cellWidth() * column + 40 - 125) / Twips::perPixelX() + 0.5);
    const int y = int((MazeDrawing::cellHeight() * row + 100 - 125) / Twips::perPixelY() + 0.5);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dark(picture, x + dx, y + dy))
                return true;
    return false;
}

// 5 pixels is 75 twips at 15 twips a pixel.
constexpr double kInner = 5; // pixels: well inside the 125-twip circle

} // namespace

TEST(MazeDrawing, CellsAndTheFittedWindowFollowTheDesignSize)
{
    ASSERT_EQ(Twips::perPixelX(), 15);
    EXPECT_DOUBLE_EQ(MazeDrawing::cellWidth(), 409.6);
    EXPECT_EQ(MazeDrawing::cellHeight(), 317);
    // 7.5 cells of 409.6 twips and 5.5 of 317, at 15 twips a pixel.
    EXPECT_EQ(MazeDrawing::fittedSize(cornerPath()), QSize(205, 116));
    const QImage picture = MazeDrawing::drawMaze(cornerPath(), true);
    EXPECT_EQ(picture.size(), QSize(696, 546));
}

TEST(MazeDrawing, EmptyCellsAreDiscsOrRandomCapitals)
{
    for (const bool pathLettersOnly : {true, false}) {
        SCOPED_TRACE(pathLettersOnly ? "path letters only" : "every cell a letter");
        const MazePath path = cornerPath();
        const QImage picture = MazeDrawing::drawMaze(path, pathLettersOnly);
        for (int column = 1; column <= 7; ++column)
            for (int row = 1; row <= 5; ++row) {
                SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row);
                const double ink = inkInCircle(picture, column, row, kInner);
                // Column 7 and row 5 lie one past the path's largest column (6) and largest row
                // (4).
                if (column == 7 || row == 5)
                    EXPECT_EQ(ink, 0) << "nothing beyond the path's rectangle";
                else if (path.at(column, row).isNull() && pathLettersOnly)
                    EXPECT_GT(ink, 0.95) << "a black disc";
                else if (path.at(column, row) == QLatin1Char(' '))
                    EXPECT_EQ(ink, 0) << "the path's blank is an empty circle";
                else
                    EXPECT_TRUE(ink > 0.05 && ink < 0.7) << "a letter in a white circle, ink " << ink;
            }
    }
}

// Cells 1 to 6 by 1 to 4 are the path's whole rectangle; only (6, 4), the end, should show a
// square corner.
TEST(MazeDrawing, OnlyTheEndCellHasASquare)
{
    const QImage picture = MazeDrawing::drawMaze(cornerPath(), false);
    for (int column = 1; column <= 6; ++column)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(squareCorner(picture, column, row), column == 6 && row == 4)
                << "cell " << column << ", " << row;
}

// Some text is expected to ink more than 20 pixels of the picture's top-left 40 by 12 corner.
TEST(MazeDrawing, StartStandsInTheTopLeftCorner)
{
    const QImage picture = MazeDrawing::drawMaze(cornerPath(), true);
    int inked = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 12; ++y)
            inked += dark(picture, x, y) ? 1 : 0;
    EXPECT_GT(inked, 20);
}
