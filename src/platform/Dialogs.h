#pragma once

#include <QString>

#include <memory>
#include <optional>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgAnswer { OK, Cancel, Yes, No };

struct FileDialogRequest
{
    QString title;
    QString filter;      // "Activities (*.rtf)" or "Pictures (*.jpg;*.bmp)|*.jpg;*.bmp" style
    QString startFolder;
    QString fileName;    // proposed name
    QString defaultExtension;
};

struct PrinterDialogRequest
{
    int copies = 1;
    bool offerSelection = false; // the "Selection" range can be chosen
    bool selectionChosen = false;
};

struct PrinterChoice
{
    QString printerName; // empty: the system's default printer
    int copies = 1;
    bool selectionOnly = false;
};

// Message boxes, input boxes and the common dialogs. A box without a title of its own shows
// the program's title. Tests install a scripted implementation.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual MsgAnswer message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) = 0;
    // nullopt when the teacher pressed Cancel.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual void beep() = 0;
    // nullopt on Cancel.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<PrinterChoice> printer(const PrinterDialogRequest& request) = 0;

    static Dialogs& current();
    static void install(std::unique_ptr<Dialogs> dialogs);
    static const QString& programTitle();
};

// The usual calls.
MsgAnswer MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, const QString& title = QString(),
                 MsgIcon icon = MsgIcon::None);
std::optional<QString> InputBox(const QString& prompt, const QString& title = QString(),
                                const QString& defaultText = QString());
void Beep();
