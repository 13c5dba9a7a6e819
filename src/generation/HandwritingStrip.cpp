#include "generation/HandwritingStrip.h"

#include <QPainter>
#include <QPen>

namespace {

struct GuideLine
{
    double x1;
    double x2;
    double y;
    int width; // pixels
    Qt::PenStyle style;
};

constexpr GuideLine kLines[] = {
    {0, 9270, 135, 3, Qt::SolidLine},    // top
    {-30, 9240, 645, 1, Qt::DashLine},   // middle
    {60, 9240, 1185, 3, Qt::SolidLine},  // base
};

} // namespace

namespace HandwritingStrip {

QColor lineColor()
{
    return QColor(128, 128, 255);
}

QColor tracingColor()
{
    return QColor(224, 224, 224);
}

QFont tracingFont()
{
    QFont font(QStringLiteral("Primer Print"));
    font.setPointSizeF(80.25);
    // Regular whatever the control the strip stands in.
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void paintGuideLines(QPainter& painter, double twipsPerPixelX, double twipsPerPixelY)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const GuideLine& line : kLines) {
        QPen pen(lineColor(), line.width, line.style, Qt::FlatCap);
        painter.setPen(pen);
        const int y = qRound(line.y / twipsPerPixelY);
        painter.drawLine(qRound(line.x1 / twipsPerPixelX), y, qRound(line.x2 / twipsPerPixelX), y);
    }
    painter.restore();
}

} // namespace HandwritingStrip
