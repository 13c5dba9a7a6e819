/*
 * Checks RegionFile::parse, which turns a flat list of lines into records of four numbers each,
 * and RegionFile::read, which does the same for a file on disk. The cases pin the rounding (places
 * floored, colour and size rounded half to even), which records are passed over, and the cap of
 * RegionFile::MaxRecords records.
 */
#include "generation/RegionFile.h"

#include "platform/files/TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ParseCase
{
    const char* name;
    QStringList lines;
    QList<RegionRecord> records;
};

// Lines for count valid records: record i has X = i, 10, colour i % 8 + 1 and size 12, so record 9
// is "9", "10", "2", "12".
QStringList recordLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString::number(i) << QStringLiteral("10") << QString::number(i % 8 + 1) << QStringLiteral("12");
    return lines;
}

} // namespace

TEST(RegionFile, ReadsFourLineRecordsRoundingAsTheFormatSays)
{
    // Halves: 2.5 and 14.5 give 2 and 14, 1.5 and 15.5 give 2 and 16, while -0.5 as a place floors
    // to -1.
    const ParseCase cases[] = {
        {"plain", {"600", "900", "3", "14"}, {{600, 900, 3, 14}}},
        {"places round down", {"600.7", "900.99", "3", "14"}, {{600, 900, 3, 14}}},
        {"a negative place rounds down too", {"-0.5", "0", "1", "9"}, {{-1, 0, 1, 9}}},
        {"halves go to the even neighbour", {"0", "0", "2.5", "14.5", "0", "0", "1.5", "15.5"},
         {{0, 0, 2, 14}, {0, 0, 2, 16}}},
        {"other fractions to the nearest", {"0", "0", "3.4", "11.6"}, {{0, 0, 3, 12}}},
        {"blanks around a number", {" 600 ", "\t900", "3 ", "14"}, {{600, 900, 3, 14}}},
        {"in file order", {"1", "2", "8", "10", "3", "4", "1", "11"}, {{1, 2, 8, 10}, {3, 4, 1, 11}}},
        {"no records", {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RegionFile::parse(c.lines), c.records);
    }
}

TEST(RegionFile, PassesOverRecordsOutsideTheFormat)
{
    const QStringList good = {"15", "30", "4", "12"};
    // Each bad record is followed by a good one, so parsing must drop exactly the four bad lines
    // and resume at the next record.
    const ParseCase cases[] = {
        {"a line that is not a number", QStringList{"15", "thirty", "4", "12"} + good, {{15, 30, 4, 12}}},
        {"an empty line", QStringList{"15", "", "4", "12"} + good, {{15, 30, 4, 12}}},
        {"not a finite number", QStringList{"inf", "30", "4", "12", "15", "nan", "4", "12"} + good, {{15, 30, 4, 12}}},
        {"a place beyond any picture", QStringList{"1e12", "30", "4", "12"} + good, {{15, 30, 4, 12}}},
        {"colour 0", QStringList{"15", "30", "0", "12"} + good, {{15, 30, 4, 12}}},
        {"colour 9", QStringList{"15", "30", "9", "12"} + good, {{15, 30, 4, 12}}},
        {"colour 0.5 rounds to 0", QStringList{"15", "30", "0.5", "12"} + good, {{15, 30, 4, 12}}},
        {"colour 8.5 rounds to 8", QStringList{"15", "30", "8.5", "12"}, {{15, 30, 8, 12}}},
        {"size 0", QStringList{"15", "30", "4", "0"} + good, {{15, 30, 4, 12}}},
        {"size 0.5 rounds to 0", QStringList{"15", "30", "4", "0.5"} + good, {{15, 30, 4, 12}}},
        {"a negative size", QStringList{"15", "30", "4", "-3"} + good, {{15, 30, 4, 12}}},
        {"an incomplete last record", good + QStringList{"15", "30", "4"}, {{15, 30, 4, 12}}},
        {"a blank line after the last record", good + QStringList{""}, {{15, 30, 4, 12}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RegionFile::parse(c.lines), c.records);
    }
}

TEST(RegionFile, KeepsAtMostFiftyRecords)
{
    // Of 53 valid records only the first MaxRecords are kept, the last with X = 49.
    const QList<RegionRecord> records = RegionFile::parse(recordLines(53));
    ASSERT_EQ(records.size(), RegionFile::MaxRecords);
    EXPECT_EQ(records.back().X, 49);

    // A skipped record leaves room for one more.
    QStringList lines = QStringList{"x", "0", "1", "12"} + recordLines(51);
    // The unreadable first record is not counted, so the 51 valid ones after it fill every place
    // from X = 0 to X = 49.
    const QList<RegionRecord> afterSkip = RegionFile::parse(lines);
    ASSERT_EQ(afterSkip.size(), RegionFile::MaxRecords);
    EXPECT_EQ(afterSkip.front().X, 0);
    EXPECT_EQ(afterSkip.back().X, 49);
}

TEST(RegionFile, ReadsAFileAndTellsWhenThereIsNone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.cs"));
    // The temporary directory starts empty, so no file exists at this path yet and read gives no
    // value.
    EXPECT_FALSE(RegionFile::read(path).has_value());

    // Written through TextFile::writeLines, then read back as the single record it holds.
    ASSERT_TRUE(TextFile::writeLines(path, {"600", "900", "3", "14"}));
    const auto records = RegionFile::read(path);
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(*records, QList<RegionRecord>({{600, 900, 3, 14}}));
}
