#include "generation/RegionFile.h"

#include "platform/files/TextFile.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// The line as a number, or nullopt for anything else, including a number too large to be a
// place on the picture.
std::optional<double> number(const QString& line)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(line.trimmed(), &ok);
    if (!ok || !std::isfinite(value) || std::abs(value) >= double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return value;
}

int roundedDown(double value)
{
    return int(std::floor(value));
}

// In the default rounding mode halves go to the even neighbour: 14.5 gives 14, 15.5 gives 16.
int roundedToEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

namespace RegionFile {

QList<RegionRecord> parse(const QStringList& lines)
{
    QList<RegionRecord> records;
    for (qsizetype i = 0; i + LinesPerRecord <= lines.size() && records.size() < MaxRecords; i += LinesPerRecord) {
        const auto x = number(lines[i]);
        const auto y = number(lines[i + 1]);
        const auto color = number(lines[i + 2]);
        const auto size = number(lines[i + 3]);
        if (!x || !y || !color || !size)
            continue;
        const RegionRecord record{roundedDown(*x), roundedDown(*y), roundedToEven(*color), roundedToEven(*size)};
        if (record.Color < 1 || record.Color > 8 || record.Size < 1)
            continue;
        records.append(record);
    }
    return records;
}

std::optional<QList<RegionRecord>> read(const QString& path)
{
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return std::nullopt;
    return parse(*lines);
}

} // namespace RegionFile
