/*
 * Gives windows a load, show and unload life cycle. Load runs Form_Load once and adds the window
 * to the registry of open forms. Unload, or a close from the window system, asks Form_QueryUnload,
 * runs Form_Unload, stops the window's timers, closes its visible boxes and destroys the window
 * later. ShowModal runs a local event loop until the window hides or is destroyed, and while any
 * such loop runs, unloaded windows are kept until the outermost loop ends. Activation, resize and
 * key events reach the Form_ handlers only between load and unload.
 */
#include "platform/windows/Form.h"

#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {
QList<Form*>& registry()
{
    static QList<Form*> forms;
    return forms;
}

// How many ShowModal loops are running now, nested ones included.
int g_modalLoops = 0;

// Windows unloaded while a modal loop ran, to be destroyed when the last one ends.
QList<QPointer<Form>>& unloadedInLoops()
{
    static QList<QPointer<Form>> forms;
    return forms;
}
}

Form::ModalLoop::ModalLoop()
{
    ++g_modalLoops;
}

Form::ModalLoop::~ModalLoop()
{
    // Only the end of the outermost loop releases the deferred windows.
    if (--g_modalLoops > 0)
        return;
    // Posted from the handler that opened the outermost loop: Qt deletes them once it has returned.
    const QList<QPointer<Form>> forms = std::exchange(unloadedInLoops(), {});
    for (const QPointer<Form>& form : forms)
        if (form)
            form->deleteLater();
}

// Escape, Enter, Backspace and Tab map to their ASCII codes, and other keys to their first
// character's code, e.g. 'a' is 97; keys with no text, such as arrows, give 0.
int keyAscii(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        break;
    }
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    // Closing does not delete the window; destroyWhenSafe does that after unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    // A window destroyed without Unload leaves the registry here and stops filtering the
    // application's events.
    registry().removeAll(this);
    if (m_keyPreview)
        qApp->removeEventFilter(this);
}

void Form::Load()
{
    // Load runs once: Form_Load never runs twice, and an unloaded window is never loaded again.
    if (m_loaded || m_unloaded)
        return;
    m_loaded = true;
    registry().append(this);
    Form_Load();
}

void Form::Show()
{
    Load();
    // Form_Load may have unloaded the window, in which case it is not shown.
    if (m_unloaded)
        return;
    show();
    raise();
    activateWindow();
}

void Form::ShowModal(QWidget* owner)
{
    Load();
    if (m_unloaded)
        return;
    // The flags are given again with Qt::Dialog so that the reparented window stays a separate
    // window.
    if (owner && owner->window() != this) {
        // Keep a top-level window, but stay above the owner.
        setParent(owner->window(), windowFlags() | Qt::Dialog);
    }
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> self(this);
    QEventLoop loop;
    // Both a hide from the program and destruction end the loop; a hide made by the window system
    // does not, since hideEvent emits nothing for it.
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    // The loop is skipped when showing already destroyed or hid the window, because nothing would
    // then end it.
    if (self && isVisible()) {
        const ModalLoop running;
        loop.exec();
    }
}

void Form::Hide()
{
    hide();
}

void Form::Unload()
{
    // m_inUnload stops a second Unload or close that starts from inside Form_QueryUnload or
    // Form_Unload.
    if (m_unloaded || m_inUnload)
        return;
    m_inUnload = true;
    // If Form_QueryUnload returns false, the unload is cancelled and the window stays loaded; a
    // window never loaded skips both handlers.
    if (m_loaded && !Form_QueryUnload(UnloadMode::Code)) {
        m_inUnload = false;
        return;
    }
    if (m_loaded)
        Form_Unload();
    markUnloaded();
    hide();
    closeOwnBoxes();
    destroyWhenSafe();
}

// Discard ends the window without asking: it calls neither Form_QueryUnload nor Form_Unload, and
// leaves its boxes as they are.
void Form::Discard()
{
    markUnloaded();
    hide();
    destroyWhenSafe();
}

void Form::closeOwnBoxes()
{
    // Visible dialogs are rejected and visible modal child windows are unloaded, so no modal box
    // stays open on a window being unloaded.
    for (QDialog* box : findChildren<QDialog*>())
        if (box->isVisible())
            box->reject();
    for (Form* window : findChildren<Form*>())
        if (window->isModal() && window->isVisible())
            window->Unload();
}

void Form::destroyWhenSafe()
{
    // While a modal loop runs, the window is kept until the outermost loop ends; otherwise
    // deleteLater deletes it once control returns to the event loop.
    if (g_modalLoops > 0)
        unloadedInLoops().append(this);
    else
        deleteLater();
}

