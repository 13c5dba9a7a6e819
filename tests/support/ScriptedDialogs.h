#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <variant>

class QDialog;
class QPrintDialog;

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
    // The next printer dialog is the one the teacher sees; `act` runs on it once it is on the
    // screen and ends by accepting or rejecting it.
    static void answerPrinterOnScreen(std::function<void(QPrintDialog*)> act);
    // The next message, input or file box is the one the teacher sees, with its own event loop: `act`
    // runs on it once it is on the screen and ends by closing it, itself or through the window
    // behind it.
    static void answerOnScreen(Shown::Kind kind, std::function<void(QDialog*)> act);

    // The answer to the next box of any kind, so that a table of cases can hold the replies of a
    // whole command in the order its boxes come: a button, a file's path or a typed text (nullopt
    // for Cancel).
    struct Reply
    {
        Shown::Kind kind;
        std::variant<MsgAnswer, std::optional<QString>> answer;
    };
    static Reply button(MsgAnswer answer) { return {Shown::Kind::Message, answer}; }
    static Reply file(std::optional<QString> path) { return {Shown::Kind::OpenFile, std::move(path)}; }
    static Reply typed(std::optional<QString> text) { return {Shown::Kind::Input, std::move(text)}; }
    static void answer(const QList<Reply>& replies);

    static const QList<Shown>& shown();
    static QStringList messages();       // the texts of the message boxes shown, in order
    static const Shown* lastMessage();
    // The message boxes shown, each as "title: text".
    static QStringList titledMessages();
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
