#include "platform/Pictures.h"

#include "platform/BoundedChild.h"
#include "platform/Metafile.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "platform/files/Descriptor.h"
#include "platform/files/FilePlace.h"
#include "platform/files/FileReplacement.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// Larger files are no picture a teacher pastes into a worksheet; refusing them keeps memory sane.
constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Where the pixels of a headerless DIB start in the BMP file made from it (file header
// included), or 0 when the bytes do not begin with a bitmap info header.
qint64 dibPixelOffset(const QByteArray& dib)
{
    if (dib.size() < 16)
        return 0;
    const quint32 headerSize = le32(dib, 0);
    qint64 paletteEntry = 4;
    quint32 planes = 0;
    quint32 bitCount = 0;
    quint32 compression = 0;
    quint32 colorsUsed = 0;
    if (headerSize == 12) {
        paletteEntry = 3;
        planes = le16(dib, 8);
        bitCount = le16(dib, 10);
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 64 || headerSize == 108
               || headerSize == 124) {
        if (dib.size() < 36)
            return 0;
        planes = le16(dib, 12);
        bitCount = le16(dib, 14);
        compression = le32(dib, 16);
        colorsUsed = le32(dib, 32);
    } else {
        return 0;
    }
    if (planes != 1 || (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24
                        && bitCount != 32))
        return 0;
    qint64 colors = colorsUsed;
    if (colors == 0 && bitCount <= 8)
        colors = qint64(1) << bitCount;
    if (colors > 256 && bitCount <= 8)
        return 0;
    qint64 offset = 14 + qint64(headerSize) + colors * paletteEntry;
    // Bit fields after a plain info header: the colour masks follow it.
    if (headerSize == 40 && compression == 3)
        offset += 12;
    else if (headerSize == 40 && compression == 6)
        offset += 16;
    return offset;
}

// A picture drawn from a metafile or an SVG file is held at most this large (16 MiB of pixels);
// a larger one comes in smaller, in its proportions.
constexpr qint64 MaxDrawnPixels = 4 * 1024 * 1024;
// More SVG than any clip art makes, whether from a file or from the metafile converter.
constexpr qint64 MaxSvgSize = 16 * 1024 * 1024;
// What the converter and the drawing may take besides what their process holds at its start.
constexpr rlim_t ConverterMemory = 256 * 1024 * 1024;
constexpr rlim_t DrawingMemory = 256 * 1024 * 1024;
// A picture that takes longer to convert and draw is refused rather than waited on.
constexpr int DrawingTimeMs = 4000;

double screenDotsPerInchX()
{
    return 1440 / Twips::perPixelX();
}

double screenDotsPerInchY()
{
    return 1440 / Twips::perPixelY();
}

// The size in pixels at which a drawing of that size is held: its own, rounded, or the largest the
// bound allows in its proportions.
QSize heldSize(const QSizeF& size)
{
    if (!(size.width() > 0 && size.height() > 0))
        return QSize();
    const double scale = std::min(1.0, std::sqrt(MaxDrawnPixels / (size.width() * size.height())));
    const auto side = [scale](double length) {
        return std::max(1, int(scale < 1 ? std::floor(length * scale) : std::lround(length)));
    };
    return QSize(side(size.width()), side(size.height()));
}

// In the drawing's child: draws the SVG at the size (its own, held as heldSize() holds it, when
// the size is empty) and writes the width, the height and the premultiplied ARGB pixels.
int drawSvgInto(int out, const QByteArray& svg, const QSize& size)
{
    if (!BoundedChild::limitGrowth(DrawingMemory))
        return 1;
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return 1;
    const QSize target = size.isEmpty() ? heldSize(renderer.defaultSize()) : size;
    if (target.isEmpty())
        return 1;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return 1;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
    painter.end();
    char header[8];
    qToLittleEndian<qint32>(target.width(), header);
    qToLittleEndian<qint32>(target.height(), header + 4);
    return BoundedChild::writeAll(out, header, sizeof header)
            && BoundedChild::writeAll(out, image.constBits(), image.sizeInBytes())
        ? 0
        : 1;
}

// The SVG drawn at the size (or its own), in a child that is given until the deadline; a null
// image when it is too large, cannot be drawn or takes too long.
QImage drawSvg(const QByteArray& svg, const QSize& size, const QDeadlineTimer& deadline)
{
    if (svg.size() > MaxSvgSize)
        return QImage();
    constexpr qsizetype HeaderSize = 8;
    const auto drawn = BoundedChild::run([&](int out) { return drawSvgInto(out, svg, size); },
                                         HeaderSize + MaxDrawnPixels * 4, deadline);
    if (!drawn || drawn->size() < HeaderSize)
        return QImage();
    const qint32 width = qFromLittleEndian<qint32>(drawn->constData());
    const qint32 height = qFromLittleEndian<qint32>(drawn->constData() + 4);
    if (width <= 0 || height <= 0 || qint64(width) * height > MaxDrawnPixels
        || drawn->size() != HeaderSize + qint64(width) * height * 4)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    std::memcpy(image.bits(), drawn->constData() + HeaderSize, size_t(image.sizeInBytes()));
    return image;
}

QImage readImage(QByteArray bytes, const QByteArray& format = QByteArray())
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    // What an SVG, compressed or not, costs to draw shows only in the drawing.
    if (reader.format().startsWith("svg"))
        return drawSvg(bytes, QSize(), QDeadlineTimer(DrawingTimeMs));
    return reader.read();
}

