#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <initializer_list>
#include <optional>

// Windows metafiles that tests write themselves, record by record.
namespace MetafileWriting {

// Little-endian numbers of 16 and 32 bits at the end of the bytes.
void put16(QByteArray& bytes, int value);
void put32(QByteArray& bytes, quint32 value);

// A record of the function with its 16-bit parameters.
QByteArray record(int function, std::initializer_list<int> parameters);
// The window's origin and extent.
QByteArray window(QPoint origin, QSize extent);
// A solid brush of the colour, made and selected as object `index`.
QByteArray brush(QRgb colour, int index);
// The rectangle filled with the brush, as a polygon: the converter writes a rectangle in an
// upside-down window with a negative height, which no SVG reader draws.
QByteArray rectangle(const QRect& r);

// The picture stretched over the rectangle, as a 24-bit bitmap.
QByteArray bitmap(const QRect& r, const QImage& picture);

struct Placeable
{
    QRect bounds;
    int unitsPerInch;
};

// A metafile of the records and its end record, for `objects` objects at a time, with the
// placeable header when one is given.
QByteArray metafile(const QByteArray& records, int objects, std::optional<Placeable> placeable = std::nullopt);

} // namespace MetafileWriting
