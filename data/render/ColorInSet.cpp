/*
 * Builds a colour-in picture set from one SVG drawing. rewrite() copies the drawing three ways:
 * regions white, regions in palette colours, and a mask where each region has its own flat colour
 * and every other fill and stroke is black. It also collects the regions in document order. The
 * mask is rendered, and each region's pixels are summed into a RegionArea. placeWord() then
 * searches that area for the largest word box nearest the region's centroid. Last, the line and
 * coloured drawings are saved as JPEGs and the anchors go to the .cs record file.
 */
#include "ColorInSet.h"

#include "PictureRender.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The picture window is 9975 x 6735 twips at 15 twips a pixel.
constexpr int PictureWidth = 665;
// Every rendering and the word search share this pixel grid; a pixel position times TwipsPerPixel
// gives the twips in the record file, so 665 x 15 = 9975.
constexpr int PictureHeight = 449;
constexpr int TwipsPerPixel = 15;
// This cap also keeps maskColour() inside 0 to 255: the 50th region gets red 250 and green 5.
constexpr int MaxRegions = 50;
constexpr int LargestSize = 12;
constexpr int SmallestSize = 9;
// Room kept free around the word so that it never touches a line.
constexpr int Padding = 4;

// A wide thirteen-letter word: whatever word of that length lands in a region fits.
const QString SampleWord = QStringLiteral("Neighborhoods");

const char* const Palette[] = {"#2e6fdc", "#e23b3b", "#3aa655", "#8a5a2e",
                               "#ffd83d", "#9ad8ff", "#1e1e1e", "#8d4fc0"};

// Line leaves regions white, Coloured fills them from the palette, and Mask gives each its
// maskColour() and blackens every other fill and stroke.
enum class Variant { Line, Coloured, Mask };

struct Region
{
    QString id;
    int colour = 0;
};

// Every region gets a colour of its own in the mask, one that no blend with the black lines
// can produce.
QColor maskColour(int index)
{
    // Index 1 gives (5, 250, 128) and index 2 gives (10, 245, 128); indexes start at 1, matching
    // the counter in rewrite().
    return QColor(index * 5, 255 - index * 5, 128);
}

// Streams the SVG token by token into a new document. On each start element, fill, stroke and
// data-colour are taken out, and fill and stroke are appended after the rest with this variant's
// values. On a parse error or a bad data-colour it returns an empty array with *error set; regions
// is filled only when non-null.
QByteArray rewrite(const QByteArray& svg, Variant variant, QList<Region>* regions, QString* error)
{
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    // Counts region shapes from 1 in document order; make() relies on the same count to find
    // region i's colour as maskColour(i + 1).
    int index = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QXmlStreamAttributes attributes;
            QString colour;
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (a.qualifiedName() == QLatin1String("data-colour"))
                    colour = a.value().toString();
                else if (a.qualifiedName() != QLatin1String("fill") && a.qualifiedName() != QLatin1String("stroke"))
                    attributes.append(a);
            }
            const QString fill = reader.attributes().value(QLatin1String("fill")).toString();
            const QString stroke = reader.attributes().value(QLatin1String("stroke")).toString();
            QString newFill = fill;
            QString newStroke = stroke;
            if (!colour.isEmpty()) {
                bool ok = false;
                const int c = colour.toInt(&ok);
                // Only whole numbers 1 to 8 may index the palette; "0", "9" or "red" abort the
                // rewrite.
                if (!ok || c < 1 || c > 8) {
                    *error = QStringLiteral("region colour %1 is not 1 to 8").arg(colour);
                    return {};
                }
                ++index;
                if (regions)
                    regions->append({reader.attributes().value(QLatin1String("id")).toString(), c});
                if (variant == Variant::Line)
                    newFill = QStringLiteral("#ffffff");
                else if (variant == Variant::Coloured)
                    newFill = QLatin1String(Palette[c - 1]);
                else
                    newFill = maskColour(index).name();
            } else if (variant == Variant::Mask && !fill.isEmpty() && fill != QLatin1String("none")) {
                // In the mask every filled non-region shape turns black, so only region pixels
                // carry a region colour; an absent fill or "none" is kept as it was.
                newFill = QStringLiteral("#000000");
            }
            if (variant == Variant::Mask && !stroke.isEmpty() && stroke != QLatin1String("none"))
                newStroke = QStringLiteral("#000000");
            if (!newFill.isEmpty())
                attributes.append(QStringLiteral("fill"), newFill);
            if (!newStroke.isEmpty())
                attributes.append(QStringLiteral("stroke"), newStroke);
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        *error = reader.errorString();
        return {};
    }
    writer.writeEndDocument();
    return out;
}

// Sums over the rectangle [0, x) x [0, y) of the region's pixels, for constant-time box tests.
class RegionArea final
{
public:
    // One pass over the mask. rowSum counts matching pixels in this row up to x, and adding the
    // entry above gives the count for the whole rectangle to the top-left. Alpha is masked off
    // before comparing, and matches feed the centroid sums.
    RegionArea(const QImage& mask, QRgb colour)
        : m_width(mask.width()), m_sums(size_t(mask.width() + 1) * size_t(mask.height() + 1), 0)
    {
        double sx = 0, sy = 0;
        for (int y = 0; y < mask.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            int rowSum = 0;
            for (int x = 0; x < mask.width(); ++x) {
                const bool inside = (row[x] & 0xffffff) == (colour & 0xffffff);
                rowSum += inside;
                if (inside) {
                    sx += x;
                    sy += y;
                    ++m_count;
                }
                at(x + 1, y + 1) = at(x + 1, y) + rowSum;
            }
        }
        if (m_count > 0)
            m_centre = QPointF(sx / m_count, sy / m_count);
    }

