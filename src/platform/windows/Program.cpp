/*
 * Keeps the program-wide ended flag and a function-local registry of window makers. Show and
 * ShowModal build a fresh window through the maker registered for its name and display it. When no
 * maker is registered, they do nothing.
 */
#include "platform/windows/Program.h"

#include "platform/windows/Form.h"
#include "platform/windows/WindowMakers.h"

#include <QApplication>

namespace {

bool g_ended = false;

WindowMakers<Program::Window>& makers()
{
    static WindowMakers<Program::Window> registered;
    return registered;
}

} // namespace

namespace Program {

void End()
{
    // The flag is set before any window is discarded, so code run while the windows go already
    // sees hasEnded() as true.
    g_ended = true;
    // Ending asks no window whether it may close.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form*>(w))
            form->Discard();
        else
            w->hide();
    }
    QCoreApplication::quit();
}

bool hasEnded()
{
    return g_ended;
}

void resetEnded()
{
    g_ended = false;
}

void setMaker(Window window, Maker make)
{
    makers().set(window, std::move(make));
}

Form* Show(Window window)
{
    Form* fresh = makers().make(window);
    if (fresh)
        fresh->Show();
    return fresh;
}

void ShowModal(Window window, QWidget* owner)
{
    if (Form* fresh = makers().make(window))
        fresh->ShowModal(owner);
}

void ShowTitle()
{
    Show(Window::Title);
}

} // namespace Program
