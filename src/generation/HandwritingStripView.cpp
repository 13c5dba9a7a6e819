#include "generation/HandwritingStripView.h"

#include "generation/HandwritingStrip.h"
#include "platform/Twips.h"
#include "platform/WizardLook.h"

#include <QLabel>
#include <QPainter>

namespace {

// A transparent label that sets its text on the strip's base line.
class TracingLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 1, baseline() + metrics.descent()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPoint(0, baseline()), text());
    }

private:
    static int baseline()
    {
        return Twips::toPxY(HandwritingStrip::TracingBaseline - HandwritingStrip::TracingWordAt.y());
    }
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
    TestLabel->setText(word);
    TestLabel->adjustSize();
}

void HandwritingStripView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    HandwritingStrip::paintGuideLines(painter, Twips::perPixelX(), Twips::perPixelY());
}
