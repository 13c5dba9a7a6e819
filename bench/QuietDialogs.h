#pragma once

#include "platform/Dialogs.h"

#include <optional>

// Answers every box at once, so that no box stops a run: OK, or Yes to a question; an input box
// gets `typed` (none: Cancel); the file and printer dialogs are cancelled.
class QuietDialogs final : public Dialogs
{
public:
    explicit QuietDialogs(std::optional<QString> typed = std::nullopt)
        : m_typed(std::move(typed))
    {
    }

    MsgAnswer message(const QString&, MsgButtons buttons, MsgIcon, const QString&) override
    {
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::OK;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return m_typed; }
    void beep() override {}
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<PrinterChoice> printer(const PrinterDialogRequest&) override { return std::nullopt; }

private:
    std::optional<QString> m_typed;
};
