#include "platform/windows/FrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// How far in from the frame's left edge its caption starts, in pixels, as in Windows.
constexpr int CaptionInset = 7;

// A frame with a caption and nothing else over its line (no check box).
const QStyleOptionGroupBox* captionedFrame(const QStyleOptionComplex* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!frame || frame->text.isEmpty() || (frame->subControls & QStyle::SC_GroupBoxCheckBox))
        return nullptr;
    return frame;
}

// Rows below the baseline: where an underline starts and how many it takes.
struct UnderlineRows
{
    int top;
    int thickness;
};

// The underline in whole pixels, as thick as the font's, starting where the font has its middle:
// never on the row under the letters' feet, so that the descenders show on both sides of it.
UnderlineRows underlineRows(const QFontMetricsF& metrics)
{
    return {std::max(1, qRound(metrics.underlinePos() + metrics.lineWidth() / 2)),
            std::max(1, qRound(metrics.lineWidth()))};
}

} // namespace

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

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                 const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = control == CC_GroupBox ? captionedFrame(option) : nullptr;
    if (!frame)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QFontMetrics& metrics = frame->fontMetrics;
    switch (subControl) {
    case SC_GroupBoxLabel:
        return {CaptionInset, 0, metrics.horizontalAdvance(frame->text), metrics.height()};
    case SC_GroupBoxFrame:
        // The line through the middle of the caption.
        return frame->rect.adjusted(0, metrics.height() / 2 - 1, 0, 0);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = control == CC_GroupBox ? captionedFrame(option) : nullptr;
    if (!frame) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(CC_GroupBox, frame, SC_GroupBoxLabel, widget);
    painter->save();

    // The line, broken behind the caption with a pixel to spare on either side.
    QStyleOptionFrame line;
    line.QStyleOption::operator=(*frame);
    line.rect = subControlRect(CC_GroupBox, frame, SC_GroupBoxFrame, widget);
    painter->setClipRegion(QRegion(frame->rect) - caption.adjusted(-1, 0, 1, 0));
    proxy()->drawPrimitive(PE_FrameGroupBox, &line, painter, widget);
    painter->setClipping(false);

    // The caption without the painter's underline, which sits on the letters' feet, then its own.
    QFont font = painter->font();
    const bool underlined = font.underline();
    font.setUnderline(false);
    painter->setFont(font);
    proxy()->drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextHideMnemonic, frame->palette,
                          frame->state & State_Enabled, frame->text, QPalette::WindowText);
    if (underlined) {
        const UnderlineRows rows = underlineRows(QFontMetricsF(font));
        const int baseline = caption.top() + frame->fontMetrics.ascent();
        painter->fillRect(caption.left(), baseline + rows.top, caption.width(), rows.thickness,
                          frame->palette.windowText());
    }
    painter->restore();
}
