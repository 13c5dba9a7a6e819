#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A colour-in picture's region file: records of four lines (X and Y of the word's top-left
// corner in twips from the picture's top-left, the region's colour 1 to 8, the word's size in
// points), one decimal number a line. X and Y are rounded down, colour and size to the nearest
// whole number with halves going to the even neighbour.
struct RegionRecord
{
    int X = 0;
    int Y = 0;
    int Color = 0;
    int Size = 0;

    bool operator==(const RegionRecord&) const = default;
};

namespace RegionFile {

constexpr int MaxRecords = 50;
constexpr int LinesPerRecord = 4;

// The records in file order. A record with a line that is not a number, a colour outside 1 to 8
// or a size below 1 is passed over, as is an incomplete last record; records after the 50th
// kept one are ignored, since the regions hold no more.
QList<RegionRecord> parse(const QStringList& lines);

// The records of the file, or nullopt when it cannot be read.
std::optional<QList<RegionRecord>> read(const QString& path);

} // namespace RegionFile
