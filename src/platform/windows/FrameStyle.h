#pragma once

#include <QProxyStyle>

// The platform's style with frames drawn as a Windows frame draws them: an etched line and
// nothing over the frame's own colour, so that a frame shows exactly the colour it is given; the
// caption on the top line, a few pixels in from the left edge, the line broken behind it.
class FrameStyle final : public QProxyStyle
{
public:
    // Makes it the application's style; call once after the application object exists.
    static void install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
};
