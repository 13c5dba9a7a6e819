#include "platform/Pictures.h"

#include "platform/FilePlace.h"
#include "platform/FileReplacement.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Larger files are no picture a teacher pastes into a worksheet; refusing them keeps memory sane.
constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

QImage readImage(QByteArray bytes, const QByteArray& format = QByteArray())
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    return reader.read();
}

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

bool isMetafile(const QByteArray& head)
{
    // The placeable header's key, or a plain metafile header (type 1 or 2, header size 9 words).
    if (head.size() >= 4 && le32(head, 0) == 0x9AC6CDD7u)
        return true;
    return head.size() >= 6 && (le16(head, 0) == 1 || le16(head, 0) == 2) && le16(head, 2) == 9
        && (le16(head, 4) == 0x0100 || le16(head, 4) == 0x0300);
}

// Metafiles go through libwmf's converter to SVG, which the image reader draws. The converter
// reads a file by name, so it gets a copy of the bytes already read, in a folder that only this
// account may enter, and never the picture's own name, which another account may have changed
// meanwhile.
QImage loadMetafile(const QByteArray& metafile)
{
    const QTemporaryDir dir;
    if (!dir.isValid())
        return QImage();
    const QString copy = dir.filePath(QStringLiteral("picture.wmf"));
    if (FileReplacement::write(copy, metafile).result != FileReplacement::Result::Written)
        return QImage();
    QProcess convert;
    convert.setStandardErrorFile(QProcess::nullDevice());
    convert.start(QStringLiteral("wmf2svg"), {QStringLiteral("--inline"), copy});
    if (!convert.waitForFinished(10000)) {
        convert.kill();
        convert.waitForFinished(1000);
        return QImage();
    }
    if (convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0)
        return QImage();
    return readImage(convert.readAllStandardOutput(), "svg");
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
    if (isMetafile(*bytes))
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
