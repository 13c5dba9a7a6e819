/*
 * Tests WidgetDialogs, the widget-based dialogs. Each test first sets a callback with
 * Gui::whenDialogAppears that inspects the dialog once it shows and then answers it by clicking,
 * accepting or rejecting. The test then checks what the WidgetDialogs call returned: a MsgAnswer,
 * optional text, an optional file name or a printer choice. Tests that install other dialogs or a
 * printer backend put the scripted dialogs or the recording backend back before they end.
 */
#include "platform/windows/WidgetDialogs.h"

#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// Types the name into the dialog's name box, as a teacher would; the folder list fills in later.
void typeName(QFileDialog* files, const QString& name)
{
    // The name box is found by its object name in the file dialog; a failed ASSERT_TRUE here
    // returns from this helper only.
    auto* edit = files->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(edit);
    edit->setText(name);
}

// The buttons asked for, the standard buttons the box should show, the one the callback clicks,
// and the answer expected back.
struct BoxCase
{
    MsgButtons buttons;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton pressed;
    MsgAnswer answer;
};

class WidgetMessageBox : public ::testing::TestWithParam<BoxCase>
{
};

} // namespace

TEST_P(WidgetMessageBox, ShowsTheButtonsAndGivesThePressedOne)
{
    const BoxCase c = GetParam();
    QString title;
    QString text;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Runs while message() waits in the box's event loop; the click at its end closes the box and
    // lets message() return.
    Gui::whenDialogAppears([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        shown = box->standardButtons();
        icon = box->icon();
        // The pressed button is always one of those shown, since button() gives null for a button
        // the box lacks.
        box->button(c.pressed)->click();
    });
    WidgetDialogs dialogs;
    EXPECT_EQ(dialogs.message("Delete the list?", c.buttons, MsgIcon::Question, "Confirm"), c.answer);
    EXPECT_EQ(title, "Confirm");
    EXPECT_EQ(text, "Delete the list?");
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(icon, QMessageBox::Question);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WidgetMessageBox,
    ::testing::Values(
        BoxCase{MsgButtons::OK, QMessageBox::Ok, QMessageBox::Ok, MsgAnswer::OK},
        BoxCase{MsgButtons::OKCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, MsgAnswer::Cancel},
        BoxCase{MsgButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, MsgAnswer::No},
        BoxCase{MsgButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, MsgAnswer::Yes},
        BoxCase{MsgButtons::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel, MsgAnswer::Cancel}));

TEST(WidgetDialogs, AnUntitledBoxShowsTheProgramTitle)
{
    // Through the usual call, with the widget dialogs installed for this test only.
    Dialogs::install(std::make_unique<WidgetDialogs>());
    QString title;
    Gui::whenDialogAppears([&](QDialog* dialog) {
        title = dialog->windowTitle();
        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok)->click();
    });
    // The text-only call goes through the dialogs installed just above, so the box has to get the
    // program's title from WidgetDialogs.
    const MsgAnswer answer = MsgBox("No default Word Processor found on this machine.");
    // The scripted dialogs go back before any check, so later tests never meet real widget
    // dialogs.
    Dialogs::install(std::make_unique<ScriptedDialogs>());
    EXPECT_EQ(answer, MsgAnswer::OK);
    EXPECT_EQ(title, "Tessivo");
}

TEST(WidgetDialogs, InputBoxGivesTheTextOrNothingOnCancel)
{
    WidgetDialogs dialogs;
    QString prompt;
    Gui::whenDialogAppears([&](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_TRUE(input);
        prompt = input->labelText();
        EXPECT_EQ(input->textValue(), "Spring words");
        input->setTextValue("Autumn words");
        input->accept();
    });
    // The default text is filled into the box (checked in the callback), and the edited text comes
    // back.
    EXPECT_EQ(dialogs.input("Type the new name of the list:", "Rename", "Spring words"),
              std::optional<QString>("Autumn words"));
    EXPECT_EQ(prompt, "Type the new name of the list:");

    Gui::whenDialogAppears([](QDialog* dialog) { dialog->reject(); });
    // Cancel gives nullopt, not an empty string.
    EXPECT_EQ(dialogs.input("Type a name:", "Rename", QString()), std::nullopt);
}

TEST_F(ProgramFolderTest, WidgetFileDialogsUseTitleFolderAndFilter)
{
    QDir(folder()).mkpath("worksheets");
    // The folder needs a real worksheet for the name typed below to point at.
    writeLines("worksheets/Week3.rtf", {"{\\rtf1 }"});
    WidgetDialogs dialogs;
    FileDialogRequest request;
    request.title = "Open a Saved Worksheet";
    // The filter is written as description|pattern; the dialog shows only "Worksheets (*.rtf)".
    request.filter = "Worksheets (*.rtf)|*.rtf";
    request.startFolder = file("worksheets");

    QString title;
    QStringList filters;
    QString shownFolder;
    Gui::whenDialogAppears([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(files);
        title = files->windowTitle();
        filters = files->nameFilters();
        shownFolder = files->directory().absolutePath();
        typeName(files, file("worksheets/Week3.rtf"));
        dialog->accept();
    });
    EXPECT_EQ(dialogs.openFile(request), std::optional<QString>(file("worksheets/Week3.rtf")));
    EXPECT_EQ(title, "Open a Saved Worksheet");
    EXPECT_EQ(filters, QStringList{"Worksheets (*.rtf)"});
    EXPECT_EQ(shownFolder, QDir(file("worksheets")).absolutePath());

    request.title = "Save Worksheet";
    request.defaultExtension = "rtf";
    Gui::whenDialogAppears([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(files);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(files->windowTitle(), "Save Worksheet");
        // Typed without an extension, the name comes back with defaultExtension added: Quiz
        // becomes Quiz.rtf.
        typeName(files, file("worksheets/Quiz"));
        dialog->accept();
    });
    EXPECT_EQ(dialogs.saveFile(request), std::optional<QString>(file("worksheets/Quiz.rtf")));

    Gui::whenDialogAppears([](QDialog* dialog) { dialog->reject(); });
    // Rejecting the dialog gives nullopt.
    EXPECT_EQ(dialogs.openFile(request), std::nullopt);
}

