#pragma once

#include "platform/windows/Form.h"
#include "platform/windows/Program.h"
#include "support/QtPrinting.h"

#include <QAnyStringView>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

class QDialog;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QImage;
class QListWidget;

// The one kit for tests that drive the program's windows the way a teacher does. With
// ProgramFolderTest (a fresh program folder, shared state and scripted dialogs per test):
//
//     auto* screen = new ChooseList;                        // or reach it through the route
//     screen->Show();
//     ASSERT_TRUE(Gui::waitFor([&] { return Gui::control<QListWidget>(screen, "TheLists")->isVisible(); }));
//     ScriptedDialogs::answerMessage(MsgAnswer::OK);       // a message box: the scripted dialogs
//     Gui::answerModal<LangChoose>([](LangChoose* dialog) { // a modal window of the program's own
//         Gui::click(dialog, "Command1");
//     });
//     Gui::click(screen, "Command1");                      // "Continue>>"
//     auto* next = Gui::waitForWindow<PickWords>();
//     ASSERT_NE(next, nullptr);
//     Gui::pressEsc(next);
//
// Every control is found by its object name (the member's name, "CLOp(3)" for an element of a
// control array) and its type. A helper fails the test where the window does not hold what the
// test expects, so a wrong name reads as a failure, not a crash.
namespace Gui {

// How long waitFor() and waitForWindow() wait before they give up.
constexpr int kWaitMs = 5000;

// The child of the window named `name` of type T, or nullptr (and a failure) when there is none.
template <class T = QWidget>
T* control(const QObject* window, QAnyStringView name)
{
    T* found = window ? window->findChild<T*>(name.toString()) : nullptr;
    EXPECT_NE(found, nullptr) << "no " << T::staticMetaObject.className() << " named "
                              << name.toString().toStdString();
    return found;
}

// Clicks the button (push, tool, check or radio) named `name`, or triggers the action of that
// name (menu commands).
void click(const QObject* window, QAnyStringView name);
// Presses the key on the widget (a window sees it first when it previews keys), with the
// modifier keys held.
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void pressEsc(QWidget* window);

// Clicks (or double-clicks) the entry of the shown list box with that text, the way the mouse does,
// with the modifier keys held: in a box where each click toggles an entry, the click toggles it.
// Fails when no entry has it.
void clickEntry(QListWidget* box, const QString& text, Qt::KeyboardModifiers modifiers = {});
void doubleClickEntry(QListWidget* box, const QString& text);
// The texts of the box's entries, and of those selected, in its order.
QStringList entries(const QListWidget* box);
QStringList selectedEntries(const QListWidget* box);

// Runs the event loop until the condition holds; false when it still does not after timeoutMs.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs);

// The open window of the class, waiting until one is open; nullptr (and a failure) when none comes.
template <class F>
F* waitForWindow(int timeoutMs = kWaitMs)
{
    F* found = nullptr;
    EXPECT_TRUE(waitFor([&] { return (found = Form::find<F>()) != nullptr; }, timeoutMs))
        << F::staticMetaObject.className() << " never opened";
    return found;
}

// Answers the next modal window of the class: once one is open and modal, `answer` runs on it
// inside the window's own event loop (it ends by closing the window, e.g. clicking its OK). Queue
// the answer before the click that opens the window. An answer that never runs fails the test at
// its end (ProgramFolderTest checks allModalsAnswered()).
void answerModal(const QMetaObject& windowClass, std::function<void(Form*)> answer);
template <class F>
void answerModal(std::function<void(F*)> answer)
{
    answerModal(F::staticMetaObject, [answer = std::move(answer)](Form* window) { answer(static_cast<F*>(window)); });
}
// True when every queued answer has run; forgets the ones that have not.
bool allModalsAnswered();

// Acts on the next modal dialog of the platform (a message box, a file or printer dialog) as soon
// as it is on the screen; `act` ends by closing it. Fails the test when none comes, or when the
// dialog stays open.
void whenDialogAppears(std::function<void(QDialog*)> act);
// --- Looks: what a window shows, read from its pixels -------------------------------------------

// The widget as the screen shows it, its children included.
QImage shot(QWidget* widget);
// What the widget draws itself, on a transparent ground, and the box around every pixel it drew
// (in its own coordinates; empty when it drew nothing).
QImage ownDrawing(QWidget* widget);
QRect inkBox(QWidget* widget);
// The darkest colour in the part of the picture (by lightness), and the one most of its pixels have.
QColor darkestColour(const QImage& picture, const QRect& part);
QColor commonestColour(const QImage& picture, const QRect& part);
// The contrast of two colours as the Web Content Accessibility Guidelines measure it, from 1 (the
// same lightness) to 21 (black on white): the ratio of their relative luminances, each plus 0.05.
double contrastRatio(const QColor& one, const QColor& other);
// The contrast of a text with its ground in the part of the picture where it stands: the ground is
// the colour most of the part's pixels have, the text the pixel that stands out from it most.
double textContrast(const QImage& picture, const QRect& part);
// Where a check box or option button draws its caption, in its own coordinates.
QRect captionRect(const QAbstractButton* button);
// Where a frame draws its caption, in its own coordinates, and the names of the shown controls
// inside it that the caption touches (a control whose place meets the caption or its edge).
QRect frameCaptionRect(const QGroupBox* frame);
QStringList controlsTouchingCaption(const QGroupBox* frame);
// Where a combo box shows its current entry, and how wide that text is drawn in its font.
QRect shownTextRect(const QComboBox* box);
int shownTextWidth(const QComboBox* box);

// Runs the tests of this test binary that the filter names ("Suite.Name:Suite.Other*") in a
// program of their own whose screen is `size` pixels at 96 dots per inch, so that a layout is
// checked at many screen sizes; fails with the run's output when they do not all pass there.
::testing::AssertionResult passesOnScreen(const char* tests, QSize size);

// While it lives, showing the window (through Program) only counts: a test of a window that opens
// another sees that it asked for it, without a real one opening (or before it is built).
class WindowCounter
{
public:
    explicit WindowCounter(Program::Window window);
    ~WindowCounter();
    WindowCounter(const WindowCounter&) = delete;
    WindowCounter& operator=(const WindowCounter&) = delete;

    // Times the window was asked for.
    int count() const { return m_count; }

private:
    Program::Window m_window;
    int m_count = 0;
};

// The title screen's: a test of a screen that goes back to the title screen sees that it asked
// for it.
class TitleCounter final : public WindowCounter
{
public:
    TitleCounter()
        : WindowCounter(Program::Window::Title)
    {
    }
};

} // namespace Gui
