/*
 * Turns a label into a click target with an event filter owned by the label, so the filter and its
 * callback go when the label does. A left release inside the label's rect runs the callback and is
 * consumed. Releasing after dragging off the label does nothing, and each call adds another
 * filter.
 */
#include "platform/windows/LabelClick.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

class LabelClickFilter final : public QObject
{
public:
    LabelClickFilter(QLabel* label, std::function<void()> onClick)
        : QObject(label)
        , m_label(label)
        , m_onClick(std::move(onClick))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint())) {
                m_onClick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_label;
    std::function<void()> m_onClick;
};

} // namespace

void onLabelClick(QLabel* label, std::function<void()> onClick)
{
    new LabelClickFilter(label, std::move(onClick));
}
