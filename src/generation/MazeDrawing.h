#pragma once

#include <QImage>
#include <QSize>

struct MazePath;

// The picture of a maze as its window draws it, in twips converted to the screen's pixels.
namespace MazeDrawing {

// The maze window's size as designed, in twips.
constexpr double FormWidth = 10440;
constexpr double FormHeight = 8190;

// A grid cell in twips: the width unrounded, the height rounded to whole twips.
double cellWidth();
double cellHeight();

// The window's persistent picture, white at the design size: for every cell of the rectangle the
// path reached, its letter with the letter's top-left corner at the cell's corner and a circle
// round it, the end cell a square instead; an empty cell is a black disc when only the path's
// letters show, otherwise a random capital in a circle. "START!" stands in the top-left corner.
// Seeds the random generator from the clock first.
QImage drawMaze(const MazePath& path, bool pathLettersOnly);

// The window's inner size in pixels once the maze is drawn: the path's rectangle and one and a
// half cells more each way.
QSize fittedSize(const MazePath& path);

} // namespace MazeDrawing
