/*
 * Tests that WidgetDialogs builds real Qt dialogs as asked and turns the user's choice into its
 * result types. They cover message boxes, the default title, text input, open and save file
 * dialogs and the print dialog. Each call blocks in a modal loop, so whenDialogAppears sets a
 * timer before the call. The timer polls for the active modal dialog, inspects or fills it, then
 * accepts, rejects or clicks a button, and records a failure when no dialog shows or one stays
 * open. Values seen inside the dialog go into locals and are checked after the call returns.
 */
#include "platform/WidgetDialogs.h"

#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

// Acts on the next modal dialog as soon as it is on the screen; fails the test when none comes.
void whenDialogAppears(std::function<void(QDialog*)> act, int triesLeft = 500)
{
    // Polls every 10 ms up to 500 more times, about five seconds, because the dialog exists only
    // once the call under test has entered its modal loop.
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            act(dialog);
            // A dialog the test failed to close would wait forever.
            QTimer::singleShot(3000, dialog, [dialog = QPointer<QDialog>(dialog)] {
                // QPointer becomes null once the dialog is deleted, so this check never touches a
                // freed dialog.
                if (dialog && dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    dialog->reject();
                }
            });
            return;
        }
        if (triesLeft == 0) {
            ADD_FAILURE() << "no dialog appeared";
            return;
        }
        // Each retry schedules a fresh timer with one try fewer and moves the callable along, so
        // the waiting does not deepen the stack.
        whenDialogAppears(std::move(act), triesLeft - 1);
    });
}

// Types the name into the dialog's name box, as a teacher would; the folder list fills in later.
void typeName(QFileDialog* files, const QString& name)
{
    // The test fails here when the dialog has no child line edit with this object name.
    auto* edit = files->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(edit);
    edit->setText(name);
}

// One row of the button table: the buttons asked for, the standard buttons the box must show, the
// button the test clicks, and the answer message must return.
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
    whenDialogAppears([&](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        shown = box->standardButtons();
        icon = box->icon();
        // Clicking the chosen button closes the box, so message returns the answer that button
        // maps to.
        box->button(c.pressed)->click();
    });
    WidgetDialogs dialogs;
    EXPECT_EQ(dialogs.message("Delete the list?", c.buttons, MsgIcon::Question, "Confirm"), c.answer);
    EXPECT_EQ(title, "Confirm");
    EXPECT_EQ(text, "Delete the list?");
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(icon, QMessageBox::Question);
}

// YesNo appears twice so that each of its two buttons is checked against its own answer.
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
    whenDialogAppears([&](QDialog* dialog) {
        title = dialog->windowTitle();
        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok)->click();
    });
    const MsgAnswer answer = MsgBox("No default Word Processor found on this machine.");
    // The scripted dialogs go back in before any check, so later tests do not inherit the widget
    // dialogs.
    Dialogs::install(std::make_unique<ScriptedDialogs>());
    EXPECT_EQ(answer, MsgAnswer::OK);
    // With no title given, MsgBox shows the program's name as the window title.
    EXPECT_EQ(title, "Tessivo");
}

TEST(WidgetDialogs, InputBoxGivesTheTextOrNothingOnCancel)
{
    WidgetDialogs dialogs;
    QString prompt;
    whenDialogAppears([&](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_TRUE(input);
        prompt = input->labelText();
        // The third argument to input is the text the box starts with.
        EXPECT_EQ(input->textValue(), "Spring words");
        input->setTextValue("Autumn words");
        input->accept();
    });
    EXPECT_EQ(dialogs.input("Type the new name of the list:", "Rename", "Spring words"),
              std::optional<QString>("Autumn words"));
    EXPECT_EQ(prompt, "Type the new name of the list:");

    whenDialogAppears([](QDialog* dialog) { dialog->reject(); });
    // Rejecting gives nullopt rather than an empty string, so a cancel can be told apart from an
    // empty answer.
    EXPECT_EQ(dialogs.input("Type a name:", "Rename", QString()), std::nullopt);
}

TEST_F(ProgramFolderTest, WidgetFileDialogsUseTitleFolderAndFilter)
{
    QDir(folder()).mkpath("worksheets");
    // A real file is made so that the open dialog has an existing name to accept.
    writeLines("worksheets/Week3.rtf", {"{\\rtf1 }"});
    WidgetDialogs dialogs;
    FileDialogRequest request;
    request.title = "Open a Saved Worksheet";
    request.filter = "Worksheets (*.rtf)|*.rtf";
    request.startFolder = file("worksheets");

    QString title;
    QStringList filters;
    QString shownFolder;
    whenDialogAppears([&](QDialog* dialog) {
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
    // Of the filter's two parts split by |, only the first, which already carries its pattern,
    // becomes a name filter.
    EXPECT_EQ(filters, QStringList{"Worksheets (*.rtf)"});
    EXPECT_EQ(shownFolder, QDir(file("worksheets")).absolutePath());

    request.title = "Save Worksheet";
    request.defaultExtension = "rtf";
    whenDialogAppears([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(files);
        EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(files->windowTitle(), "Save Worksheet");
        typeName(files, file("worksheets/Quiz"));
        dialog->accept();
    });
    // The name is typed without an extension, and the defaultExtension set above adds .rtf to the
    // result.
    EXPECT_EQ(dialogs.saveFile(request), std::optional<QString>(file("worksheets/Quiz.rtf")));

    whenDialogAppears([](QDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs.openFile(request), std::nullopt);
}

TEST(WidgetDialogs, PrinterDialogOffersSelectionButNoRangeOrFile)
{
    WidgetDialogs dialogs;
    PrinterDialogRequest request;
    request.copies = 1;
    request.offerSelection = true;
    // The options are read inside the dialog and checked after it closes: selection must be
    // offered, page ranges and print to file must not.
    QAbstractPrintDialog::PrintDialogOptions options;
    whenDialogAppears([&](QDialog* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_TRUE(print);
        options = print->options();
        // The range choices sit on the dialog's options page, so only their own visibility counts.
        auto* selection = print->findChild<QRadioButton*>("printSelection");
        auto* pages = print->findChild<QRadioButton*>("printRange");
        auto* pageList = print->findChild<QRadioButton*>("pagesRadioButton");
        ASSERT_TRUE(selection && pages && pageList);
        EXPECT_FALSE(selection->isHidden());
        EXPECT_TRUE(selection->isEnabled());
        // A range button counts as withdrawn whether it is hidden or disabled.
        EXPECT_TRUE(pages->isHidden() || !pages->isEnabled());
        EXPECT_TRUE(pageList->isHidden() || !pageList->isEnabled());
        selection->click();
        print->accept();
    });
    const auto choice = dialogs.printer(request);
    ASSERT_TRUE(choice);
    // Clicking the selection button is what makes the returned choice selectionOnly, and the
    // requested single copy comes through unchanged.
    EXPECT_TRUE(choice->selectionOnly);
    EXPECT_EQ(choice->copies, 1);
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintPageRange));

    whenDialogAppears([](QDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs.printer(request).has_value());
}
