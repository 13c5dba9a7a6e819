#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>
#include <variant>

// Dialogs that answer from a queue and record every box shown. A dialog with no queued answer
// fails the test (a message box is then answered OK / first button, the others with Cancel).
class ScriptedDialogs final : public Dialogs
{
public:
    struct Shown
    {
        enum class Kind { Message, Input, OpenFile, SaveFile, Printer, Beep } kind;
        QString text;   // message text, input prompt or file dialog title
        QString title;
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        FileDialogRequest file;
        PrinterDialogRequest printer;
        QString defaultText;
    };

    // Queue answers, in the order the dialogs will appear.
    static void answerMessage(MsgAnswer answer);
    static void answerInput(std::optional<QString> text);   // nullopt = Cancel
    static void answerFile(std::optional<QString> path);    // open or save; nullopt = Cancel
    static void answerPrinter(std::optional<PrinterChoice> choice);

    static const QList<Shown>& shown();
    static QStringList messages();       // the texts of the message boxes shown, in order
    static const Shown* lastMessage();
    static int beeps();
    // Forget queued answers and what was shown; true when every queued answer was used.
    static bool reset();

    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<PrinterChoice> printer(const PrinterDialogRequest& request) override;
};
