/*
 * Paints the maze picture in twips converted to screen pixels. The cell size is the designed
 * window size less its margins, divided over the 25-cell grid. drawMaze puts each cell at its
 * multiple of that size, which leaves column and row 0 free for "START!". fittedSize sizes the
 * window from the same cell size.
 */
#include "generation/MazeDrawing.h"

#include "generation/MazePath.h"
#include "platform/Random.h"
#include "platform/Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Twips the window keeps free beside and below the grid.
constexpr double kWidthMargin = 200;
constexpr double kHeightMargin = 275;
// The circle's centre from the cell's corner, and its radius.
constexpr double kCircleRight = 40;
constexpr double kCircleDown = 100;
constexpr double kRadius = 125;

constexpr double kLetterPoints = 9.75;
constexpr double kStartPoints = 8;

double pxX(double twips)
{
    return twips / Twips::perPixelX();
}

double pxY(double twips)
{
    return twips / Twips::perPixelY();
}

QFont mazeFont(double points)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Text with its top-left corner, not its baseline, at the position in twips.
void printAt(QPainter& painter, double left, double top, const QString& text)
{
    // Measured on the image, so the ascent follows the resolution set on it. drawText places the
    // baseline, which is why the ascent is added.
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(QPointF(pxX(left), pxY(top) + metrics.ascent()), text);
}

} // namespace

namespace MazeDrawing {

double cellWidth()
{
    return (FormWidth - kWidthMargin) / MazePath::GridSize;
}

double cellHeight()
{
    // For example, (8190 - 275) / 25 = 316.6 is rounded to 317 twips, while the width stays (10440
    // - 200) / 25 = 409.6.
    return std::round((FormHeight - kHeightMargin) / MazePath::GridSize);
}

QImage drawMaze(const MazePath& path, bool pathLettersOnly)
{
    Random::Randomize();
    QImage picture(Twips::toPxX(FormWidth), Twips::toPxY(FormHeight), QImage::Format_RGB32);
    // Points become pixels at the screen's resolution, as on the window.
    picture.setDotsPerMeterX(int(std::lround(1440 / Twips::perPixelX() / 0.0254)));
    picture.setDotsPerMeterY(int(std::lround(1440 / Twips::perPixelY() / 0.0254)));
    picture.fill(Qt::white);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setFont(mazeFont(kLetterPoints));
    const double cw = cellWidth();
    const double ch = cellHeight();
    for (int x = 1; x <= path.largestColumn; ++x) {
        for (int y = 1; y <= path.largestRow; ++y) {
            const QChar letter = path.at(x, y);
            const double left = cw * x;
            const double top = ch * y;
            if (!letter.isNull())
                printAt(painter, left, top, letter);
            else if (!pathLettersOnly)
                printAt(painter, left, top, QChar(64 + Random::Index(26)));
            // Set for every cell, so one disc's black fill never carries over to the circle round
            // a letter.
            painter.setBrush(pathLettersOnly && letter.isNull() ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            const QPointF centre(pxX(left + kCircleRight), pxY(top + kCircleDown));
            if (path.end == MazeCell{x, y})
                painter.drawRect(QRectF(centre - QPointF(pxX(kRadius), pxY(kRadius)),
                                        QSizeF(pxX(2 * kRadius), pxY(2 * kRadius))));
            else
                painter.drawEllipse(centre, pxX(kRadius), pxY(kRadius));
        }
    }
    painter.setFont(mazeFont(kStartPoints));
    printAt(painter, 0, 0, QStringLiteral("START!"));
    return picture;
}

QSize fittedSize(const MazePath& path)
{
    // For example, largestColumn 10 gives 11.5 × 409.6 = 4710.4 twips.
    return {Twips::toPxX((path.largestColumn + 1.5) * cellWidth()),
            Twips::toPxY((path.largestRow + 1.5) * cellHeight())};
}

} // namespace MazeDrawing
