#pragma once

#include <QAnyStringView>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The windows and controls (platform/windows): forms and full-screen forms, the wizard's steps,
// look, route and screens, the list box, text box and the other controls, the dialogs' widgets.
// It may call every other folder of platform and the shared state; nothing of platform calls it.

class QEventLoop;
class QPushButton;

// The life every window of the program has: loaded on its first show (Form_Load), optionally
// seeing every key before its controls, shown modally over an owner, and destroyed on Unload.
// "Shows X and unloads itself" is: create and show the new window, then Unload() this one.
class Form : public QWidget
{
    Q_OBJECT

public:
    enum class UnloadMode { ControlMenu, Code };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs Form_Load once, without showing.
    void Load();
    // Load when needed, then show.
    void Show();
    // Load when needed, show application-modal over the owner and return when hidden or unloaded.
    void ShowModal(QWidget* owner = nullptr);
    void Hide();
    // Asks Form_QueryUnload (code), runs Form_Unload, hides and destroys the window. Its own
    // boxes and modal windows still open over it close with it.
    void Unload();
    // Hides and destroys the window without asking it or running Form_Unload: the program ends.
    void Discard();

    // While one lives, a modal box or window runs an event loop of its own inside the handler of
    // some window. A window unloaded meanwhile (a screen reader can press its buttons) is gone
    // for the program at once, but destroyed only when the last of these loops has ended, so that
    // the handler below finds its window still there and can see isUnloaded().
    class ModalLoop final
    {
    public:
        ModalLoop();
        ~ModalLoop();
        ModalLoop(const ModalLoop&) = delete;
        ModalLoop& operator=(const ModalLoop&) = delete;
    };

    bool isLoaded() const { return m_loaded; }
    bool isUnloaded() const { return m_unloaded; }

    // Every window loaded and not yet unloaded, oldest first.
    static QList<Form*> openForms();
    template <class F>
    static F* find()
    {
        for (Form* f : openForms())
            if (auto* typed = qobject_cast<F*>(f))
                return typed;
        return nullptr;
    }

signals:
    // Hide or Unload hid the window.
    void hidden();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    // With key preview on, every key of the window comes here first; set keyAscii to 0 to swallow it.
    virtual void Form_KeyPress(int& keyAscii) { Q_UNUSED(keyAscii); }
    // Return false to refuse closing.
    virtual bool Form_QueryUnload(UnloadMode mode)
    {
        Q_UNUSED(mode);
        return true;
    }
    virtual void Form_Unload() {}
    virtual void Form_Resize() {}

    void setKeyPreview(bool on);

    // From now on the window unloads itself when another window of the program becomes active in
    // its place. Its own message, input and file boxes are not windows of the program: it stays
    // behind them, behind a window it opened over itself, and when a program of the desktop (the
    // web browser) comes to the front.
    void closeWhenAnotherWindowActivates();

    // Maximised, with a fixed border, a title and a close box but no minimise or maximise box.
    void setMaximisedFrame();

    // A dialog of a fixed size in twips, with a title and a close box but no minimise or maximise box.
    void setFixedDialogFrame(double widthTwips, double heightTwips);

    // Positions a child in twips.
    static void placeTwips(QWidget* widget, double left, double top, double width, double height);
    // Puts the window's centre on the screen's centre.
    void centreOnScreen();

    enum class Ticks { Once, Repeatedly };
    // A timer of this window named `name` (tests find it by that name) that calls onTick
    // intervalMs after start(). Ticks::Once: it is off again before the handler runs, so a
    // handler that polls starts it at its end. Unloading the window stops it, so no tick reaches
    // an unloaded window.
    //     Timer1 = makeTimer("Timer1", 1, &ChooseList::Timer1_Timer);
    //     void ChooseList::Form_Load() { ...; Timer1->start(); }
    template <class Window>
    QTimer* makeTimer(QAnyStringView name, int intervalMs, void (Window::*onTick)(), Ticks ticks = Ticks::Once)
    {
        QTimer* timer = newTimer(name, intervalMs, ticks);
        connect(timer, &QTimer::timeout, static_cast<Window*>(this), onTick);
        return timer;
    }

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Enter presses the push button with the focus, as Space does, and elsewhere the window's
    // default button (setDefault) while it shows and is enabled. A control that takes Enter
    // itself keeps it; a text box passes it on after its own Enter, so a window with a default
    // button gives its text boxes none.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer* newTimer(QAnyStringView name, int intervalMs, Ticks ticks);
    // What every way of unloading ends with: the window leaves the open forms, its timers stop.
    void markUnloaded();
    // Closes the message, input and file boxes and the modal windows open over this window.
    void closeOwnBoxes();
    // Destroys the window once no modal loop runs.
    void destroyWhenSafe();
    // Whether the window now active is a window of the program that this one did not open.
    bool anotherFormIsActive() const;
    // The button Enter presses, or nullptr.
    QPushButton* enterButton() const;

    QList<QPointer<QTimer>> m_timers;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_keyPreview = false;
    bool m_closeWhenAnotherActivates = false;
    bool m_inUnload = false;
    const QEvent* m_lastKey = nullptr;
    quint64 m_lastKeyTime = 0;
    QPointer<QWidget> m_lastKeyReceiver;
};

// The ASCII code of a key press as the windows' key handlers expect it (Esc 27, Enter 13, ...), or 0.
int keyAscii(const class QKeyEvent* event);
