/*
 * Converts layout measures between twips and pixels from the primary screen's logical dots per
 * inch, asked again on every call; with no screen it takes 15 twips a pixel and a screen of 12000
 * by 9000 twips.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
QScreen* screen()
{
    return QGuiApplication::primaryScreen();
}
}

namespace Twips {

double perPixelX()
{
    auto* s = screen();
    return s ? 1440.0 / s->logicalDotsPerInchX() : 15.0;
}

double perPixelY()
{
    auto* s = screen();
    return s ? 1440.0 / s->logicalDotsPerInchY() : 15.0;
}

int toPxX(double twips)
{
    // Rounds to the nearest pixel: at 96 dots per inch a pixel is 1440 / 96 = 15 twips, so 1500
    // twips give 100 pixels.
    return static_cast<int>(std::lround(twips / perPixelX()));
}

int toPxY(double twips)
{
    return static_cast<int>(std::lround(twips / perPixelY()));
}

QRect toPx(double left, double top, double width, double height)
{
    return QRect(toPxX(left), toPxY(top), toPxX(width), toPxY(height));
}

QRectF fromPx(const QRect& rect)
{
    return QRectF(rect.x() * perPixelX(), rect.y() * perPixelY(), rect.width() * perPixelX(),
                  rect.height() * perPixelY());
}

double screenWidth()
{
    auto* s = screen();
    return s ? s->geometry().width() * perPixelX() : 12000.0;
}

double screenHeight()
{
    auto* s = screen();
    return s ? s->geometry().height() * perPixelY() : 9000.0;
}

} // namespace Twips
