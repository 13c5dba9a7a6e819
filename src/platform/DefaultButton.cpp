/*
 * Makes a push button its window's default by filtering key presses on that window. Enter or
 * Return that no control took clicks the focused push button of the same window, or else the
 * default button, as long as that button shows and is enabled.
 */
#include "platform/DefaultButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Sees the Enter that no control of the window took.
class DefaultButtonFilter final : public QObject
{
public:
    explicit DefaultButtonFilter(QPushButton* button)
        : QObject(button)
        , m_button(button)
    {
        // The window is taken once, here, which is why the button must already stand in it.
        button->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_button->window() || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        QPushButton* pressed = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (!pressed || pressed->window() != m_button->window())
            pressed = m_button;
        // A hidden or disabled button leaves the key to normal handling instead of swallowing it.
        if (!pressed->isVisible() || !pressed->isEnabled())
            return QObject::eventFilter(watched, event);
        pressed->click();
        return true;
    }

private:
    QPushButton* m_button;
};

} // namespace

void makeDefaultButton(QPushButton* button)
{
    button->setDefault(true);
    new DefaultButtonFilter(button);
}
