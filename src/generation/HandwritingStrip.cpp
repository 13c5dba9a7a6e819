#include "generation/HandwritingStrip.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

struct GuideLine
{
    double x1;
    double x2;
    double y;
    int width; // pixels, odd
    Qt::PenStyle style;
};

constexpr GuideLine kTopLine{0, 9270, 135, 3, Qt::SolidLine};
constexpr GuideLine kMiddleLine{-30, 9240, 645, 1, Qt::DashLine};
constexpr GuideLine kBaseLine{60, 9240, 1185, 3, Qt::SolidLine};
constexpr GuideLine kLines[] = {kTopLine, kMiddleLine, kBaseLine};
// Pixel rows at the strip's top edge that no letter reaches, so none is cut off there.
constexpr double kStripMargin = 1;

int row(const GuideLine& line, double twipsPerPixelY)
{
    return qRound(line.y / twipsPerPixelY);
}

// A line drawn without antialiasing fills the rows from width / 2 above its row to width / 2
// below it; these are the edges of that band.
double upperEdge(const GuideLine& line, double twipsPerPixelY)
{
    return row(line, twipsPerPixelY) - (line.width - 1) / 2;
}

double lowerEdge(const GuideLine& line, double twipsPerPixelY)
{
    return row(line, twipsPerPixelY) + (line.width + 1) / 2;
}

// How far the letter's outline rises above the base line, in the font's pixels.
double heightOf(const QFont& font, QChar letter)
{
    QPainterPath path;
    path.addText(0, 0, font, QString(letter));
    return -path.boundingRect().top();
}

// Heights above the base line in the font's pixels to rows of the strip, for small letters: the
// small letters' height goes to the middle line, and everything below it at one scale; from there
// the ascenders' height goes to the top line; what rises higher keeps the first scale.
class SmallLetterRows
{
public:
    SmallLetterRows(double baseRow, double middleRow, double topRow, double smallHeight, double ascenderHeight)
        : m_baseRow(baseRow)
        , m_middleRow(middleRow)
        , m_topRow(topRow)
        , m_smallHeight(smallHeight)
        , m_ascenderHeight(std::max(ascenderHeight, smallHeight + 1))
        , m_scale((baseRow - middleRow) / smallHeight)
        , m_ascenderScale((middleRow - topRow) / (m_ascenderHeight - smallHeight))
    {
    }

    double scale() const { return m_scale; }
    double smallHeight() const { return m_smallHeight; }

    double rowOf(double height) const
    {
        if (height <= m_smallHeight)
            return m_baseRow - height * m_scale;
        if (height <= m_ascenderHeight)
            return m_middleRow - (height - m_smallHeight) * m_ascenderScale;
        return m_topRow - (height - m_ascenderHeight) * m_scale;
    }

private:
    double m_baseRow;
    double m_middleRow;
    double m_topRow;
    double m_smallHeight;
    double m_ascenderHeight;
    double m_scale;
    double m_ascenderScale;
};

// The elements of one closed outline of a letter, and how far it reaches above the base line.
struct Contour
{
    int first;
    int last;
    double lowest;
    double highest;
};

QList<Contour> contoursOf(const QPainterPath& letter)
{
    QList<Contour> contours;
    for (int i = 0; i < letter.elementCount(); ++i) {
        const QPainterPath::Element e = letter.elementAt(i);
        if (e.isMoveTo() || contours.isEmpty())
            contours.append({i, i, -e.y, -e.y});
        Contour& contour = contours.last();
        contour.last = i;
        contour.lowest = std::min(contour.lowest, -e.y);
        contour.highest = std::max(contour.highest, -e.y);
    }
    return contours;
}

// A small letter follows the lines: its strokes that rise above the small letters are stretched
// up to the top line. A part standing wholly above them (a dot, an accent) keeps its shape and
// moves to where the stretch puts its middle.
void placeSmallLetter(QPainterPath& letter, const SmallLetterRows& rows, double left, double across)
{
    for (const Contour& contour : contoursOf(letter)) {
        const bool mark = contour.lowest >= rows.smallHeight();
        const double middle = (contour.lowest + contour.highest) / 2;
        for (int i = contour.first; i <= contour.last; ++i) {
            const QPainterPath::Element e = letter.elementAt(i);
            const double height = -e.y;
            const double row = mark ? rows.rowOf(middle) - (height - middle) * rows.scale() : rows.rowOf(height);
            letter.setElementPositionAt(i, left + e.x * across, row);
        }
    }
}

// A capital, a digit or a letter of a script without small letters is one shape, scaled as a whole
// from the base line: up to the top line, or smaller where it would rise out of the strip (a
// capital with an accent).
double placeCapital(QPainterPath& letter, double baseRow, double topRow, double capitalHeight, double left,
                    double aspect)
{
    const double highest = std::max(-letter.boundingRect().top(), 1.0);
    const double scale = std::min((baseRow - topRow) / capitalHeight, (baseRow - kStripMargin) / highest);
    for (int i = 0; i < letter.elementCount(); ++i) {
        const QPainterPath::Element e = letter.elementAt(i);
        letter.setElementPositionAt(i, left + e.x * scale * aspect, baseRow + e.y * scale);
    }
    return scale;
}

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
        const int y = row(line, twipsPerPixelY);
        painter.drawLine(qRound(line.x1 / twipsPerPixelX), y, qRound(line.x2 / twipsPerPixelX), y);
    }
    painter.restore();
}

QPainterPath tracingWordOutline(const QString& word, const QFont& font, double twipsPerPixelX,
                                double twipsPerPixelY)
{
    // The letters stand between the lines, touching them: on the base line's upper edge, up to
    // the lower edges of the middle and top lines.
    const double baseRow = upperEdge(kBaseLine, twipsPerPixelY);
    const double topRow = lowerEdge(kTopLine, twipsPerPixelY);
    const SmallLetterRows small(baseRow, lowerEdge(kMiddleLine, twipsPerPixelY), topRow,
                                std::max(heightOf(font, QLatin1Char('x')), 1.0), heightOf(font, QLatin1Char('l')));
    const double capitalHeight = std::max(heightOf(font, QLatin1Char('H')), 1.0);
    const double aspect = twipsPerPixelY / twipsPerPixelX;

    const QFontMetricsF metrics(font);
    QPainterPath outline;
    // Strokes of a letter may overlap (the two of an "x"); they stay filled.
    outline.setFillRule(Qt::WindingFill);
    double left = TracingWordAt.x() / twipsPerPixelX;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype start = 0, end = letters.toNextBoundary(); end > start; start = end, end = letters.toNextBoundary()) {
        QPainterPath letter;
        letter.addText(0, 0, font, word.mid(start, end - start));
        const double advance = metrics.horizontalAdvance(word.left(end)) - metrics.horizontalAdvance(word.left(start));
        const QChar first = word.at(start);
        double scale = small.scale();
        if (first.isLetterOrNumber() && !first.isLower())
            scale = placeCapital(letter, baseRow, topRow, capitalHeight, left, aspect);
        else
            placeSmallLetter(letter, small, left, scale * aspect);
        outline.addPath(letter);
        left += advance * scale * aspect;
    }
    return outline;
}

} // namespace HandwritingStrip