    // Inclusion-exclusion over four corners: a 4 x 2 box at (2, 3) takes at(6,5) - at(2,5) -
    // at(6,3) + at(2,3) and covers only when all 8 pixels match; callers keep the box inside the
    // picture.
    bool covers(int left, int top, int width, int height) const
    {
        const int sum = at(left + width, top + height) - at(left, top + height) - at(left + width, top) + at(left, top);
        return sum == width * height;
    }

    int count() const { return m_count; }
    QPointF centre() const { return m_centre; }

private:
    int& at(int x, int y) { return m_sums[size_t(y) * size_t(m_width + 1) + size_t(x)]; }
    int at(int x, int y) const { return m_sums[size_t(y) * size_t(m_width + 1) + size_t(x)]; }

    int m_width;
    std::vector<int> m_sums;
    int m_count = 0;
    QPointF m_centre;
};

struct Anchor
{
    QPoint topLeft; // of the word's text, in pixels
    int size = 0;
};

// Measures SampleWord in bold Times New Roman at the given point size; the image supplies the
// resolution, so the result does not depend on any screen.
QSizeF wordBox(int pointSize)
{
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780); // 96 dots an inch, 15 twips a pixel
    screen.setDotsPerMeterY(3780);
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPointSize(pointSize);
    const QFontMetricsF metrics(font, &screen);
    return QSizeF(metrics.horizontalAdvance(SampleWord), metrics.height());
}

// The largest size at which the word fits, placed as near the region's centre as it can be.
bool placeWord(const RegionArea& area, Anchor* anchor)
{
    // Tries every top-left position at each size. The squared distance from the box centre to the
    // centroid ranks fits, and strict < keeps the first of equals in row order. The first size
    // with any fit wins, so a 12-point fit anywhere beats a 9-point fit at the centre.
    for (int size = LargestSize; size >= SmallestSize; --size) {
        const QSizeF box = wordBox(size);
        // Padding goes on both sides: a 100 x 20 word box needs a 108 x 28 block of region pixels.
        const int w = int(std::ceil(box.width())) + 2 * Padding;
        const int h = int(std::ceil(box.height())) + 2 * Padding;
        double best = std::numeric_limits<double>::max();
        for (int top = 0; top + h <= PictureHeight; ++top) {
            for (int left = 0; left + w <= PictureWidth; ++left) {
                if (!area.covers(left, top, w, h))
                    continue;
                const double dx = left + w / 2.0 - area.centre().x();
                const double dy = top + h / 2.0 - area.centre().y();
                const double distance = dx * dx + dy * dy;
                if (distance < best) {
                    best = distance;
                    anchor->topLeft = QPoint(left + Padding, top + Padding);
                    anchor->size = size;
                }
            }
        }
        if (best < std::numeric_limits<double>::max())
            return true;
    }
    return false;
}

// Writes four CRLF-ended decimal lines per region, in region order: x and y in twips, colour, then
// point size. An anchor at pixel (20, 10) writes 300 and 150.
bool writeRegionFile(const QString& path, const QList<Region>& regions, const QList<Anchor>& anchors, QString* error)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < regions.size(); ++i) {
        for (int value : {anchors[i].topLeft.x() * TwipsPerPixel, anchors[i].topLeft.y() * TwipsPerPixel,
                          regions[i].colour, anchors[i].size})
            bytes += QByteArray::number(value) + "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

namespace ColorInSet {

// Reads the SVG once and derives all three variants from it; only the Line pass collects regions,
// and the others walk the same elements in the same order. Pictures are saved only after every
// region has found room, and the record file is written last.
bool make(const QString& svgPath, const QString& outDir, const QString& name, QString* error)
{
    QFile source(svgPath);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return false;
    }
    const QByteArray svg = source.readAll();
    QList<Region> regions;
    const QByteArray line = rewrite(svg, Variant::Line, &regions, error);
    const QByteArray coloured = rewrite(svg, Variant::Coloured, nullptr, error);
    const QByteArray mask = rewrite(svg, Variant::Mask, nullptr, error);
    if (line.isEmpty() || coloured.isEmpty() || mask.isEmpty())
        return false;
    if (regions.size() > MaxRegions) {
        *error = QStringLiteral("%1 regions, more than %2").arg(regions.size()).arg(MaxRegions);
        return false;
    }

    const QSize size(PictureWidth, PictureHeight);
    // Drawn on white, which no region colour equals, and converted to RGB32 so RegionArea can read
    // scanlines as QRgb values.
    const QImage maskImage = PictureRender::render(mask, size, true, error).convertToFormat(QImage::Format_RGB32);
    if (maskImage.isNull())
        return false;
    QList<Anchor> anchors;
    for (qsizetype i = 0; i < regions.size(); ++i) {
        const RegionArea area(maskImage, maskColour(int(i) + 1).rgb());
        Anchor anchor;
        // A region hidden under other shapes has no pixels and fails here, as does one too small
        // for a 9-point word.
        if (area.count() == 0 || !placeWord(area, &anchor)) {
            *error = QStringLiteral("region %1 (%2) has no room for a word").arg(i + 1).arg(regions[i].id);
            return false;
        }
        anchors.append(anchor);
    }

    const QString base = outDir + QLatin1Char('/') + name;
    const QImage lineImage = PictureRender::render(line, size, true, error);
    const QImage colouredImage = PictureRender::render(coloured, size, true, error);
    return !lineImage.isNull() && !colouredImage.isNull()
        && PictureRender::save(lineImage, base + QStringLiteral(".jpg"), error)
        && PictureRender::save(colouredImage, base + QStringLiteral("C.jpg"), error)
        && writeRegionFile(base + QStringLiteral(".cs"), regions, anchors, error);
}

} // namespace ColorInSet
