/*
 * Checks every shipped colour-in set in the cs folder: its region file and its two pictures, the
 * line drawing and its coloured-in version. A region file is a run of four-line records: x and y
 * in twips, a colour number from 1 to 8 and a font size. For each record the test measures where a
 * long bold word would print and requires that box to stay inside the picture. Under the box the
 * drawing must have no dark pixel, and the coloured picture must match the record's colour
 * everywhere. The test also checks record counts, picture sizes and how many colours a set uses.
 */
#include "ShippedFiles.h"

#include "platform/Pictures.h"
#include "platform/files/TextFile.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int PictureWidth = 665; // 9975 x 6735 twips at 15 twips a pixel
// 6735 twips at 15 twips a pixel is 449 pixels.
constexpr int PictureHeight = 449;
constexpr int TwipsPerPixel = 15;

// The colours of the coloured-in pictures, by colour number.
const QColor Palette[] = {QColor(0x2e6fdc), QColor(0xe23b3b), QColor(0x3aa655), QColor(0x8a5a2e),
                          QColor(0xffd83d), QColor(0x9ad8ff), QColor(0x1e1e1e), QColor(0x8d4fc0)};

struct Record
{
    int x = 0;
    int y = 0;
    int colour = 0;
    int size = 0;
};

// Lists the .cs files in the shipped cs folder and cuts the three-character extension, so the
// names serve both to load files and as test names.
std::vector<std::string> setNames()
{
    std::vector<std::string> names;
    for (const QString& file : QDir(ShippedFiles::path(QStringLiteral("cs"))).entryList({QStringLiteral("*.cs")}, QDir::Files))
        names.push_back(file.chopped(3).toStdString());
    return names;
}

// A line that is not a number fails the check but returns 0, and the range checks that follow then
// flag it too.
int wholeNumber(const QString& line)
{
    bool ok = false;
    const int value = line.toInt(&ok);
    EXPECT_TRUE(ok) << "\"" << line.toStdString() << "\" is not a whole number";
    return value;
}

// The room a long word takes when the picture window prints it: bold Times New Roman at the
// region's size, top-left corner at the anchor.
QRect wordBox(const Record& r)
{
    // 3780 dots a metre is 96 dots an inch, so point sizes turn into screen pixels as the picture
    // window draws them.
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPointSize(r.size);
    const QFontMetricsF metrics(font, &screen);
    const QSizeF size(metrics.horizontalAdvance(QStringLiteral("Neighborhoods")), metrics.height());
    // The anchor is converted from twips to pixels, for example 3000 twips to 200, and the
    // measured size is rounded up so the box covers every partly touched pixel.
    return QRect(r.x / TwipsPerPixel, r.y / TwipsPerPixel, int(std::ceil(size.width())), int(std::ceil(size.height())));
}

// Returns the 1-based palette number with the least squared RGB distance, the same numbering as a
// record's colour; on a tie the lower number wins.
int nearestColour(QRgb pixel)
{
    int best = 0;
    double bestDistance = 1e9;
    for (int c = 0; c < 8; ++c) {
        const double d = std::pow(qRed(pixel) - Palette[c].red(), 2) + std::pow(qGreen(pixel) - Palette[c].green(), 2)
                         + std::pow(qBlue(pixel) - Palette[c].blue(), 2);
        if (d < bestDistance) {
            bestDistance = d;
            best = c + 1;
        }
    }
    return best;
}

} // namespace

TEST(ShippedColorInSets, AreAtLeastFive)
{
    EXPECT_GE(setNames().size(), 5);
}

class ShippedColorInSet : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ShippedColorInSet, FollowsTheRegionFormatAndFitsItsPictures)
{
    const QString name = QString::fromStdString(GetParam());
    const QStringList lines = ShippedFiles::lines(QStringLiteral("cs/") + name + QStringLiteral(".cs"));
    ASSERT_EQ(lines.size() % 4, 0) << "an incomplete record";
    QList<Record> records;
    // The i + 3 bound guards the last read; after the multiple-of-four check above, every record
    // is taken.
    for (qsizetype i = 0; i + 3 < lines.size(); i += 4)
        records.append({wholeNumber(lines[i]), wholeNumber(lines[i + 1]), wholeNumber(lines[i + 2]), wholeNumber(lines[i + 3])});
    EXPECT_GE(records.size(), 10);
    EXPECT_LE(records.size(), 50);

    const QImage drawing = Pictures::load(ShippedFiles::path(QStringLiteral("cs/") + name + QStringLiteral(".jpg")));
    const QImage coloured = Pictures::load(ShippedFiles::path(QStringLiteral("cs/") + name + QStringLiteral("C.jpg")));
    ASSERT_FALSE(drawing.isNull());
    ASSERT_FALSE(coloured.isNull());
    EXPECT_EQ(drawing.size(), QSize(PictureWidth, PictureHeight));
    EXPECT_EQ(coloured.size(), QSize(PictureWidth, PictureHeight));

    QSet<int> colours;
    for (qsizetype n = 0; n < records.size(); ++n) {
        const Record& r = records[n];
        SCOPED_TRACE("region " + std::to_string(n + 1));
        ASSERT_GE(r.colour, 1);
        ASSERT_LE(r.colour, 8);
        colours.insert(r.colour);
        EXPECT_GE(r.size, 8);
        EXPECT_LE(r.size, 24);
        const QRect box = wordBox(r);
        // This assertion must come before the pixel loop, because pixel() is only read at
        // coordinates inside the image.
        ASSERT_TRUE(QRect(0, 0, PictureWidth, PictureHeight).contains(box)) << "the word leaves the picture";
        // Under the word the drawing is blank and the coloured picture shows the region's colour:
        // the word sits inside its own region and crosses no line.
        int wrongColour = 0;
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                wrongColour += nearestColour(coloured.pixel(x, y)) != r.colour;
                // A grey level under 160 is counted as part of a drawn line.
                dark += qGray(drawing.pixel(x, y)) < 160;
            }
        }
        EXPECT_EQ(wrongColour, 0);
        EXPECT_EQ(dark, 0);
    }
    // Each set must use at least four distinct colours among its regions.
    EXPECT_GE(colours.size(), 4);
}

// The set names become the test names, so a failure names its set.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedColorInSet, ::testing::ValuesIn(setNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
