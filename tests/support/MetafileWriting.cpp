/*
 * Builds Windows metafile bytes for tests. put16 and put32 append little-endian numbers, and
 * record() frames a function with its 16-bit parameters. window, brush, rectangle and bitmap
 * combine records for common drawings. metafile() appends the end record, measures the records it
 * is given to fill its header, and can put a placeable header in front. Records are plain byte
 * arrays joined in drawing order, so the caller chooses that order and the object indexes.
 */
#include "support/MetafileWriting.h"

#include <QtEndian>

#include <algorithm>

namespace MetafileWriting {

void put16(QByteArray& bytes, int value)
{
    char b[2];
    qToLittleEndian<quint16>(quint16(value), b);
    bytes.append(b, 2);
}

void put32(QByteArray& bytes, quint32 value)
{
    char b[4];
    qToLittleEndian<quint32>(value, b);
    bytes.append(b, 4);
}

// The size counts 16-bit words: two for the size itself, one for the function and one per
// parameter, so record(0x012D, {5}) states 4 and is 8 bytes long.
QByteArray record(int function, std::initializer_list<int> parameters)
{
    QByteArray r;
    put32(r, quint32(3 + parameters.size()));
    put16(r, function);
    for (int p : parameters)
        put16(r, p);
    return r;
}

QByteArray window(QPoint origin, QSize extent)
{
    // Both records give y first.
    return record(0x020B, {origin.y(), origin.x()}) + record(0x020C, {extent.height(), extent.width()});
}

QByteArray brush(QRgb colour, int index)
{
    return record(0x02FC, {0, int(qRed(colour) | qGreen(colour) << 8), qBlue(colour), 0}) + record(0x012D, {index});
}

QByteArray rectangle(const QRect& r)
{
    // The corners use x + width, one past QRect::right(); QRect(10, 20, 30, 40) gives (10, 20),
    // (40, 20), (40, 60), (10, 60).
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    return record(0x0324, {4, r.x(), r.y(), right, r.y(), right, bottom, r.x(), bottom});
}

QByteArray bitmap(const QRect& r, const QImage& picture)
{
    // A bitmap's rows run from the bottom up, each of blue, green and red bytes, padded to four
    // bytes, as QImage pads its own.
    const QImage rows = picture.convertToFormat(QImage::Format_BGR888).mirrored();
    const QByteArray bits(reinterpret_cast<const char*>(rows.constBits()), rows.sizeInBytes());
    QByteArray parameters;
    put32(parameters, 0x00CC0020); // the source copied
    put16(parameters, 0);          // colours as RGB values
    for (int p : {rows.height(), rows.width(), 0, 0, r.height(), r.width(), r.y(), r.x()})
        put16(parameters, p);
    for (quint32 p : {40u, quint32(rows.width()), quint32(rows.height())})
        put32(parameters, p);
    put16(parameters, 1);
    put16(parameters, 24);
    for (quint32 p : {0u, quint32(bits.size()), 0u, 0u, 0u, 0u})
        put32(parameters, p);
    QByteArray stretched;
    put32(stretched, quint32(3 + (parameters.size() + bits.size()) / 2));
    put16(stretched, 0x0F43);
    return stretched + parameters + bits;
}

QByteArray metafile(const QByteArray& records, int objects, std::optional<Placeable> placeable)
{
    const QByteArray all = records + record(0x0000, {});
    quint32 largest = 0;
    // Walks the records by their own word counts, so every record must state its size correctly; a
    // size of zero would never advance.
    for (qsizetype at = 0; at < all.size(); at += 2 * qFromLittleEndian<quint32>(all.constData() + at))
        largest = std::max(largest, qFromLittleEndian<quint32>(all.constData() + at));
    QByteArray header;
    put16(header, 1);
    put16(header, 9);
    put16(header, 0x0300);
    // The header written here is 9 words (18 bytes), so the total counts it plus every record.
    put32(header, quint32(9 + all.size() / 2));
    put16(header, objects);
    put32(header, largest);
    put16(header, 0);
    if (!placeable)
        return header + all;
    QByteArray placed;
    put32(placed, 0x9AC6CDD7u);
    put16(placed, 0);
    put16(placed, placeable->bounds.left());
    put16(placed, placeable->bounds.top());
    put16(placed, placeable->bounds.left() + placeable->bounds.width());
    put16(placed, placeable->bounds.top() + placeable->bounds.height());
    put16(placed, placeable->unitsPerInch);
    put32(placed, 0);
    quint16 checksum = 0;
    // The checksum XORs the ten 16-bit words written so far (20 bytes).
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(placed.constData() + i);
    put16(placed, checksum);
    return placed + header + all;
}

} // namespace MetafileWriting