TEST(WidgetDialogs, PrinterDialogOffersSelectionButNoRangeOrFile)
{
    WidgetDialogs dialogs;
    PrinterDialogRequest request;
    request.copies = 1;
    request.offerSelection = true;
    QAbstractPrintDialog::PrintDialogOptions options;
    Gui::whenDialogAppears([&](QDialog* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_TRUE(print);
        options = print->options();
        // The range choices sit on the dialog's options page, so only their own visibility counts.
        auto* selection = print->findChild<QRadioButton*>("printSelection");
        auto* pages = print->findChild<QRadioButton*>("printRange");
        auto* pageList = print->findChild<QRadioButton*>("pagesRadioButton");
        ASSERT_TRUE(selection && pages && pageList);
        // The selection choice must be visible and enabled, while the two page-range choices must
        // be hidden or disabled.
        EXPECT_FALSE(selection->isHidden());
        EXPECT_TRUE(selection->isEnabled());
        EXPECT_TRUE(pages->isHidden() || !pages->isEnabled());
        EXPECT_TRUE(pageList->isHidden() || !pageList->isEnabled());
        // Choosing the selection is what must come back as selectionOnly.
        selection->click();
        print->accept();
    });
    const auto choice = dialogs.printer(request);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->selectionOnly);
    EXPECT_EQ(choice->copies, 1);
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintPageRange));

    Gui::whenDialogAppears([](QDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs.printer(request).has_value());
}

// Without a printer the pages become PDF files: the dialog names their folder where it names the
// printer, within the screen however long the path. With a printer the dialog lists the system's
// printers as Qt gives them.
TEST(WidgetDialogs, PrinterDialogNamesWhereThePagesGo)
{
    // The PDF folders sit inside a temporary folder that goes away at the end of the test.
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        const char* folder; // in the temporary folder; none: a printer
        bool shortened = false;
    };
    const Case cases[] = {
        {"a printer", nullptr},
        {"no printer", "printouts"},
        {"no printer, a long path",
         "the school's computers/shared programs for the teachers of the second grade/Tessivo vocabulary/printouts",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Native separators, as the dialog is expected to show the folder that way.
        const QString folder =
            c.folder ? QDir::toNativeSeparators(dir.filePath(QString::fromUtf8(c.folder))) : QString();
        // With the PDF backend the dialog lists a single entry naming the folder; the recording
        // backend leaves the system's printers in the list.
        if (c.folder)
            Printer::install(std::make_unique<PdfPrinterBackend>(folder));
        else
            Printer::install(std::make_unique<RecordingPrinterBackend>());
        QStringList printers;
        QString printersTip;
        QString location;
        QString locationTip;
        QString type;
        bool properties = false;
        QRect frame;
        QRect screen;
        // Reads the print dialog's own child widgets by their object names before accepting it.
        Gui::whenDialogAppears([&](QDialog* dialog) {
            auto* names = dialog->findChild<QComboBox*>("printers");
            ASSERT_TRUE(names);
            for (int i = 0; i < names->count(); ++i)
                printers += names->itemText(i);
            printersTip = names->toolTip();
            location = dialog->findChild<QLabel*>("location")->text();
            locationTip = dialog->findChild<QLabel*>("location")->toolTip();
            type = dialog->findChild<QLabel*>("type")->text();
            properties = dialog->findChild<QPushButton*>("properties")->isEnabled();
            frame = dialog->frameGeometry();
            screen = dialog->screen()->availableGeometry();
            qobject_cast<QPrintDialog*>(dialog)->accept();
        });
        // A default request each time.
        const auto choice = WidgetDialogs().printer(PrinterDialogRequest{});
        ASSERT_TRUE(choice);
        if (!c.folder) {
            EXPECT_EQ(printers, QPrinterInfo::availablePrinterNames());
            continue;
        }
        const QString name = "PDF files in " + folder;
        ASSERT_EQ(printers.size(), 1);
        if (c.shortened) {
            // The beginning and the end of the path stay.
            const QRegularExpression shortened(QStringLiteral("^PDF files in /.+\u2026.+/printouts$"));
            EXPECT_TRUE(shortened.match(printers.first()).hasMatch()) << printers.first().toStdString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^/.+\u2026.+/printouts$")).match(location).hasMatch())
                << location.toStdString();
        } else {
            EXPECT_EQ(printers.first(), name);
            EXPECT_EQ(location, folder);
        }
        // The tooltips keep the full name and the full folder, even when the shown text is
        // shortened.
        EXPECT_EQ(printersTip, name);
        EXPECT_EQ(locationTip, folder);
        EXPECT_EQ(type, "PDF file");
        EXPECT_FALSE(properties);
        // Printing to PDF files names no printer.
        EXPECT_EQ(choice->printerName, QString());
        // The dialog's frame must fit within the width of the available screen area.
        EXPECT_LE(frame.width(), screen.width());
    }
    // Puts the recording backend back for the following tests.
    Printer::install(std::make_unique<RecordingPrinterBackend>());
}