void Form::markUnloaded()
{
    m_unloaded = true;
    registry().removeAll(this);
    // Timers are stopped so that no tick reaches an unloaded window; QPointer skips timers already
    // deleted.
    for (const QPointer<QTimer>& timer : m_timers)
        if (timer)
            timer->stop();
}

QTimer* Form::newTimer(QAnyStringView name, int intervalMs, Ticks ticks)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    // Ticks::Once makes a single-shot timer; the timer is not started here.
    timer->setSingleShot(ticks == Ticks::Once);
    m_timers.append(timer);
    return timer;
}

QList<Form*> Form::openForms()
{
    // Holds the windows loaded and not yet unloaded, in load order.
    return registry();
}

void Form::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::closeWhenAnotherWindowActivates()
{
    m_closeWhenAnotherActivates = true;
}

void Form::setMaximisedFrame()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A window of no size is never mapped; start from the screen's size, then maximise.
    if (auto* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void Form::setFixedDialogFrame(double widthTwips, double heightTwips)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::toPxX(widthTwips), Twips::toPxY(heightTwips));
}

void Form::placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    WizardLook::placeTwips(widget, left, top, width, height);
}

void Form::centreOnScreen()
{
    // Works in twips: the screen's centre less half the window's size, so a 9600-twip window on a
    // 19200-twip screen sits at 4800.
    const double left = Twips::screenWidth() / 2 - width() * Twips::perPixelX() / 2;
    const double top = Twips::screenHeight() / 2 - height() * Twips::perPixelY() / 2;
    move(Twips::toPxX(left), Twips::toPxY(top));
}

bool Form::anotherFormIsActive() const
{
    QWidget* active = QApplication::activeWindow();
    // Only another Form counts, and this window or one of its children does not.
    if (!qobject_cast<Form*>(active))
        return false;
    for (QWidget* w = active; w; w = w->parentWidget())
        if (w == this)
            return false;
    return true;
}

void Form::closeEvent(QCloseEvent* event)
{
    // A close during or after unload goes through without asking again.
    if (m_unloaded || m_inUnload) {
        event->accept();
        return;
    }
    m_inUnload = true;
    // A close event asks with UnloadMode::ControlMenu, where Unload asks with UnloadMode::Code.
    if (m_loaded && !Form_QueryUnload(UnloadMode::ControlMenu)) {
        m_inUnload = false;
        event->ignore();
        return;
    }
    if (m_loaded)
        Form_Unload();
    markUnloaded();
    event->accept();
    closeOwnBoxes();
    destroyWhenSafe();
}

// A hide the window system makes (the window minimised with its owner, a workspace switched)
// does not end the window: the program's own Hide and Unload do.
void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter clicks this window's focused push button, or else its default button; with neither,
    // the key goes to QWidget as usual.
    if (QPushButton* button = enter ? enterButton() : nullptr) {
        event->accept();
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPushButton* Form::enterButton() const
{
    const auto pressable = [this](const QPushButton* button) {
        return button && button->window() == this && button->isVisible() && button->isEnabled();
    };
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget()); pressable(focused))
        return focused;
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isDefault() && pressable(button))
            return button;
    return nullptr;
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_loaded && !m_unloaded)
        Form_Resize();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // When another Form takes activation, a window set by closeWhenAnotherWindowActivates is
    // unloaded instead of running Form_Deactivate.
    if (event->type() == QEvent::ActivationChange && m_loaded && !m_unloaded) {
        if (isActiveWindow()) {
            Form_Activate();
        } else if (m_closeWhenAnotherActivates && anotherFormIsActive()) {
            Unload();
        } else {
            Form_Deactivate();
        }
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the application, so it sees every key press; only presses aimed
    // at a widget of this window count.
    if (m_keyPreview && event->type() == QEvent::KeyPress && !m_unloaded) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            // An ignored key travels up to the parents; the window sees it once. A new key may
            // reuse the address and time of the last one, but it starts again at the focus.
            const bool travelling = key == m_lastKey && key->timestamp() == m_lastKeyTime && m_lastKeyReceiver
                && m_lastKeyReceiver->parentWidget() == widget;
            // The key is remembered so that its next delivery, on its way up to the parent, can be
            // recognised.
            m_lastKey = key;
            m_lastKeyTime = key->timestamp();
            m_lastKeyReceiver = widget;
            if (travelling)
                return QWidget::eventFilter(watched, event);
            int ascii = keyAscii(key);
            if (ascii != 0) {
                QPointer<Form> self(this);
                Form_KeyPress(ascii);
                // The key is consumed when the window is gone after the handler or ascii reads 0;
                // otherwise it still reaches its widget.
                if (!self || ascii == 0)
                    return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
