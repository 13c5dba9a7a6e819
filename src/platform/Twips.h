#pragma once

#include <QRect>
#include <QRectF>

// Window layout is computed in twips (1440 an inch) from the screen size, then drawn in pixels.
namespace Twips {

double perPixelX();
double perPixelY();
int toPxX(double twips);
int toPxY(double twips);
QRect toPx(double left, double top, double width, double height);
// A rectangle in pixels, in twips.
QRectF fromPx(const QRect& rect);
// The primary screen's size in twips.
double screenWidth();
double screenHeight();

} // namespace Twips
