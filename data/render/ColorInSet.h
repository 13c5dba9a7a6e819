#pragma once

#include <QString>

// A colour-in picture set made from one SVG drawing whose region shapes carry a data-colour
// attribute (1 Blue, 2 Red, 3 Green, 4 Brown, 5 Yellow, 6 Light Blue, 7 Black, 8 Purple):
// N.jpg (white regions, black lines), NC.jpg (regions in their colours) and N.cs (one record of
// X, Y in twips, colour and point size per region, in document order). Each word anchor is
// placed where a long word in bold Times New Roman fits inside the visible part of its region.
namespace ColorInSet {

bool make(const QString& svgPath, const QString& outDir, const QString& name, QString* error);

} // namespace ColorInSet
