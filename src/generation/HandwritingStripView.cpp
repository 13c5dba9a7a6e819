#include "generation/HandwritingStripView.h"

#include "generation/HandwritingStrip.h"
#include "platform/Twips.h"
#include "platform/WizardLook.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A transparent label that draws its text as the strip places the tracing word.
class TracingLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    void setWord(const QString& word)
    {
        setText(word);
        m_outline = HandwritingStrip::tracingWordOutline(word, font(), Twips::perPixelX(), Twips::perPixelY());
        adjustSize();
    }

    QSize sizeHint() const override
    {
        const QRectF drawn = m_outline.boundingRect();
        return {std::max(0, int(std::ceil(drawn.right())) - x()), std::max(0, int(std::ceil(drawn.bottom())) - y())};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-pos());
        painter.fillPath(m_outline, palette().color(QPalette::WindowText));
    }

private:
    QPainterPath m_outline; // in the strip's pixels
};

} // namespace

HandwritingStripView::HandwritingStripView(QWidget* parent)
    : QWidget(parent)
{
    WizardLook::setBackground(this, Qt::white);
    TestLabel = WizardLook::named<TracingLabel>("TestLabel", this);
    TestLabel->setFont(HandwritingStrip::tracingFont());
    TestLabel->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = TestLabel->palette();
    palette.setColor(QPalette::WindowText, HandwritingStrip::tracingColor());
    TestLabel->setPalette(palette);
    TestLabel->move(Twips::toPxX(HandwritingStrip::TracingWordAt.x()), Twips::toPxY(HandwritingStrip::TracingWordAt.y()));
}

void HandwritingStripView::setTracingWord(const QString& word)
{
    static_cast<TracingLabel*>(TestLabel)->setWord(word);
}

void HandwritingStripView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    HandwritingStrip::paintGuideLines(painter, Twips::perPixelX(), Twips::perPixelY());
}
