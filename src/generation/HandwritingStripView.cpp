#include "generation/HandwritingStripView.h"

#include "generation/HandwritingStrip.h"
#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// A transparent label that draws its text as the strip places the tracing word. From its corner it
// grows to fit the letters: right and down, and up where an accent rises above the corner.
class TracingLabel final : public QLabel
{
public:
    TracingLabel(QPoint corner, QWidget* parent)
        : QLabel(parent)
        , m_corner(corner)
    {
        move(corner);
    }

    void setWord(const QString& word)
    {
        setText(word);
        m_outline = HandwritingStrip::tracingWordOutline(word, font(), Twips::perPixelX(), Twips::perPixelY());
        const QRect drawn = m_outline.isEmpty() ? QRect() : m_outline.boundingRect().toAlignedRect();
        setGeometry(drawn.united(QRect(m_corner, QSize(1, 1))));
    }

    QSize sizeHint() const override { return size(); }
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
    QPoint m_corner;        // the strip's pixels
    QPainterPath m_outline; // in the strip's pixels
};

} // namespace

HandwritingStripView::HandwritingStripView(QWidget* parent)
    : QWidget(parent)
{
    WizardLook::setBackground(this, Qt::white);
    TestLabel = WizardLook::named<TracingLabel>(
        "TestLabel", this,
        QPoint(Twips::toPxX(HandwritingStrip::TracingWordAt.x()), Twips::toPxY(HandwritingStrip::TracingWordAt.y())));
    TestLabel->setFont(HandwritingStrip::tracingFont());
    TestLabel->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = TestLabel->palette();
    palette.setColor(QPalette::WindowText, HandwritingStrip::tracingColor());
    TestLabel->setPalette(palette);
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
