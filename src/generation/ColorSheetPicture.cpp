/*
 * Makes and fills the picture the colour-in window keeps. blankSheet puts the drawing on a white
 * sheet and stores its dots per inch in the image. printRegionWords reads that resolution back to
 * turn twips into pixels while it prints each region's word.
 */
#include "generation/ColorSheetPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kMetresPerInch = 0.0254;

} // namespace

namespace ColorSheetPicture {

QImage blankSheet(const QImage& drawing, const QSize& pixels, double dotsPerInch)
{
    QImage sheet(pixels, QImage::Format_RGB32);
    // QImage stores resolution in dots per metre, so dots per inch are divided by 0.0254 and
    // rounded; 96 dpi becomes 3780.
    const int dotsPerMetre = int(std::lround(dotsPerInch / kMetresPerInch));
    sheet.setDotsPerMeterX(dotsPerMetre);
    sheet.setDotsPerMeterY(dotsPerMetre);
    // The new image's pixels are uninitialised, so it is filled before drawing; a null drawing
    // leaves the sheet plain white.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, drawing);
    return sheet;
}

void printRegionWords(QImage& sheet, const QList<RegionRecord>& regions, const QStringList& words)
{
    QPainter painter(&sheet);
    painter.setPen(Qt::black);
    // logicalDpiX and logicalDpiY come from the dots per metre set in blankSheet.
    const double pixelsPerTwipX = sheet.logicalDpiX() / kTwipsPerInch;
    const double pixelsPerTwipY = sheet.logicalDpiY() / kTwipsPerInch;
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    // The loop stops at the shorter list, so regions without words, or words without regions, are
    // ignored.
    for (qsizetype i = 0; i < regions.size() && i < words.size(); ++i) {
        if (words[i].isEmpty())
            continue;
        font.setPointSize(regions[i].Size);
        painter.setFont(font);
        // The metrics are taken for the sheet, so point sizes turn into pixels at the sheet's
        // resolution.
        const QFontMetricsF metrics(font, &sheet);
        // Adding the ascent moves the baseline down, so the top of the text sits at the region's
        // Y.
        const QPointF baseline(regions[i].X * pixelsPerTwipX, regions[i].Y * pixelsPerTwipY + metrics.ascent());
        painter.drawText(baseline, words[i]);
    }
}

} // namespace ColorSheetPicture
