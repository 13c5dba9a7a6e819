#pragma once

#include <QRectF>

// Where the list editor puts its word list and its meaning box on the screen, in twips.
namespace ListEditorLayout {

struct Places
{
    QRectF wordList;
    QRectF meaning;
};

// The least room between the word list and the meaning box: what a 1024-pixel-wide screen leaves.
constexpr double MeaningGap = 960;

// Both boxes centred from top to bottom; the list 1200 twips in from the left edge, the meaning box
// as far in from the right edge. The box is 7200 by 2400 twips where that leaves MeaningGap between
// the two; on a narrower screen it narrows to keep that gap, so that it covers no part of the list,
// and grows taller to hold as long a meaning, no taller than the list.
Places places(double screenWidth, double screenHeight);

} // namespace ListEditorLayout
