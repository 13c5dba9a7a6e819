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

// Heights above the base line in the font's pixels to rows of the strip: the small letters'
// height goes to the middle line, and everything below it at one scale; from there a reference
// height (the capitals' or the ascenders') goes to the top line; what rises higher, an accent on a
// capital, keeps the first scale.
class LetterRows
{
public:
    LetterRows(double baseRow, double middleRow, double topRow, double smallHeight, double tallHeight)
        : m_baseRow(baseRow)
        , m_middleRow(middleRow)
        , m_topRow(topRow)
        , m_smallHeight(smallHeight)
        , m_tallHeight(std::max(tallHeight, smallHeight + 1))
        , m_lowerScale((baseRow - middleRow) / smallHeight)
        , m_upperScale((middleRow - topRow) / (m_tallHeight - smallHeight))
    {
    }

    double lowerScale() const { return m_lowerScale; }

    double rowOf(double height) const
    {
        if (height <= m_smallHeight)
            return m_baseRow - height * m_lowerScale;
        if (height <= m_tallHeight)
            return m_middleRow - (height - m_smallHeight) * m_upperScale;
        return m_topRow - (height - m_tallHeight) * m_lowerScale;
    }

private:
    double m_baseRow;
    double m_middleRow;
    double m_topRow;
    double m_smallHeight;
    double m_tallHeight;
    double m_lowerScale;
    double m_upperScale;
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
    const double middleRow = lowerEdge(kMiddleLine, twipsPerPixelY);
    const double topRow = lowerEdge(kTopLine, twipsPerPixelY);
    const double small = std::max(heightOf(font, QLatin1Char('x')), 1.0);
    const LetterRows lowercase(baseRow, middleRow, topRow, small, heightOf(font, QLatin1Char('l')));
    const LetterRows capitals(baseRow, middleRow, topRow, small, heightOf(font, QLatin1Char('H')));
    // Across, the letters keep the proportions of their small part.
    const double across = lowercase.lowerScale() * twipsPerPixelY / twipsPerPixelX;
    const double left = TracingWordAt.x() / twipsPerPixelX;

    const QFontMetricsF metrics(font);
    QPainterPath outline;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype start = 0, end = letters.toNextBoundary(); end > start; start = end, end = letters.toNextBoundary()) {
        QPainterPath letter;
        letter.addText(metrics.horizontalAdvance(word.left(start)), 0, font, word.mid(start, end - start));
        const LetterRows& rows = word.at(start).isLower() ? lowercase : capitals;
        for (int i = 0; i < letter.elementCount(); ++i) {
            const QPainterPath::Element e = letter.elementAt(i);
            letter.setElementPositionAt(i, left + e.x * across, rows.rowOf(-e.y));
        }
        outline.addPath(letter);
    }
    return outline;
}

} // namespace HandwritingStrip
