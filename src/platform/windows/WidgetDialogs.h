#pragma once

#include "platform/Dialogs.h"

class QWidget;

// The dialogs a teacher sees: Qt's message box, input dialog, file dialogs and printer dialog,
// each over the window that is active when it opens.
class WidgetDialogs final : public Dialogs
{
public:
    MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<PrinterChoice> printer(const PrinterDialogRequest& request) override;

private:
    static QWidget* owner();
};
