/*
 * Sets up the process-wide services in order, then shows the splash backdrop and runs the Qt event
 * loop until the program quits.
 */
#include "ProgramWindows.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/files/FileReplacement.h"
#include "platform/printing/SystemPrinter.h"
#include "platform/windows/FrameStyle.h"
#include "platform/windows/WidgetDialogs.h"
#include "shell/SplashBack.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    FileReplacement::letWritesFailPastFileSizeLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivo"));
    Fonts::install();
    FrameStyle::install();
    // Dialogs::current() throws until this is installed, so it must come before any window can
    // show a box.
    Dialogs::install(std::make_unique<WidgetDialogs>());
    SystemPrinter::install();
    registerProgramWindows();

    auto* backdrop = new SplashBack;
    backdrop->Show();
    return app.exec();
}
