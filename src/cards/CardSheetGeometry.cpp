/*
 * Computes every printer-pixel position on a card sheet from the printable width and height alone.
 * The constructor fixes the half-card width and the rounded row height, and everything else
 * derives from those two, the margin fraction and fixed pixel insets. Rows are numbered from 1, so
 * top(1) is the top margin and bottom(row) equals top(row + 1). Text is never measured; centring
 * uses a per-character estimate.
 */
#include "cards/CardSheetGeometry.h"

#include <cmath>

namespace {

constexpr double M = CardSheetGeometry::Margin;
constexpr double PixelsPerPointPerCharacter = 2.8;
constexpr double OuterInset = 30;
constexpr double InnerInset = 20;
constexpr double GridSpacing = 30;

// Halves go to the even integer. The product is snapped to a millionth first, so that a half
// such as 1480.5 counts as one even when binary fractions make it 1480.4999999.
int roundHalfEven(double value)
{
    // std::nearbyint follows the current rounding mode, which gives half-to-even only under the
    // default round-to-nearest mode. For example, 1480.5 becomes 1480 and 1481.5 becomes 1482.
    return int(std::nearbyint(std::round(value * 1e6) / 1e6));
}

} // namespace

CardSheetGeometry::CardSheetGeometry(double printableWidth, double printableHeight)
    : m_width(printableWidth)
    , m_height(printableHeight)
    , m_halfCard((1 - 2 * M) * printableWidth / 2)
    , m_rowHeight(roundHalfEven((1 - 2 * M) * printableHeight / RowsPerSheet))
{
}

double CardSheetGeometry::top(int row) const
{
    // With the example sizes, top(2) = 0.03 × 6400 + 1 × 1504 = 1696, and bottom(2) = 3200.
    return M * m_height + (row - 1) * m_rowHeight;
}

double CardSheetGeometry::bottom(int row) const
{
    return M * m_height + row * m_rowHeight;
}

QLineF CardSheetGeometry::centreLine() const
{
    return QLineF(m_width / 2, M * m_height, m_width / 2, (1 - M) * m_height);
}

QLineF CardSheetGeometry::topLine() const
{
    return QLineF(M * m_width, M * m_height, (1 - M) * m_width, M * m_height);
}

QLineF CardSheetGeometry::rowLine(int row) const
{
    return QLineF(M * m_width, bottom(row), (1 - M) * m_width, bottom(row));
}

std::array<QRectF, 4> CardSheetGeometry::cardFrame(int row) const
{
    const double t = top(row);
    const double b = bottom(row);
    const double margin = M * m_width;
    const double middle = m_width / 2;
    // The outer outline stands 30 pixels inside the row, the inner one 20 pixels further in.
    const auto outline = [&](double left, double right, double inset) {
        // Only the top and bottom are pulled in by the outer 30 pixels; sideways the outer outline
        // sits on the half's edge, and both directions take the extra inset.
        return QRectF(QPointF(left + inset, t + OuterInset + inset), QPointF(right - inset, b - OuterInset - inset));
    };
    // The left half runs from the margin to middle − margin and the right half from middle +
    // margin to width − margin, which leaves a gap of two margins around the fold.
    return {outline(margin, middle - margin, 0), outline(margin, middle - margin, InnerInset),
            outline(middle + margin, m_width - margin, 0), outline(middle + margin, m_width - margin, InnerInset)};
}

QList<QLineF> CardSheetGeometry::grid(int row) const
{
    const double t = top(row);
    const double b = bottom(row);
    const double left = m_width / 2 + M * m_width + InnerInset;
    const double right = m_width / 2 + m_halfCard - InnerInset;
    QList<QLineF> lines;
    // The vertical lines start 1 pixel in from left. With the example sizes the limit is 2256 −
    // 144 − 40 = 2072, which gives 70 lines, the last at k = 2071.
    for (double k = 1; k <= m_halfCard - M * m_width - 40; k += GridSpacing)
        lines.append(QLineF(left + k, t + 40, left + k, b - 40));
    // The horizontal lines start at t + 40. With a row height of 1504, k runs from 20 to 1460,
    // which gives 49 lines.
    for (double k = 20; k <= m_rowHeight - 40; k += GridSpacing)
        lines.append(QLineF(left, t + 20 + k, right, t + 20 + k));
    return lines;
}

double CardSheetGeometry::faceLeft(bool rightHalf) const
{
    return rightHalf ? m_width / 2 : 0;
}

QPointF CardSheetGeometry::caption(int row, bool rightHalf) const
{
    return QPointF(faceLeft(rightHalf) + 2 * M * m_width, top(row) + M * m_height);
}

double CardSheetGeometry::centredLeft(bool rightHalf, double points, int characters) const
{
    // Example: a 22 pt word of 4 characters is estimated at 2.8 × 22 × 4 = 246.4 pixels, so on the
    // left half it starts at (2256 − 246.4) / 2 = 1004.8.
    return faceLeft(rightHalf) + (m_halfCard - PixelsPerPointPerCharacter * points * characters) / 2;
}

double CardSheetGeometry::wordTop(int row, double points) const
{
    // The point size is subtracted as if it were pixels, which lifts the word roughly by its own
    // height above the row's middle.
    return top(row) + m_rowHeight / 2.0 - points;
}

double CardSheetGeometry::definitionTop(int row) const
{
    return top(row) + 0.4 * m_rowHeight;
}
