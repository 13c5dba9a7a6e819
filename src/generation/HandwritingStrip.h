#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

class QPainter;
class QString;

// The strip of handwriting guide lines that pupils write on, as the strip window and the
// options screen's preview both draw it. Lengths are twips from the strip's top-left corner.
namespace HandwritingStrip {

constexpr QSizeF Size{9405, 1785};
// Where the tracing word's top-left corner stands; it is never centred.
constexpr QPointF TracingWordAt{30, 60};

QColor lineColor();
QColor tracingColor();
// "Primer Print" 80.25 pt, regular.
QFont tracingFont();

// The top and base lines (3 pixels, solid) and the dashed middle line, at the given scale.
void paintGuideLines(QPainter& painter, double twipsPerPixelX, double twipsPerPixelY);

// The outline of the tracing word in the font, in pixels from the strip's top-left corner at the
// given scale: from the strip's left end, its letters standing on the base line, the small letters
// up to the dashed middle line, capitals and ascenders up to the top line. A face whose small
// letters are taller than a school print face's has their ascenders stretched to the top line,
// so the letters fit the lines whatever face stands in for "Primer Print"; a capital keeps its
// shape, and so do dots and accents. It fills with the winding rule: overlapping strokes are solid.
QPainterPath tracingWordOutline(const QString& word, const QFont& font, double twipsPerPixelX,
                                double twipsPerPixelY);

} // namespace HandwritingStrip
