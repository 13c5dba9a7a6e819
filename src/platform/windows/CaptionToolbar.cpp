/*
 * Builds a fixed toolbar at the top left of a window, with one action per ToolbarButton in order,
 * and sends every click through a single callback with the clicked action's text.
 * FollowWindowWidth then watches the window's resizes and stretches the toolbar to each new width,
 * at the height of its size hint.
 */
#include "platform/windows/CaptionToolbar.h"

#include "platform/Pictures.h"
#include "platform/windows/WizardLook.h"

#include <QAction>
#include <QEvent>
#include <QPixmap>
#include <QToolBar>

namespace {

// Keeps the toolbar as wide as its window.
class FollowWindowWidth final : public QObject
{
public:
    FollowWindowWidth(QToolBar* toolbar, QWidget* window)
        : QObject(toolbar)
        , m_toolbar(toolbar)
    {
        // Because it is parented to the toolbar, the filter is deleted with it; it watches the
        // window, not the toolbar.
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_toolbar->setGeometry(0, 0, static_cast<QWidget*>(watched)->width(), m_toolbar->sizeHint().height());
        // The event goes on to the window unchanged.
        return QObject::eventFilter(watched, event);
    }

private:
    QToolBar* m_toolbar;
};

} // namespace

QToolBar* makeCaptionToolbar(QWidget* window, std::span<const ToolbarButton> buttons,
                             std::function<void(const QString& caption)> onClick)
{
    auto* toolbar = new QToolBar(window);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(32, 32));
    WizardLook::useDesktopColours(toolbar);
    for (const ToolbarButton& b : buttons) {
        const QString caption = QString::fromLatin1(b.caption);
        // addAction sets the action's text to the caption as stored, and actionTriggered later
        // hands that text to onClick.
        QAction* action = toolbar->addAction(caption);
        action->setObjectName(caption);
        // The button shows the icon text, in which a doubled ampersand is one.
        action->setIconText(caption);
        action->setToolTip(QString::fromLatin1(b.tooltip));
        const QImage picture = Pictures::loadImage(QString::fromLatin1(b.picture));
        // A picture that does not load leaves the button with its caption only.
        if (!picture.isNull())
            action->setIcon(QPixmap::fromImage(picture));
    }
    // With window as the context object, the connection ends when the window is destroyed.
    QObject::connect(toolbar, &QToolBar::actionTriggered, window,
                     [onClick = std::move(onClick)](QAction* action) { onClick(action->text()); });
    // The filter acts only on later resizes, so the first width is set here.
    toolbar->setGeometry(0, 0, window->width(), toolbar->sizeHint().height());
    new FollowWindowWidth(toolbar, window);
    return toolbar;
}
