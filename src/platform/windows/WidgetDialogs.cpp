/*
 * Implements the Dialogs interface with Qt's standard dialogs, each parented to the currently
 * active window and run with exec(). Every exec() call is wrapped in a Form::ModalLoop that stays
 * alive for the whole modal run. Results come back as std::optional, which is empty when the user
 * cancels, or as a MsgAnswer mapped from the pressed button. The printer dialog is trimmed to the
 * choices the program uses. When the print backend names a file folder, the dialog is relabelled
 * to show that PDF files go there.
 */
#include "platform/windows/WidgetDialogs.h"

#include "platform/printing/Printer.h"
#include "platform/windows/FileFilter.h"
#include "platform/windows/Form.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Maps MsgIcon to Qt's icon; None and any unlisted value fall through to NoIcon.
QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Shared by openFile and saveFile: an open dialog accepts only an existing file, a save dialog any
// name. It returns the first selected path, or nullopt on cancel or an empty selection.
std::optional<QString> runFileDialog(QWidget* owner, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, request.title, request.startFolder, FileFilter::toQt(request.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // An empty extension or file name is skipped, leaving the dialog's own defaults.
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    const Form::ModalLoop running;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Without a printer the jobs become PDF files: the dialog names their folder where it names the
// printer, so that the teacher knows before printing where the pages will be.
void showFileDestination(QPrintDialog& dialog, const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    const QString name = QStringLiteral("PDF files in %1").arg(shown);
    // A long path is shortened in its middle, so that the dialog stays within the screen: beside
    // the name it needs room for its caption, the Properties button and its margins. The tips
    // give the path whole.
    const int besideName = 45 * dialog.fontMetrics().averageCharWidth();
    // Example: at an average character width of 7 px, besideName is 315 px, so on a 1920 px wide
    // screen the name may take 1605 px. A screen narrower than besideName gives 0 rather than a
    // negative width.
    const int room = std::max(0, dialog.screen()->availableGeometry().width() - besideName);
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
        // The dialog would take the entry for the name of a printer to print on.
        const QSignalBlocker blocker(printers);
        printers->clear();
        printers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        printers->addItem(name);
        // frame is what the combo box adds around its text, taken as its size hint minus the
        // name's advance. Subtracting it from room lets the elided entry plus that frame fit the
        // room.
        const int frame = printers->sizeHint().width() - printers->fontMetrics().horizontalAdvance(name);
        printers->setItemText(0, printers->fontMetrics().elidedText(name, Qt::ElideMiddle, std::max(0, room - frame)));
        printers->setToolTip(name);
    }
    if (auto* location = dialog.findChild<QLabel*>(QStringLiteral("location"))) {
        location->setText(location->fontMetrics().elidedText(shown, Qt::ElideMiddle, room));
        location->setToolTip(shown);
    }
    if (auto* type = dialog.findChild<QLabel*>(QStringLiteral("type")))
        type->setText(QStringLiteral("PDF file"));
    // There is no printer whose properties could be set.
    if (auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
        properties->setEnabled(false);
}

} // namespace

QWidget* WidgetDialogs::owner()
{
    return QApplication::activeWindow();
}

MsgAnswer WidgetDialogs::message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    // Starts with no buttons so that only the set chosen by the switch appears.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, owner());
    switch (buttons) {
    case MsgButtons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    const Form::ModalLoop running;
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Ok:
        return MsgAnswer::OK;
    default:
        break;
    }
    // Closed without a button: the box's escape answer.
    switch (buttons) {
    case MsgButtons::OK:
        return MsgAnswer::OK;
    case MsgButtons::YesNo:
        // A Yes/No box has no Cancel, so closing it counts as No. An OK-only box counts as OK, and
        // boxes that have Cancel fall to Cancel below.
        return MsgAnswer::No;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
        break;
    }
    return MsgAnswer::Cancel;
}

std::optional<QString> WidgetDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(defaultText);
    const Form::ModalLoop running;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void WidgetDialogs::beep()
{
    QApplication::beep();
}

std::optional<QString> WidgetDialogs::openFile(const FileDialogRequest& request)
{
    return runFileDialog(owner(), request, QFileDialog::AcceptOpen);
}

std::optional<QString> WidgetDialogs::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(owner(), request, QFileDialog::AcceptSave);
}

std::optional<PrinterChoice> WidgetDialogs::printer(const PrinterDialogRequest& request)
{
    QPrinter printer;
    // The requested copy count is preset so the dialog opens showing it, and the possibly changed
    // count is read back after exec().
    printer.setCopyCount(request.copies);
    QPrintDialog dialog(&printer, owner());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (request.offerSelection)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    // Qt still shows its page-range choices without PrintPageRange; the program prints everything
    // or the selection, so they go.
    for (const char* rangeChoice : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"})
        if (auto* choice = dialog.findChild<QWidget*>(QLatin1String(rangeChoice)))
            choice->hide();
    // Selection is preselected only when it is both offered and asked for.
    if (request.offerSelection && request.selectionChosen)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    // A non-empty folder means the backend writes PDF files there instead of printing to a
    // printer.
    const QString fileFolder = Printer::current().backend().fileFolder();
    if (!fileFolder.isEmpty())
        showFileDestination(dialog, fileFolder);
    const Form::ModalLoop running;
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrinterChoice choice;
    // printerName stays empty when printing to files, because the combo box entry then holds the
    // folder label, not a printer.
    if (fileFolder.isEmpty())
        choice.printerName = printer.printerName();
    choice.copies = printer.copyCount();
    choice.selectionOnly = dialog.printRange() == QAbstractPrintDialog::Selection;
    return choice;
}
