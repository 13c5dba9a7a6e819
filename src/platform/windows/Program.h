#pragma once

#include <functional>

class Form;
class QWidget;

// The program as a whole: ending it, and the windows that a window of another module opens.
//
// A window never names a window of another module: it asks Program (or, on the wizard's route,
// WizardRoute) for it by name, and one line in src/ProgramWindows.cpp tells Program how it is
// made:
//     Program::add<Manager>(Program::Window::Manager);
//     ...
//     Program::Show(Program::Window::Manager);                        // modeless
//     Program::ShowModal(Program::Window::CreateList, managerWindow);  // returns when it closes
// A window without a maker is not made: Show() then shows nothing and returns nullptr.
namespace Program {

// Closes every window and leaves the event loop.
void End();
// Whether End() was called (tests look at it instead of a finished event loop).
bool hasEnded();
void resetEnded();

// The windows opened from another module than their own.
enum class Window {
    Title,
    AboutForm,
    QuizForm,
    Manager,
    CreateList,
    EditChooseList,
    DeleteList,
    MergeForm,
    BuildListForm,
};

// Makes a fresh, not yet loaded instance of a window (nullptr: none is made).
using Maker = std::function<Form*()>;
void setMaker(Window window, Maker make);
template <class W>
void add(Window window)
{
    setMaker(window, [] { return new W; });
}

// A fresh instance, shown; nullptr when the window is not built.
Form* Show(Window window);
// A fresh instance shown modally over the owner; returns when it has closed.
void ShowModal(Window window, QWidget* owner);
// Show(Window::Title): every module goes back to the title screen this way.
void ShowTitle();

} // namespace Program
