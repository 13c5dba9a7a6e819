/*
 * Reads a Windows metafile's frame and adds a record over it. Every read is checked against the
 * byte count first, and walkRecords steps from the header by each record's word count up to the
 * end record. Both frame and framed rely on that walk, and framed mends the header's size fields
 * after inserting.
 */
#include "platform/Metafile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// The 22-byte placeable header, known by its first four bytes, comes before the 18-byte metafile
// header.
constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
constexpr qsizetype PlaceableSize = 22;
constexpr qsizetype HeaderSize = 18;

constexpr quint16 SetWindowOrg = 0x020B;
constexpr quint16 SetWindowExt = 0x020C;
constexpr quint16 PatBlt = 0x061D;
constexpr quint16 EndOfRecords = 0x0000;
// The raster operation that leaves the destination as it is.
constexpr quint32 KeepDestination = 0x00AA0029u;

quint32 u32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

qint16 s16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

bool hasPlaceableHeader(const QByteArray& bytes)
{
    return bytes.size() >= 4 && u32(bytes, 0) == PlaceableKey;
}

// Where the metafile header starts: after the placeable header when there is one.
qsizetype headerAt(const QByteArray& bytes)
{
    return hasPlaceableHeader(bytes) ? PlaceableSize : 0;
}

bool isHeaderAt(const QByteArray& bytes, qsizetype at)
{
    // The 18-byte bound is checked first, so the type, header-size and version reads stay inside
    // the bytes.
    return bytes.size() >= at + HeaderSize && (u16(bytes, at) == 1 || u16(bytes, at) == 2) && u16(bytes, at + 2) == 9
        && (u16(bytes, at + 4) == 0x0100 || u16(bytes, at + 4) == 0x0300);
}

// The rectangle between two corners, whichever way the axes run.
QRect between(int x1, int y1, int x2, int y2)
{
    // Corners (10, 20) and (4, 5) give x 4, y 5, width 6, height 15.
    return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

struct Record
{
    qsizetype at;
    qsizetype size; // in bytes
    quint16 function;
};

// The record at that offset, when it lies whole in the bytes.
std::optional<Record> recordAt(const QByteArray& bytes, qsizetype at)
{
    if (at + 6 > bytes.size())
        return std::nullopt;
    // The record's first dword is its size in words: under 3 cannot hold size and function, and
    // more than the bytes left would run past the end.
    const qint64 words = u32(bytes, at);
    if (words < 3 || words > (bytes.size() - at) / 2)
        return std::nullopt;
    return Record{at, qsizetype(words * 2), u16(bytes, at + 4)};
}

// Calls the visit for each record from the first on, until it answers false or the end record
// comes; the end record, or nullopt when the records stop without one.
template <class Visit>
std::optional<Record> walkRecords(const QByteArray& bytes, Visit visit)
{
    const qsizetype header = headerAt(bytes);
    if (!isHeaderAt(bytes, header))
        return std::nullopt;
    // Each step advances by at least 6 bytes, so the walk ends at the first record that does not
    // fit.
    for (auto record = recordAt(bytes, header + HeaderSize); record; record = recordAt(bytes, record->at + record->size)) {
        if (record->function == EndOfRecords)
            return record;
        if (!visit(*record))
            return std::nullopt;
    }
    return std::nullopt;
}

void put16(QByteArray& bytes, quint16 value)
{
    char b[2];
    qToLittleEndian<quint16>(value, b);
    bytes.append(b, 2);
}

void put32(QByteArray& bytes, quint32 value)
{
    char b[4];
    qToLittleEndian<quint32>(value, b);
    bytes.append(b, 4);
}

bool fitsInWord(int value)
{
    return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
}

} // namespace

namespace Metafile {

bool isMetafile(const QByteArray& bytes)
{
    return hasPlaceableHeader(bytes) || isHeaderAt(bytes, 0);
}

Frame frame(const QByteArray& metafile)
{
    // Box at bytes 6 to 13, units per inch at 14; an empty box or zero units falls through to the
    // records.
    if (hasPlaceableHeader(metafile) && metafile.size() >= PlaceableSize) {
        const Frame placed{between(s16(metafile, 6), s16(metafile, 8), s16(metafile, 10), s16(metafile, 12)),
                           u16(metafile, 14)};
        if (!placed.bounds.isEmpty() && placed.unitsPerInch > 0)
            return placed;
    }
    std::optional<QPoint> origin;
    std::optional<QSize> extent;
    walkRecords(metafile, [&](const Record& record) {
        // Both records give y before x.
        if (record.size >= 10 && (record.function == SetWindowOrg || record.function == SetWindowExt)) {
            const int y = s16(metafile, record.at + 6);
            const int x = s16(metafile, record.at + 8);
            if (record.function == SetWindowOrg && !origin)
                origin = QPoint(x, y);
            else if (record.function == SetWindowExt && !extent)
                extent = QSize(x, y);
        }
        // Only the first of each record counts; the walk stops once both are found.
        return !(origin && extent);
    });
    if (!extent)
        return {};
    // With no SetWindowOrg the origin is 0,0: an extent of 800 × 600 gives bounds (0, 0, 800,
    // 600).
    const QPoint from = origin.value_or(QPoint());
    return {between(from.x(), from.y(), from.x() + extent->width(), from.y() + extent->height()), 0};
}

QByteArray framed(const QByteArray& metafile, const QRect& bounds)
{
    if (bounds.isEmpty() || !fitsInWord(bounds.x()) || !fitsInWord(bounds.y()) || !fitsInWord(bounds.width())
        || !fitsInWord(bounds.height()))
        return metafile;
    const std::optional<Record> end = walkRecords(metafile, [](const Record&) { return true; });
    if (!end)
        return metafile;
    QByteArray fill;
    // 9 words, 18 bytes: size, function, raster operation, then height, width, y, x.
    put32(fill, 9);
    put16(fill, PatBlt);
    put32(fill, KeepDestination);
    put16(fill, quint16(bounds.height()));
    put16(fill, quint16(bounds.width()));
    put16(fill, quint16(bounds.y()));
    put16(fill, quint16(bounds.x()));
    QByteArray result = metafile;
    result.insert(end->at, fill);
    // The header's size of the metafile and of its largest record, in words.
    const qsizetype header = headerAt(result);
    // Header offsets 6 and 12: the file size grows by 9 words, and the largest record becomes at
    // least 9.
    qToLittleEndian<quint32>(u32(result, header + 6) + quint32(fill.size() / 2), result.data() + header + 6);
    qToLittleEndian<quint32>(std::max<quint32>(u32(result, header + 12), quint32(fill.size() / 2)),
                             result.data() + header + 12);
    return result;
}

} // namespace Metafile
