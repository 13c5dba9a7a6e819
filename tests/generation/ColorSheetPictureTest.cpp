/*
 * Checks how ColorSheetPicture builds a colouring sheet. blankSheet puts a drawing at its own size
 * in the top-left corner of a white image of the requested size and resolution. printRegionWords
 * then prints each region's word in black, at a place and point size taken from its RegionRecord.
 * The tests find the printed text by its dark pixels through inkIn, so they check place, height,
 * boldness and blank regions without depending on exact glyph shapes.
 */
#include "generation/ColorSheetPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The smallest rectangle holding every pixel darker than mid-grey, or an empty one.
QRect inkIn(const QImage& image)
{
    // Starts as a null rectangle, and uniting it with each dark 1×1 pixel rectangle grows it to
    // their bounding box. An image without dark pixels leaves it empty.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

TEST(ColorSheetPicture, TheDrawingLiesAtItsOwnSizeFromTheTopLeftOnWhite)
{
    QImage drawing(20, 10, QImage::Format_RGB32);
    drawing.fill(Qt::red);
    // On a 100×60 sheet at 96 dpi, the 20×10 red drawing covers x 0–19 and y 0–9, so the checks at
    // x 20 and y 10 fall on the white around it.
    const QImage sheet = ColorSheetPicture::blankSheet(drawing, QSize(100, 60), 96);
    EXPECT_EQ(sheet.size(), QSize(100, 60));
    EXPECT_EQ(sheet.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(sheet.pixelColor(19, 9), QColor(Qt::red));
    EXPECT_EQ(sheet.pixelColor(20, 9), QColor(Qt::white));
    EXPECT_EQ(sheet.pixelColor(19, 10), QColor(Qt::white));
    EXPECT_EQ(sheet.logicalDpiX(), 96);

    QImage large(200, 200, QImage::Format_RGB32);
    large.fill(Qt::blue);
    // A drawing larger than the sheet is cut at the sheet's edge, so its colour reaches the
    // bottom-right pixel. A null drawing leaves the sheet all white.
    EXPECT_EQ(ColorSheetPicture::blankSheet(large, QSize(100, 60), 96).pixelColor(99, 59), QColor(Qt::blue));
    EXPECT_EQ(ColorSheetPicture::blankSheet(QImage(), QSize(100, 60), 96).pixelColor(0, 0), QColor(Qt::white));
}

TEST(ColorSheetPicture, EachWordHasItsTextsTopLeftCornerAtItsRegionsPlace)
{
    // Each expected anchor fits the region's first two fields scaled by dpi/1440: 600 × 96/1440 =
    // 40 and 900 × 96/1440 = 60, and at 144 dpi the same region lands at 60, 90.
    const struct
    {
        double dpi;
        RegionRecord region;
        QPoint anchor; // in pixels
    } cases[] = {
        {96, {600, 900, 3, 14}, {40, 60}},
        {96, {15, 15, 1, 24}, {1, 1}},
        {144, {600, 900, 3, 14}, {60, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor.x());
        QImage sheet = ColorSheetPicture::blankSheet(QImage(), QSize(400, 300), c.dpi);
        ColorSheetPicture::printRegionWords(sheet, {c.region}, {QStringLiteral("Hello")});
        const QRect ink = inkIn(sheet);
        ASSERT_FALSE(ink.isEmpty());
        // The capital's top stands a little below the text's top, never above it; a word
        // placed by its baseline would rise a whole line above the anchor.
        const double pixelsPerPoint = c.dpi / 72;
        // For 14 points at 96 dpi, pixelsPerPoint is about 1.33, so the ink's top must lie within
        // about 6.5 pixels below the anchor and its height near 12.3 pixels, give or take 2.8.
        EXPECT_GE(ink.top(), c.anchor.y());
        EXPECT_LE(ink.top(), c.anchor.y() + 0.35 * c.region.Size * pixelsPerPoint);
        EXPECT_GE(ink.left(), c.anchor.x() - 1);
        EXPECT_LE(ink.left(), c.anchor.x() + 0.15 * c.region.Size * pixelsPerPoint);
        // The size is the region's, in points.
        EXPECT_NEAR(ink.height(), 0.66 * c.region.Size * pixelsPerPoint, 0.15 * c.region.Size * pixelsPerPoint);
        // Counts nearly black pixels (grey below 20) inside the ink box, so antialiased mid-grey
        // edges alone would not pass.
        int black = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                black += qGray(sheet.pixel(x, y)) < 20;
        EXPECT_GT(black, 0) << "the word is black";
    }
}

TEST(ColorSheetPicture, WordsAreBoldAndARegionWithoutAWordStaysBlank)
{
    // At 96 dpi these regions anchor at (10, 10), (100, 10) and (10, 100), and the middle one is
    // given an empty word.
    const QList<RegionRecord> regions = {{150, 150, 1, 14}, {1500, 150, 2, 14}, {150, 1500, 3, 14}};
    QImage sheet = ColorSheetPicture::blankSheet(QImage(), QSize(400, 300), 96);
    ColorSheetPicture::printRegionWords(sheet, regions, {QStringLiteral("Word"), QString(), QStringLiteral("Word")});
    // The strip from x 90 to the right edge and above y 90 reaches only the second region, so any
    // ink there would come from its empty word.
    EXPECT_TRUE(inkIn(sheet.copy(90, 0, 310, 90)).isEmpty());

    auto inkCount = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    // The reference is the same word at 14 points in regular Times New Roman, on an image of 3780
    // dots per metre, which is about 96 per inch.
    QImage regular(400, 300, QImage::Format_RGB32);
    regular.setDotsPerMeterX(3780);
    regular.setDotsPerMeterY(3780);
    regular.fill(Qt::white);
    {
        QPainter painter(&regular);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSize(14);
        painter.setFont(font);
        painter.drawText(10, 40, QStringLiteral("Word"));
    }
    // The first region's word, alone in the top-left 90×90 box, must leave over a quarter more
    // dark pixels than the regular rendering.
    EXPECT_GT(inkCount(sheet.copy(0, 0, 90, 90)), inkCount(regular) * 5 / 4);
}
