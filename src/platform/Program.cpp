/*
 * Keeps a process-wide ending flag and a title-screen callback in statics. End() hides every
 * top-level window, schedules only Form windows for deletion, and then quits the loop; ShowTitle()
 * does nothing until a callback is set.
 */
#include "platform/Program.h"

#include "platform/Form.h"

#include <QApplication>

namespace {
bool g_ended = false;

std::function<void()>& titleScreen()
{
    static std::function<void()> show;
    return show;
}
}

namespace Program {

void End()
{
    g_ended = true;
    // Ending asks no window whether it may close.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
        if (qobject_cast<Form*>(w))
            w->deleteLater();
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

void setTitleScreen(std::function<void()> show)
{
    titleScreen() = std::move(show);
}

void ShowTitle()
{
    if (titleScreen())
        titleScreen()();
}

} // namespace Program
