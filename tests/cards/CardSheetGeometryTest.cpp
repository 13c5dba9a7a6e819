/*
 * Checks the dot positions CardSheetGeometry gives for a sheet of four card rows on a letter
 * page's printable area of 4800 by 6300 dots. Row heights, row tops, the fold and the dashed
 * lines, the two-outline card frames, the right-half grid and the estimated text positions are
 * each compared with exact numbers, so any change to a margin or to rounding shows here.
 */
#include "cards/CardSheetGeometry.h"

#include <gtest/gtest.h>

namespace {

// The printable area of a letter page at 600 dots per inch.
const CardSheetGeometry Letter(4800, 6300);

} // namespace

TEST(CardSheetGeometry, RowHeightRoundsHalvesToEven)
{
    // The first three heights land on exact halves of 0.235 × height: 6300 gives 1480.5, kept at
    // the even 1480, and 6500 gives 1527.5, raised to the even 1528; 6601 and 6606 round plainly.
    const std::pair<double, int> cases[] = {{6300, 1480}, {6500, 1528}, {6100, 1434}, {6601, 1551}, {6606, 1552}};
    for (const auto& [height, rowHeight] : cases)
        EXPECT_EQ(CardSheetGeometry(4800, height).rowHeight(), rowHeight) << "height " << height;
    // 2256 is the half width 2400 less the 144-dot side margin.
    EXPECT_DOUBLE_EQ(Letter.halfCard(), 2256);
}

TEST(CardSheetGeometry, RowsAndSheetLines)
{
    // Rows start 189 dots down and follow each other 1480 apart, so the fourth ends at 6109, just
    // above the fold's end at 6111.
    const double tops[] = {189, 1669, 3149, 4629};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_DOUBLE_EQ(Letter.top(row), tops[row - 1]) << row;
        EXPECT_DOUBLE_EQ(Letter.bottom(row), tops[row - 1] + 1480) << row;
        EXPECT_EQ(Letter.rowLine(row), QLineF(144, tops[row - 1] + 1480, 4656, tops[row - 1] + 1480)) << row;
    }
    EXPECT_EQ(Letter.centreLine(), QLineF(2400, 189, 2400, 6111));
    EXPECT_EQ(Letter.topLine(), QLineF(144, 189, 4656, 189));
}

TEST(CardSheetGeometry, CardFrameOfTwoOutlinesPerHalf)
{
    // Each inner outline sits 20 dots inside its outer one, which stands 30 dots inside row 2's
    // top of 1669 and bottom of 3149; the right half starts 144 dots past the fold at 2400.
    const std::array<QRectF, 4> expected = {QRectF(QPointF(144, 1699), QPointF(2256, 3119)),
                                            QRectF(QPointF(164, 1719), QPointF(2236, 3099)),
                                            QRectF(QPointF(2544, 1699), QPointF(4656, 3119)),
                                            QRectF(QPointF(2564, 1719), QPointF(4636, 3099))};
    EXPECT_EQ(Letter.cardFrame(2), expected);
}

TEST(CardSheetGeometry, GridLinesThirtyPixelsApartOnTheRightHalf)
{
    const QList<QLineF> grid = Letter.grid(1);
    QList<QLineF> vertical;
    QList<QLineF> horizontal;
    for (const QLineF& line : grid)
        (line.x1() == line.x2() ? vertical : horizontal).append(line);
    // Row 1's grid has 70 vertical lines from x 2565 to 4635 and 48 horizontal ones from y 229 to
    // 1639, each 30 dots from the last.
    ASSERT_EQ(vertical.size(), 70);
    ASSERT_EQ(horizontal.size(), 48);
    EXPECT_EQ(grid.first(), QLineF(2565, 229, 2565, 1629));
    EXPECT_EQ(vertical.last(), QLineF(4635, 229, 4635, 1629));
    EXPECT_EQ(horizontal.first(), QLineF(2564, 229, 4636, 229));
    EXPECT_EQ(horizontal.last(), QLineF(2564, 1639, 4636, 1639));
    for (qsizetype i = 1; i < vertical.size(); ++i)
        EXPECT_DOUBLE_EQ(vertical[i].x1() - vertical[i - 1].x1(), 30);
    for (qsizetype i = 1; i < horizontal.size(); ++i)
        EXPECT_DOUBLE_EQ(horizontal[i].y1() - horizontal[i - 1].y1(), 30);
    // A lower row has the same grid, moved down by its top.
    EXPECT_EQ(Letter.grid(4).first(), QLineF(2565, 4669, 2565, 6069));
}

TEST(CardSheetGeometry, TextPositionsByTheEstimate)
{
    // Captions stand 288 dots in from their half's left edge and 189 below the row top, so row 3
    // on the right gives 3149 + 189 = 3338.
    EXPECT_EQ(Letter.caption(1, false), QPointF(288, 378));
    EXPECT_EQ(Letter.caption(3, true), QPointF(2688, 3338));
    struct Case
    {
        bool rightHalf;
        double points;
        int characters;
        double left;
    };
    const Case cases[] = {
        {false, 30, 4, 960},     // (2256 - 2.8 x 30 x 4) / 2
        {true, 12, 10, 3360},    // 2400 + (2256 - 2.8 x 12 x 10) / 2
        {false, 40, 0, 1128},
        {false, 40, 25, -272},   // wider than its half: it starts left of the page
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Letter.centredLeft(c.rightHalf, c.points, c.characters), c.left)
            << c.points << " pt, " << c.characters << " characters";
    // A word's top is its row's middle less its point size: 189 + 740 − 30 = 899; a definition
    // starts 40 % down the row, 189 + 592 = 781.
    EXPECT_DOUBLE_EQ(Letter.wordTop(1, 30), 899);
    EXPECT_DOUBLE_EQ(Letter.wordTop(2, 22), 2387);
    EXPECT_DOUBLE_EQ(Letter.definitionTop(1), 781);
}