// The SVG of libwmf's converter, which reads a file by name: it gets a copy of the bytes already
// read, in a folder that only this account may enter, and never the picture's own name, which
// another account may have changed meanwhile.
std::optional<QByteArray> convertedMetafile(const QByteArray& metafile, const QDeadlineTimer& deadline)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    const QString copy = dir.filePath(QStringLiteral("picture.wmf"));
    if (FileReplacement::write(copy, metafile).result != FileReplacement::Result::Written)
        return std::nullopt;
    const Descriptor nothing(FilePlace(QStringLiteral("/dev/null")).open(O_RDWR));
    if (!nothing.isOpen())
        return std::nullopt;
    // Made before the child starts: until the converter takes its place, the child makes system
    // calls only.
    const QByteArray program = QByteArrayLiteral("wmf2svg");
    const QByteArray inlined = QByteArrayLiteral("--inline");
    const QByteArray path = QFile::encodeName(copy);
    char* const arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(inlined.constData()),
                               const_cast<char*>(path.constData()), nullptr};
    return BoundedChild::run(
        [&](int out) {
            const rlimit memory{ConverterMemory, ConverterMemory};
            if (::setrlimit(RLIMIT_AS, &memory) != 0 || ::dup2(nothing.get(), STDIN_FILENO) < 0
                || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(nothing.get(), STDERR_FILENO) < 0)
                return 127;
            ::execvp(arguments[0], arguments);
            return 127;
        },
        MaxSvgSize, deadline);
}

// A metafile drawn at the size its frame gives, at the screen's dots per inch (or as large as the
// bound allows); at the converter's own size where it names no frame.
QImage loadMetafile(const QByteArray& metafile)
{
    const QDeadlineTimer deadline(DrawingTimeMs);
    const Metafile::Frame frame = Metafile::frame(metafile);
    const QSizeF inches = frame.unitsPerInch > 0 ? QSizeF(frame.bounds.size()) / frame.unitsPerInch
                                                 : QSizeF(frame.bounds.width() / screenDotsPerInchX(),
                                                          frame.bounds.height() / screenDotsPerInchY());
    const QSize size = heldSize(QSizeF(inches.width() * screenDotsPerInchX(), inches.height() * screenDotsPerInchY()));
    const auto svg = convertedMetafile(Metafile::framed(metafile, frame.bounds), deadline);
    if (!svg)
        return QImage();
    QImage image = drawSvg(*svg, size, deadline);
    if (!image.isNull() && !size.isEmpty()) {
        constexpr double MetresPerInch = 0.0254;
        image.setDotsPerMeterX(int(std::lround(size.width() / inches.width() / MetresPerInch)));
        image.setDotsPerMeterY(int(std::lround(size.height() / inches.height() / MetresPerInch)));
    }
    return image;
}

} // namespace

namespace Pictures {

QByteArray bmpFromHeaderlessDib(const QByteArray& dib)
{
    const qint64 offset = dibPixelOffset(dib);
    if (offset <= 0 || offset - 14 > dib.size())
        return QByteArray();
    QByteArray bmp(14, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(quint32(14 + dib.size()), bmp.data() + 2);
    qToLittleEndian<quint32>(quint32(offset), bmp.data() + 10);
    return bmp + dib;
}

QImage load(const QString& path)
{
    const auto bytes = FilePlace(path).read(MaxFileSize);
    if (!bytes)
        return QImage();
    if (Metafile::isMetafile(*bytes))
        return loadMetafile(*bytes);
    if (bytes->startsWith("BM"))
        return readImage(*bytes, "bmp");
    if (dibPixelOffset(*bytes) > 0) {
        const QImage image = readImage(bmpFromHeaderlessDib(*bytes), "bmp");
        if (!image.isNull())
            return image;
    }
    return readImage(*bytes);
}

QImage loadImage(const QString& name)
{
    return load(ProgramFolder::file(QStringLiteral("images/") + name));
}

} // namespace Pictures
