/*
 * Opens the help index page from the program folder through the desktop shell, maximised on
 * request, and shows a message when the shell reports failure.
 */
#include "shell/HelpPage.h"

#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

void openHelpPage(bool maximised)
{
    if (Shell::Execute(ProgramFolder::file(QStringLiteral("kez-help/kezindex.htm")), maximised) == Shell::Failed)
        MsgBox(QStringLiteral("Unable to find the default web browser to launch the help system..."));
}
