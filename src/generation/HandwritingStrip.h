#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>

class QPainter;

// The strip of handwriting guide lines that pupils write on, as the strip window and the
// options screen's preview both draw it. Lengths are twips from the strip's top-left corner.
namespace HandwritingStrip {

constexpr QSizeF Size{9405, 1785};
// Where the tracing word's top-left corner stands; it is never centred.
constexpr QPointF TracingWordAt{30, 60};
// The tracing word stands on the base line, whatever the metrics of the face that stands in for
// "Primer Print".
constexpr double TracingBaseline = 1185;

QColor lineColor();
QColor tracingColor();
// "Primer Print" 80.25 pt, regular.
QFont tracingFont();

// The top and base lines (3 pixels, solid) and the dashed middle line, at the given scale.
void paintGuideLines(QPainter& painter, double twipsPerPixelX, double twipsPerPixelY);

} // namespace HandwritingStrip
