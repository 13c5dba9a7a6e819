#include "generation/HandwritingStrip.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The strip at 15 twips a pixel, white under its guide lines.
QImage paintedStrip()
{
    QImage strip(627, 119, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    HandwritingStrip::paintGuideLines(painter, 15, 15);
    return strip;
}

} // namespace

TEST(HandwritingStrip, GuideLinesStandWhereTheStripPutsThem)
{
    const QImage strip = paintedStrip();
    const QRgb line = HandwritingStrip::lineColor().rgb();
    const QRgb white = QColor(Qt::white).rgb();
    struct Case { const char* where; int x; int y; QRgb colour; };
    const Case cases[] = {
        // the top line, 3 pixels thick round y = 135 twips, from the left edge to 9270 twips
        {"top line, left end", 0, 9, line},
        {"top line, upper pixel row", 300, 8, line},
        {"top line, lower pixel row", 300, 10, line},
        {"above the top line", 300, 7, white},
        {"below the top line", 300, 11, white},
        {"top line, right end", 617, 9, line},
        {"past the top line", 620, 9, white},
        // the base line, 3 pixels thick round y = 1185 twips, from 60 twips
        {"before the base line", 3, 79, white},
        {"base line, left end", 4, 79, line},
        {"base line, pixel rows", 300, 78, line},
        {"base line, lower row", 300, 80, line},
        {"below the base line", 300, 81, white},
        {"past the base line", 618, 79, white},
        // the dashed middle line is one pixel thick and starts off the left edge
        {"middle line, left edge", 0, 43, line},
        {"above the middle line", 0, 42, white},
        {"below the middle line", 0, 44, white},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strip.pixel(c.x, c.y), c.colour) << c.where;
}

TEST(HandwritingStrip, TheMiddleLineIsDashed)
{
    const QImage strip = paintedStrip();
    int drawn = 0;
    int gaps = 0;
    for (int x = 0; x < 616; ++x)
        (strip.pixel(x, 43) == HandwritingStrip::lineColor().rgb() ? drawn : gaps)++;
    EXPECT_GT(drawn, 100);
    EXPECT_GT(gaps, 100);
    EXPECT_NE(strip.pixel(620, 43), HandwritingStrip::lineColor().rgb());
}
