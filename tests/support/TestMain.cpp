#include "ProgramWindows.h"
#include "platform/Fonts.h"
#include "platform/files/FileReplacement.h"
#include "platform/files/FolderLock.h"
#include "platform/windows/FrameStyle.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As in the program: a write past a file-size limit fails.
    FileReplacement::letWritesFailPastFileSizeLimit();
    // A change that writes another file while it holds the folder's lock ends the test at once.
    FolderLock::setNestingFatal(true);
    QApplication app(argc, argv);
    // Tests drive windows one after another; the last one closing must not end anything.
    QApplication::setQuitOnLastWindowClosed(false);
    // The same faces and frames as in the program.
    Fonts::install();
    FrameStyle::install();
    Dialogs::install(std::make_unique<ScriptedDialogs>());
    // No test starts a desktop program.
    Shell::install(std::make_unique<RecordingShell>());
    registerProgramWindows();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
