/*
 * Keeps the one installed Dialogs implementation in a function-local static. It routes the free
 * MsgBox, InputBox and Beep calls to that implementation, filling an empty title with the
 * program's title.
 */
#include "platform/Dialogs.h"

#include <stdexcept>

namespace {
std::unique_ptr<Dialogs>& installed()
{
    static std::unique_ptr<Dialogs> d;
    return d;
}

QString titleOrProgram(const QString& title)
{
    return title.isEmpty() ? Dialogs::programTitle() : title;
}
}

Dialogs& Dialogs::current()
{
    // A box asked for before install fails loudly instead of dereferencing an empty pointer.
    if (!installed())
        throw std::logic_error("no Dialogs installed");
    return *installed();
}

void Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    installed() = std::move(dialogs);
}

const QString& Dialogs::programTitle()
{
    static const QString title = QStringLiteral("Tessivo");
    return title;
}

MsgAnswer MsgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon)
{
    return Dialogs::current().message(text, buttons, icon, titleOrProgram(title));
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return Dialogs::current().input(prompt, titleOrProgram(title), defaultText);
}

void Beep()
{
    Dialogs::current().beep();
}
