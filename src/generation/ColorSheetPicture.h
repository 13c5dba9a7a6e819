#pragma once

#include "generation/RegionFile.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

// The picture the colour-in window keeps and copies: the line drawing with a word over each region.
namespace ColorSheetPicture {

// A white picture of `pixels` at `dotsPerInch`, with the line drawing at its own size from the
// top-left corner (not stretched, cut off where it is larger).
QImage blankSheet(const QImage& drawing, const QSize& pixels, double dotsPerInch);

// Prints words[i] over region i in bold black "Times New Roman" at the region's size, with the
// text's top-left corner (not its baseline) at the region's X and Y; twips and points become
// pixels at the sheet's own dots per inch. A region without a word prints nothing.
void printRegionWords(QImage& sheet, const QList<RegionRecord>& regions, const QStringList& words);

} // namespace ColorSheetPicture
