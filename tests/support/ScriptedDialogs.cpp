/*
 * Stands in for the program's dialogs. Tests queue answers with the static answer functions, and
 * each dialog the program opens is first recorded in the shown list, then takes the answer at the
 * front of the queue. All state lives in one static Script shared by every instance, so reset() is
 * needed between tests. An on-screen answer instead arranges for the test's action to run and
 * shows the real widget dialog.
 */
#include "support/ScriptedDialogs.h"

#include "platform/windows/WidgetDialogs.h"
#include "support/GuiKit.h"

#include <QPrintDialog>

#include <gtest/gtest.h>

namespace {

// The box as the teacher sees it, acted on by the test.
struct OnScreen
{
    // Runs against the real dialog once it is on screen and must close it, or the dialog's own
    // event loop never returns.
    std::function<void(QDialog*)> act;
};

using Answer = std::variant<MsgAnswer, std::optional<QString>, std::optional<PrinterChoice>, OnScreen>;

struct Script
{
    // Answers in the order they were queued, each tagged with the kind of dialog it is for.
    std::deque<std::pair<ScriptedDialogs::Shown::Kind, Answer>> queue;
    QList<ScriptedDialogs::Shown> shown;
    // Beeps are counted here as well as being recorded in shown.
    int beeps = 0;
};

Script& script()
{
    static Script s;
    return s;
}

using Kind = ScriptedDialogs::Shown::Kind;

const char* kindName(Kind k)
{
    switch (k) {
    case Kind::Message: return "message box";
    case Kind::Input: return "input box";
    case Kind::OpenFile: return "open dialog";
    case Kind::SaveFile: return "save dialog";
    case Kind::Printer: return "printer dialog";
    case Kind::Beep: return "beep";
    }
    // Only for a value outside the enumeration.
    return "?";
}

// The next queued answer for a dialog of this kind; open and save share file answers.
std::optional<Answer> take(Kind kind, const QString& text)
{
    auto& q = script().queue;
    if (q.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << text.toStdString();
        return std::nullopt;
    }
    auto [queuedKind, answer] = q.front();
    const bool fileKinds = (queuedKind == Kind::OpenFile || queuedKind == Kind::SaveFile)
        && (kind == Kind::OpenFile || kind == Kind::SaveFile);
    // On a mismatch the answer stays at the front, so the following dialogs also miss it and
    // reset() later reports an unused answer.
    if (queuedKind != kind && !fileKinds) {
        ADD_FAILURE() << "a " << kindName(kind) << " appeared (" << text.toStdString() << ") where a "
                      << kindName(queuedKind) << " was expected";
        return std::nullopt;
    }
    q.pop_front();
    return answer;
}

} // namespace

void ScriptedDialogs::answerMessage(MsgAnswer answer)
{
    script().queue.emplace_back(Kind::Message, answer);
}

void ScriptedDialogs::answerInput(std::optional<QString> text)
{
    script().queue.emplace_back(Kind::Input, std::move(text));
}

void ScriptedDialogs::answerFile(std::optional<QString> path)
{
    // Queued as an open answer; take() lets it serve a save dialog too.
    script().queue.emplace_back(Kind::OpenFile, std::move(path));
}

void ScriptedDialogs::answerPrinter(std::optional<PrinterChoice> choice)
{
    script().queue.emplace_back(Kind::Printer, std::move(choice));
}

void ScriptedDialogs::answerPrinterOnScreen(std::function<void(QPrintDialog*)> act)
{
    // The cast checks that the on-screen dialog is a printer dialog. Otherwise the test fails and
    // the dialog is rejected, so its event loop still ends.
    answerOnScreen(Kind::Printer, [act = std::move(act)](QDialog* dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        EXPECT_NE(printDialog, nullptr) << "the dialog on the screen is no printer dialog";
        if (printDialog)
            act(printDialog);
        else
            dialog->reject();
    });
}

void ScriptedDialogs::answerOnScreen(Shown::Kind kind, std::function<void(QDialog*)> act)
{
    script().queue.emplace_back(kind, OnScreen{std::move(act)});
}

void ScriptedDialogs::answer(const QList<Reply>& replies)
{
    for (const Reply& r : replies)
        script().queue.emplace_back(r.kind, std::visit([](const auto& a) { return Answer(a); }, r.answer));
}

const QList<ScriptedDialogs::Shown>& ScriptedDialogs::shown()
{
    return script().shown;
}

