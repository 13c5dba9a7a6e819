#include "platform/FrameStyle.h"

#include <QApplication>
#include <QStyleOption>
#include <qdrawutil.h>

void FrameStyle::install()
{
    QApplication::setStyle(new FrameStyle);
}

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Some styles lay a tint over the inside of the frame; the etched line alone leaves it as coloured.
    qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
}