QStringList ScriptedDialogs::messages()
{
    QStringList texts;
    for (const auto& s : script().shown)
        if (s.kind == Kind::Message)
            texts += s.text;
    return texts;
}

QStringList ScriptedDialogs::titledMessages()
{
    QStringList shown;
    for (const auto& s : script().shown)
        if (s.kind == Kind::Message)
            shown += s.title + QStringLiteral(": ") + s.text;
    return shown;
}

const ScriptedDialogs::Shown* ScriptedDialogs::lastMessage()
{
    const auto& all = script().shown;
    // Searches from the end. The pointer points into shown and holds only until the next box is
    // recorded or reset() runs.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->kind == Kind::Message)
            return &*it;
    return nullptr;
}

int ScriptedDialogs::beeps()
{
    return script().beeps;
}

bool ScriptedDialogs::reset()
{
    const bool allUsed = script().queue.empty();
    script() = Script{};
    return allUsed;
}

MsgAnswer ScriptedDialogs::message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    // The box is recorded before the answer is taken, so even an unexpected box appears in
    // shown().
    Shown s{Kind::Message, text, title, buttons, icon, {}, {}, {}};
    script().shown.append(s);
    auto answer = take(Kind::Message, text);
    if (auto* onScreen = answer ? std::get_if<OnScreen>(&*answer) : nullptr) {
        Gui::whenDialogAppears(std::move(onScreen->act));
        // The real box runs its own event loop, during which the registered action closes it; its
        // button becomes the answer.
        return WidgetDialogs().message(text, buttons, icon, title);
    }
    if (answer)
        return std::get<MsgAnswer>(*answer);
    // With no usable answer, Yes/No boxes get Yes and every other box gets OK.
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    default:
        return MsgAnswer::OK;
    }
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    Shown s{Kind::Input, prompt, title, MsgButtons::OKCancel, MsgIcon::None, {}, {}, defaultText};
    script().shown.append(s);
    auto answer = take(Kind::Input, prompt);
    if (auto* onScreen = answer ? std::get_if<OnScreen>(&*answer) : nullptr) {
        Gui::whenDialogAppears(std::move(onScreen->act));
        return WidgetDialogs().input(prompt, title, defaultText);
    }
    // No usable answer counts as Cancel.
    return answer ? std::get<std::optional<QString>>(*answer) : std::nullopt;
}

void ScriptedDialogs::beep()
{
    ++script().beeps;
    // A beep takes no answer from the queue.
    script().shown.append(Shown{Kind::Beep, {}, {}, MsgButtons::OK, MsgIcon::None, {}, {}, {}});
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    script().shown.append(Shown{Kind::OpenFile, request.title, request.title, MsgButtons::OK, MsgIcon::None, request, {}, {}});
    auto answer = take(Kind::OpenFile, request.title);
    if (auto* onScreen = answer ? std::get_if<OnScreen>(&*answer) : nullptr) {
        Gui::whenDialogAppears(std::move(onScreen->act));
        return WidgetDialogs().openFile(request);
    }
    return answer ? std::get<std::optional<QString>>(*answer) : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    // Mirrors openFile except for the kind it records and asks for.
    script().shown.append(Shown{Kind::SaveFile, request.title, request.title, MsgButtons::OK, MsgIcon::None, request, {}, {}});
    auto answer = take(Kind::SaveFile, request.title);
    if (auto* onScreen = answer ? std::get_if<OnScreen>(&*answer) : nullptr) {
        Gui::whenDialogAppears(std::move(onScreen->act));
        return WidgetDialogs().saveFile(request);
    }
    return answer ? std::get<std::optional<QString>>(*answer) : std::nullopt;
}

std::optional<PrinterChoice> ScriptedDialogs::printer(const PrinterDialogRequest& request)
{
    script().shown.append(Shown{Kind::Printer, {}, {}, MsgButtons::OK, MsgIcon::None, {}, request, {}});
    // The fixed text only names the dialog in failure messages.
    auto answer = take(Kind::Printer, QStringLiteral("printer"));
    if (!answer)
        return std::nullopt;
    if (auto* onScreen = std::get_if<OnScreen>(&*answer)) {
        Gui::whenDialogAppears(std::move(onScreen->act));
        return WidgetDialogs().printer(request);
    }
    return std::get<std::optional<PrinterChoice>>(*answer);
}
