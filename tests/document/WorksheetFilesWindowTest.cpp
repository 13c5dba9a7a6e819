/*
 * Drives the worksheet window, QuizForm, end to end through its save, open, print and
 * word-processor commands. Dialogs are answered from queues in ScriptedDialogs, shell launches are
 * recorded by RecordingShell, and print jobs are captured by a RecordingPrinterBackend or written
 * as PDFs in a printouts folder. Each test builds a form either as the generation frame leaves it
 * or from a path handed over in the shared state, triggers a command by its action name or tool
 * button, then checks the files on disk, the messages shown and the form's state. An answer must
 * be queued before the command whose dialog or message box takes it.
 */
#include "document/QuizForm.h"

#include "document/WorksheetFiles.h"
#include "platform/Clipboard.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "platform/files/FilePlace.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/PdfPages.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Folder of RTF files kept with the tests, given to the build as TESSIVO_DOCUMENT_FIXTURES_DIR;
// the word-processor worksheet is read from here.
const QString kFixtures = QStringLiteral(TESSIVO_DOCUMENT_FIXTURES_DIR);

// Builds on ProgramFolderTest, whose file(name) and folder() give paths inside the program folder
// the code under test writes to.
class WorksheetFilesWindow : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Cleared so no earlier test's clipboard contents reach this one.
        Clipboard::clear();
        // Every test starts with a recording printer; tests that need PDF output install their own
        // backend over it afterwards.
        m_printer = &RecordingPrinterBackend::install();
    }

    // A generated worksheet with its key, as the generation frame leaves it.
    QuizForm* generatedWorksheet(bool withAnswerKey = true)
    {
        auto* form = new QuizForm;
        form->Load();
        RichTextBox* box = form->QuizBox();
        // Cleared first so the box holds only what follows; each setSel* call sets the format of
        // the text inserted next, giving an 18-point bold centred title, then 14-point plain
        // left-aligned text.
        box->clear();
        box->setSelAlignment(RichTextBox::Alignment::Center);
        box->setSelFontSize(18);
        box->setSelBold(true);
        // The title keeps its leading blanks, so positions 3 to 6 read "eek " inside it; tests
        // select there to read the title's formatting back.
        box->setSelText(QStringLiteral("  Week 3  \n"));
        box->setSelFontSize(14);
        box->setSelBold(false);
        box->setSelAlignment(RichTextBox::Alignment::Left);
        box->setSelText(QStringLiteral("1. The c_t sat on the m_t."));
        // A solid 64 by 48 picture, so saving, opening and the word-processor hand-off can each be
        // checked to keep it; pictureCount finds one image fragment afterwards.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor(0, 128, 0));
        box->insertPicture(picture);
        // Plain text with line breaks; tests compare the reopened key with it line for line.
        form->AnswerBox()->setText(QStringLiteral("Week 3\nAnswer Key\n\n1. cat, mat"));
        // With false, answers are disabled, and Save is expected to write the worksheet alone.
        form->setAnswersEnabled(withAnswerKey);
        // The caret goes back to the start, where the title's formatting is read.
        box->setSelStart(0);
        return form;
    }

    // Fills the shared state the way a worksheet is handed over to the window, before Load, since
    // the tests expect Load to show that file with the title "Loaded Worksheet" and answers
    // disabled.
    QuizForm* openHandedOver(const QString& path)
    {
        shared().ActivityCode = Activity::OpenedWorksheet;
        shared().WorksheetFilePath = path;
        auto* form = new QuizForm;
        form->Load();
        return form;
    }

    // Finds the form's QAction by object name; the tests use SA to save, OP to open, PR to print
    // the worksheet and PRA to print the answer key.
    static QAction* action(QuizForm* form, const char* name)
    {
        return Gui::control<QAction>(form, name);
    }

    // Loads a written file into a fresh RichTextBox, so checks read what is on disk rather than
    // what the form holds; a failed load is reported with its path, and the empty box is still
    // returned.
    static std::unique_ptr<RichTextBox> reopened(const QString& path)
    {
        auto box = std::make_unique<RichTextBox>();
        EXPECT_TRUE(box->loadFile(path)) << path.toStdString();
        return box;
    }

    // Walks every fragment of every block and counts those whose character format is an image; the
    // generated worksheet gives 1.
    static int pictureCount(const QTextDocument& document)
    {
        int pictures = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                pictures += it.fragment().charFormat().isImageFormat() ? 1 : 0;
        return pictures;
    }

    // Sets the result RecordingShell reports for the next open, Shell::Opened or Shell::Failed, so
    // no real program is started.
    static void openWith(int result) { RecordingShell::setResult(result); }

    // Files in the program folder named like the word-processor hand-off files, temp<number>.rtf.
    QStringList tempFiles() const
    {
        return QDir(folder()).entryList({QStringLiteral("temp*.rtf")}, QDir::Files);
    }

    // Points at the backend installed in SetUp, kept to read its jobs, clear them and make it
    // fail; the fixture does not delete it.
    RecordingPrinterBackend* m_printer = nullptr;
};

// --- Save ----------------------------------------------------------------------------------------

TEST_F(WorksheetFilesWindow, SaveWritesTheWorksheetAndItsAnswerKeyBesideIt)
{
    QuizForm* form = generatedWorksheet();
    const QString path = file(QStringLiteral("Week3.rtf"));
    // Queues the path the save dialog returns; the dialog's title and filter are read afterwards
    // from what ScriptedDialogs recorded of it.
    ScriptedDialogs::answerFile(path);
    action(form, "SA")->trigger();

    const ScriptedDialogs::Shown& dialog = ScriptedDialogs::shown().first();
    EXPECT_EQ(dialog.text, QStringLiteral("Save Worksheet"));
    EXPECT_EQ(dialog.file.filter, QStringLiteral("Worksheets (*.rtf)|*.rtf"));

    // Reopening from disk checks the text, the picture and, through the selection below, the
    // title's bold 18-point format.
    auto worksheet = reopened(path);
    EXPECT_EQ(worksheet->Text(), form->QuizBox()->Text());
    EXPECT_EQ(pictureCount(*worksheet->document()), 1);
    worksheet->setSelStart(3);
    worksheet->setSelLength(4);
    EXPECT_EQ(worksheet->SelBold(), true);
    EXPECT_EQ(worksheet->SelFontSize(), 18.0);

    // The key is expected beside the worksheet under the name answerKeyPath gives, holding the
    // answer box's text.
    auto key = reopened(file(QStringLiteral("Week3(Answer Key).rtf")));
    EXPECT_EQ(key->Text(), QStringLiteral("Week 3\nAnswer Key\n\n1. cat, mat"));
}

TEST_F(WorksheetFilesWindow, SaveWithoutAnAnswerKeyWritesTheWorksheetOnly)
{
    QuizForm* form = generatedWorksheet(false);
    ScriptedDialogs::answerFile(file(QStringLiteral("ColorIn.rtf")));
    action(form, "SA")->trigger();
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("ColorIn.rtf"))));
    // No file whose name contains "Answer Key" may appear anywhere in the folder when answers are
    // disabled.
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*Answer Key*")}).size(), 0);
}

TEST_F(WorksheetFilesWindow, NamesWithoutExtensionKeepTheirAnswerKeysApart)
{
    QuizForm* form = generatedWorksheet();
    QDir(folder()).mkdir(QStringLiteral("Class"));
    // Two saves without ".rtf" into one folder; if names were cut to nothing before the ending was
    // added, both keys would collide at "(Answer Key).rtf", which the last check rules out.
    ScriptedDialogs::answerFile(file(QStringLiteral("Class/Quiz")));
    action(form, "SA")->trigger();
    ScriptedDialogs::answerFile(file(QStringLiteral("Class/Test")));
    action(form, "SA")->trigger();
    for (const char* name : {"Class/Quiz", "Class/Test", "Class/Quiz(Answer Key).rtf", "Class/Test(Answer Key).rtf"})
        EXPECT_TRUE(QFileInfo::exists(file(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Class/(Answer Key).rtf"))));
}

TEST_F(WorksheetFilesWindow, CancelledSaveWritesNothing)
{
    QuizForm* form = generatedWorksheet();
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    // std::nullopt is the dialog's Cancel; the folder's file list must be identical before and
    // after.
    ScriptedDialogs::answerFile(std::nullopt);
    action(form, "SA")->trigger();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), before);
}

TEST_F(WorksheetFilesWindow, FailedSaveTellsTheTeacher)
{
    QuizForm* form = generatedWorksheet();
    // A folder that does not exist makes the worksheet write fail; OK is queued for the one error
    // message expected.
    ScriptedDialogs::answerFile(file(QStringLiteral("no such folder/Week3.rtf")));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    action(form, "SA")->trigger();
    ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
    EXPECT_TRUE(ScriptedDialogs::messages().first().startsWith(QStringLiteral("The worksheet was not saved")));
    // After the worksheet fails, the key is never written beside it.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("no such folder/Week3(Answer Key).rtf"))));
}

TEST_F(WorksheetFilesWindow, FailedAnswerKeySaveTellsTheTeacherTheWorksheetIsSaved)
{
    QuizForm* form = generatedWorksheet();
    // A folder standing where the answer key would go.
    QDir(folder()).mkdir(QStringLiteral("Week3(Answer Key).rtf"));
    ScriptedDialogs::answerFile(file(QStringLiteral("Week3.rtf")));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    action(form, "SA")->trigger();
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("Week3.rtf"))).isFile());
    ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
    EXPECT_TRUE(ScriptedDialogs::messages().first().startsWith(QStringLiteral("The worksheet was saved, but its answer key")));
}

// A save past a file-size limit (ulimit -f, or a disk that fills) over a worksheet and key saved
// before, each file shorter than the buffers of a file class: what could not be written in full
// keeps its earlier bytes, and the teacher is told which file was not saved.
TEST_F(WorksheetFilesWindow, ASaveCutShortLeavesTheEarlierFilesWholeAndSaysSo)
{
    struct Case
    {
        const char* label;
        bool keyFails; // the worksheet fits under the limit and the key does not
    };
    // In the first case the worksheet itself cannot be written; in the second the worksheet fits
    // and only the key is cut short.
    const Case cases[] = {{"the worksheet", false}, {"the answer key", true}};
    const QString path = file(QStringLiteral("Week3.rtf"));
    const QString keyPath = file(QStringLiteral("Week3(Answer Key).rtf"));
    // Earlier contents of 20,007 bytes, larger than either new file, so a partial or replaced
    // write shows as different bytes on reading back.
    const QByteArray earlier = "{\\rtf1 " + QByteArray(20000, 'x') + "}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(ScriptedDialogs::reset());
        QuizForm* form = generatedWorksheet();
        // 300 key lines make the key larger than the worksheet, which the next ASSERT checks, so a
        // limit between the two sizes lets the worksheet through and stops the key.
        form->AnswerBox()->setText(QStringList(300, QStringLiteral("1. cat, mat")).join('\n'));
        const qsizetype worksheetSize = form->QuizBox()->toRtf().size();
        const qsizetype keySize = form->AnswerBox()->toRtf().size();
        ASSERT_LT(worksheetSize, keySize);
        // Kept under 16 KB so each whole file fits in the write buffers the comment above speaks
        // of, and the limit can only bite when those buffers are flushed at the end.
        ASSERT_LT(keySize, 16 * 1024);
        // Both files are written with the earlier bytes in every case, so each case starts from a
        // saved worksheet and key.
        for (const QString& name : {path, keyPath}) {
            QFile old(name);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            ASSERT_EQ(old.write(earlier), earlier.size());
        }
        ScriptedDialogs::answerFile(path);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        {
            // The limit holds only inside these braces, so the files are read back without it;
            // e.g. a worksheet of 3,000 and a key of 9,000 bytes give 6,000 for the key case and
            // 1,500 for the worksheet case.
            const FileSizeLimit limit(rlim_t(c.keyFails ? (worksheetSize + keySize) / 2 : worksheetSize / 2));
            action(form, "SA")->trigger();
        }
        ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
        if (c.keyFails) {
            EXPECT_EQ(ScriptedDialogs::messages().first(),
                      QStringLiteral("The worksheet was saved, but its answer key was not: \"%1\" could not be "
                                     "written.")
                          .arg(keyPath));
            // When only the key fails, the worksheet on disk holds the new text.
            EXPECT_EQ(reopened(path)->Text(), form->QuizBox()->Text());
        } else {
            EXPECT_EQ(ScriptedDialogs::messages().first(),
                      QStringLiteral("The worksheet was not saved: \"%1\" could not be written. Check that the "
                                     "folder exists and can be written to and that the disk is not full, then save "
                                     "again.")
                          .arg(path));
            // When the worksheet fails, it keeps exactly its earlier bytes rather than a cut-down
            // new file.
            EXPECT_EQ(readBytes(QStringLiteral("Week3.rtf")), earlier);
        }
        // The key keeps its earlier bytes in both cases: in the key case its write failed, in the
        // worksheet case the save stopped before reaching it.
        EXPECT_EQ(readBytes(QStringLiteral("Week3(Answer Key).rtf")), earlier);
        // Each case unloads its form before the next builds another.
        form->Unload();
    }
}

// --- Open ----------------------------------------------------------------------------------------

TEST_F(WorksheetFilesWindow, OwnSavedWorksheetOpensWithItsFormattingAndPicture)
{
    QuizForm* first = generatedWorksheet();
    const QString text = first->QuizBox()->Text();
    ScriptedDialogs::answerFile(file(QStringLiteral("Week3.rtf")));
    action(first, "SA")->trigger();
    // The saving form is unloaded, so the file is opened in a separate window that shares nothing
    // with the first but the file on disk.
    first->Unload();

    // A handed-over file opens with the title "Loaded Worksheet" and answers disabled, since a
    // file on disk carries no key.
    QuizForm* form = openHandedOver(file(QStringLiteral("Week3.rtf")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Loaded Worksheet"));
    EXPECT_FALSE(form->answersEnabled());
    EXPECT_EQ(form->QuizBox()->Text(), text);
    EXPECT_EQ(pictureCount(*form->QuizBox()->document()), 1);
    EXPECT_EQ(form->QuizBox()->SelStart(), 0);
    // The bar shows the text at the caret: the 18-point title.
    EXPECT_EQ(Gui::control<QComboBox>(form, "cmbFontSize")->currentText(), QStringLiteral("18"));
    // The colour bar is expected to read Black for the title's text.
    EXPECT_EQ(Gui::control<QComboBox>(form, "cmbFontColor")->currentText(), QStringLiteral("Black"));

    // A loaded worksheet has no answer key: saving writes the worksheet only.
    ScriptedDialogs::answerFile(file(QStringLiteral("Again.rtf")));
    action(form, "SA")->trigger();
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("Again.rtf"))));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Again(Answer Key).rtf"))));
}

TEST_F(WorksheetFilesWindow, WordProcessorWorksheetOpensWithItsFormatting)
{
    // A file written by another word processor: its first word is expected bold, 18-point Times
    // New Roman, centred.
    QuizForm* form = openHandedOver(kFixtures + QStringLiteral("/wordprocessor-worksheet.rtf"));
    RichTextBox* box = form->QuizBox();
    EXPECT_TRUE(box->Text().startsWith(QStringLiteral("Unit 4 Vocabulary\n1. The café opens at noon.\n"
                                                      "2. A harbor is a safe place for ships.")))
        << box->Text().toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Loaded Worksheet"));

    box->setSelStart(0);
    box->setSelLength(4);
    EXPECT_EQ(box->SelBold(), true);
    EXPECT_EQ(box->SelFontSize(), 18.0);
    EXPECT_EQ(box->SelFontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(box->SelAlignment(), RichTextBox::Alignment::Center);

    // "café" is expected red, and the colour combo to sit at index 2 for it; "harbor" is expected
    // underlined and blue.
    const int cafe = box->Text().indexOf(QStringLiteral("café"));
    box->setSelStart(cafe);
    box->setSelLength(4);
    EXPECT_EQ(box->SelColor(), QColor(255, 0, 0));
    EXPECT_EQ(Gui::control<QComboBox>(form, "cmbFontColor")->currentIndex(), 2);
    const int harbor = box->Text().indexOf(QStringLiteral("harbor"));
    box->setSelStart(harbor);
    box->setSelLength(6);
    EXPECT_EQ(box->SelUnderline(), true);
    EXPECT_EQ(box->SelColor(), QColor(0, 0, 255));
}

TEST_F(WorksheetFilesWindow, HandedOverFileThatCannotBeLoadedStillShowsTheWindowWithAMessage)
{
    // OK is queued for the message expected when the file cannot be loaded.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    QuizForm* form = openHandedOver(file(QStringLiteral("missing.rtf")));
    // The window still shows, with answers disabled, and the one message names the missing file.
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->answersEnabled());
    ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
    EXPECT_TRUE(ScriptedDialogs::messages().first().contains(QStringLiteral("missing.rtf")));
}

TEST_F(WorksheetFilesWindow, OpenFileInTheAnswerViewLoadsTheHiddenWorksheet)
{
    QuizForm* form = generatedWorksheet();
    auto* answers = Gui::control<QToolButton>(form, "AnswersButton");
    // Switches to the answer view before opening, so the open has to load into the hidden
    // worksheet box.
    answers->click();
    ScriptedDialogs::answerFile(kFixtures + QStringLiteral("/wordprocessor-worksheet.rtf"));
    action(form, "OP")->trigger();

    EXPECT_EQ(ScriptedDialogs::shown().first().text, QStringLiteral("Open a Saved Worksheet"));
    // The opened path is written back into the shared state.
    EXPECT_EQ(shared().WorksheetFilePath, kFixtures + QStringLiteral("/wordprocessor-worksheet.rtf"));
    EXPECT_TRUE(form->QuizBox()->Text().startsWith(QStringLiteral("Unit 4 Vocabulary")));
    // The caret is expected at 1 after this open, unlike a handed-over open, which leaves it at 0.
    EXPECT_EQ(form->QuizBox()->SelStart(), 1);
    // The answer view stays, but its toggle is disabled and reads "Worksheet", and the answer box
    // keeps the generated key.
    EXPECT_TRUE(form->answerViewShown());
    EXPECT_FALSE(answers->isEnabled());
    EXPECT_EQ(answers->text(), QStringLiteral("Worksheet"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Loaded Worksheet"));
    EXPECT_EQ(form->AnswerBox()->Text(), QStringLiteral("Week 3\nAnswer Key\n\n1. cat, mat"));

    // Print Worksheet brings the worksheet view back.
    ScriptedDialogs::answerPrinter(std::nullopt);
    // Even with the printer dialog cancelled, PR is expected to switch back to the worksheet view.
    action(form, "PR")->trigger();
    EXPECT_FALSE(form->answerViewShown());
}

TEST_F(WorksheetFilesWindow, OpenFileThatCannotBeLoadedChangesNothingElse)
{
    QuizForm* form = generatedWorksheet();
    const QString text = form->QuizBox()->Text();
    ScriptedDialogs::answerFile(file(QStringLiteral("missing.rtf")));
    action(form, "OP")->trigger();
    // A failed open keeps the text, leaves answers enabled and keeps the program's own title.
    EXPECT_EQ(form->QuizBox()->Text(), text);
    EXPECT_TRUE(form->answersEnabled());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tessivo"));
}

// Another account's link at a worksheet's name, at its answer key's, at the next word-processor
// file's or on the way to the printouts: nothing is read or written through it, and the teacher is
// told which link it is.
TEST_F(WorksheetFilesWindow, NothingGoesThroughAnotherAccountsLinkAndTheLinkIsNamed)
{
    // A file in a private folder that belongs to the teacher; its bytes and the folder's listing
    // are compared after every case.
    const QString secret = file(QStringLiteral("private/secret.rtf"));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("private")));
    writeLines(QStringLiteral("private/secret.rtf"), {QStringLiteral("{\\rtf1 A's own}")});
    const QByteArray before = readBytes(QStringLiteral("private/secret.rtf"));
    // Lists hidden entries too, so any file made inside the private folder, hidden or not, would
    // show at the end.
    const auto privateFiles = [&] {
        return QDir(file(QStringLiteral("private"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList privateBefore = privateFiles();
    // Makes a link owned by TeacherB at name, pointing at the private file, or at the private
    // folder itself when the name is printouts.
    const auto linked = [&](const QString& name) {
        const QString link = file(name);
        makeLinkAs(TeacherB, name == QStringLiteral("printouts") ? file(QStringLiteral("private")) : secret, link);
        return link;
    };
    // The text FilePlace gives for a link owned by another account; each case expects it naming
    // the link.
    const auto refusal = [](const QString& link) { return FilePlace::foreignLinkMessage(link); };

    {
        SCOPED_TRACE("Save File");
        QuizForm* form = generatedWorksheet();
        const QString link = linked(QStringLiteral("Week3.rtf"));
        ScriptedDialogs::answerFile(link);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        action(form, "SA")->trigger();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{refusal(link)});
        // Refusing the worksheet's link stops the save before the key is written.
        EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Week3(Answer Key).rtf"))));
        form->Unload();
    }
    {
        SCOPED_TRACE("Save File, the answer key");
        ScriptedDialogs::reset();
        QuizForm* form = generatedWorksheet();
        // Only the key's name is a link: the worksheet is written, and the message joins the
        // partial-save wording with the refusal.
        const QString link = linked(QStringLiteral("Week4(Answer Key).rtf"));
        ScriptedDialogs::answerFile(file(QStringLiteral("Week4.rtf")));
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        action(form, "SA")->trigger();
        EXPECT_EQ(ScriptedDialogs::messages(),
                  QStringList{QStringLiteral("The worksheet was saved, but its answer key was not: ") + refusal(link)});
        form->Unload();
    }
    {
        SCOPED_TRACE("Open File");
        ScriptedDialogs::reset();
        QuizForm* form = generatedWorksheet();
        const QString text = form->QuizBox()->Text();
        // Week3.rtf is still the link made in the first case; opening it must leave the worksheet
        // unchanged.
        ScriptedDialogs::answerFile(file(QStringLiteral("Week3.rtf")));
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        action(form, "OP")->trigger();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{refusal(file(QStringLiteral("Week3.rtf")))});
        EXPECT_EQ(form->QuizBox()->Text(), text);
        form->Unload();
    }
    {
        SCOPED_TRACE("the word processor's file");
        ScriptedDialogs::reset();
        QuizForm* form = generatedWorksheet();
        openWith(Shell::Opened);
        // Draws n the way the form picks its file and resets the sequence, so the link sits at
        // exactly the name the button will draw.
        const int n = int(1000 * Random::Rnd()) + 1;
        Random::reset();
        const QString link = linked(QStringLiteral("temp%1.rtf").arg(n));
        // Two OKs: one for the margin note shown first, one for the refusal.
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::control<QToolButton>(form, "QuickWord")->click();
        // The shell is never asked to open the link.
        EXPECT_TRUE(RecordingShell::calls().isEmpty());
        ASSERT_EQ(ScriptedDialogs::messages().size(), 2);
        EXPECT_EQ(ScriptedDialogs::messages().last(), refusal(link));
        form->Unload();
    }
    {
        SCOPED_TRACE("the printouts folder");
        ScriptedDialogs::reset();
        const QString link = linked(QStringLiteral("printouts"));
        // With the PDF backend, printing would write into printouts, which here is a link to the
        // private folder.
        Printer::install(std::make_unique<PdfPrinterBackend>());
        QuizForm* form = generatedWorksheet();
        ScriptedDialogs::answerPrinter(PrinterChoice{});
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        action(form, "PR")->trigger();
        // The message names the folder as given and the link in native separators, which are the
        // same path here.
        EXPECT_EQ(ScriptedDialogs::messages(),
                  QStringList{QStringLiteral("The worksheet was not printed: no PDF file could be saved in the folder "
                                             "\"%1\". The folder is reached through %2, a link that belongs to "
                                             "another account, which Tessivo does not follow: remove the link, or ask "
                                             "the person who made it to remove it, then print again; the worksheet is "
                                             "unchanged.")
                                  .arg(link, QDir::toNativeSeparators(link))});
        form->Unload();
    }
    {
        // Last: the worksheet window opens every later one as a handed-over worksheet.
        SCOPED_TRACE("a worksheet handed over");
        ScriptedDialogs::reset();
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        // The link from the first case is handed over; the window refuses it and leaves the
        // worksheet box empty.
        QuizForm* form = openHandedOver(file(QStringLiteral("Week3.rtf")));
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{refusal(file(QStringLiteral("Week3.rtf")))});
        EXPECT_TRUE(form->QuizBox()->Text().isEmpty());
        form->Unload();
    }
    // After all cases, the private file's bytes and the private folder's entries are exactly as
    // before.
    EXPECT_EQ(readBytes(QStringLiteral("private/secret.rtf")), before);
    EXPECT_EQ(privateFiles(), privateBefore) << "nothing was made where a link points";
}

// --- Print ---------------------------------------------------------------------------------------

TEST_F(WorksheetFilesWindow, PrintWorksheetPrintsEverythingWithoutSelection)
{
    QuizForm* form = generatedWorksheet();
    // Four characters are selected, but without choosing selection-only the whole worksheet
    // prints.
    form->QuizBox()->setSelStart(2);
    form->QuizBox()->setSelLength(4);
    PrinterChoice choice;
    choice.copies = 2;
    ScriptedDialogs::answerPrinter(choice);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    action(form, "PR")->trigger();

    const ScriptedDialogs::Shown& dialog = ScriptedDialogs::shown().first();
    // The dialog opens at one copy and offers printing the selection; the two copies chosen reach
    // the job.
    EXPECT_EQ(dialog.printer.copies, 1);
    EXPECT_TRUE(dialog.printer.offerSelection);
    ASSERT_EQ(m_printer->jobs().size(), 1);
    const PrintJob& job = m_printer->jobs().first();
    EXPECT_EQ(job.copies, 2);
    EXPECT_EQ(job.pageCount, 1);
    ASSERT_FALSE(job.ops.isEmpty());
    EXPECT_TRUE(job.ops.first().text.contains(QStringLiteral("1. The c_t sat on the m_t.")));
    // After printing, the selection is gone but the caret stays at 2.
    EXPECT_EQ(form->QuizBox()->SelLength(), 0);
    EXPECT_EQ(form->QuizBox()->SelStart(), 2);
    // The confirmation text and title are those of the worksheet.
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, QStringLiteral("This activity has been sent to your printer."));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Activity Printed"));
}

// Signs and bingo cards leave the program's printer at landscape; a worksheet or its key printed
// later in the same run still comes out on portrait pages.
TEST_F(WorksheetFilesWindow, WorksheetAndKeyPrintPortraitAfterALandscapeRun)
{
    QuizForm* form = generatedWorksheet();
    for (const char* command : {"PR", "PRA"}) {
        SCOPED_TRACE(command);
        m_printer->clear();
        // Landscape is set on the shared printer before each command, as an earlier activity would
        // leave it.
        Printer::current().setOrientation(PrintOrientation::Landscape);
        ScriptedDialogs::answerPrinter(PrinterChoice{});
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        action(form, command)->trigger();
        ASSERT_EQ(m_printer->jobs().size(), 1);
        EXPECT_EQ(m_printer->jobs().first().orientation, PrintOrientation::Portrait);
    }
}

TEST_F(WorksheetFilesWindow, PrintWorksheetWithSelectionPrintsTheSelectionOnly)
{
    QuizForm* form = generatedWorksheet();
    // Selects the three letters of "sat"; with selectionOnly chosen, the job's first text is that
    // word alone.
    const int start = form->QuizBox()->Text().indexOf(QStringLiteral("sat"));
    form->QuizBox()->setSelStart(start);
    form->QuizBox()->setSelLength(3);
    PrinterChoice choice;
    choice.selectionOnly = true;
    ScriptedDialogs::answerPrinter(choice);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    action(form, "PR")->trigger();
    ASSERT_EQ(m_printer->jobs().size(), 1);
    EXPECT_EQ(m_printer->jobs().first().ops.first().text.trimmed(), QStringLiteral("sat"));
}

TEST_F(WorksheetFilesWindow, LongWorksheetPrintsOnSeveralPages)
{
    QuizForm* form = generatedWorksheet();
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("%1. Word number %1 goes in the blank: ______").arg(i);
    // 120 numbered lines overflow one page; the text of every operation is joined so the last line
    // can be found on a later page.
    form->QuizBox()->setText(lines.join(QLatin1Char('\n')));
    ScriptedDialogs::answerPrinter(PrinterChoice{});
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    action(form, "PR")->trigger();
    ASSERT_EQ(m_printer->jobs().size(), 1);
    const PrintJob& job = m_printer->jobs().first();
    EXPECT_GT(job.pageCount, 1);
    QString printed;
    for (const PrintOp& op : job.ops)
        printed += op.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("120. Word number 120")));
}

TEST_F(WorksheetFilesWindow, PrintAnswerKeySwitchesToTheAnswerViewEvenWithoutAKey)
{
    // Answers disabled, yet PRA still switches to the answer view and prints the text held in the
    // answer box.
    QuizForm* form = generatedWorksheet(false);
    ScriptedDialogs::answerPrinter(PrinterChoice{});
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    action(form, "PRA")->trigger();
    EXPECT_TRUE(form->answerViewShown());
    ASSERT_EQ(m_printer->jobs().size(), 1);
    EXPECT_TRUE(m_printer->jobs().first().ops.first().text.contains(QStringLiteral("1. cat, mat")));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, QStringLiteral("The answer key has been sent to your printer."));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Activity Printed"));
}

// With no printer installed the jobs become PDF files in the program folder's printouts folder:
// the printer dialog of both print commands names that folder before anything is printed, and
// the pages are there afterwards, as many times as the copies chosen in the dialog.
TEST_F(WorksheetFilesWindow, WithoutAPrinterThePrintDialogNamesThePrintoutsFolder)
{
    struct Case
    {
        const char* command;
        const char* printed;
    };
    const Case cases[] = {
        {"PR", "This activity has been sent to your printer."},
        {"PRA", "The answer key has been sent to your printer."},
    };
    const QString printouts = file(QStringLiteral("printouts"));
    // With PdfPrinterBackend installed, print jobs become PDF files in the printouts folder.
    Printer::install(std::make_unique<PdfPrinterBackend>());
    QuizForm* form = generatedWorksheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Removed before each case, so the dialog callback can tell whether the folder was made
        // before the dialog closed.
        QDir(printouts).removeRecursively();
        QString printerName;
        bool printedYet = true;
        // Runs against the real dialog on screen: reads the printer combo's name, records whether
        // printouts exists yet, sets two copies and accepts.
        ScriptedDialogs::answerPrinterOnScreen([&](QPrintDialog* dialog) {
            printerName = Gui::control<QComboBox>(dialog, "printers")->currentText();
            printedYet = QDir(printouts).exists();
            Gui::control<QSpinBox>(dialog, "copies")->setValue(2);
            dialog->accept();
        });
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        action(form, c.command)->trigger();
        EXPECT_EQ(printerName, "PDF files in " + QDir::toNativeSeparators(printouts));
        EXPECT_FALSE(printedYet);
        const QStringList pdfs = QDir(printouts).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        // One PDF per command, with one page per copy, since the worksheet fits on a single page.
        EXPECT_EQ(readPdf(QDir(printouts).filePath(pdfs.first())).count, 2) << "a page for each copy";
        EXPECT_EQ(ScriptedDialogs::lastMessage()->text, QLatin1String(c.printed));
    }
}

// A printouts folder that takes no file is named, and the window keeps what it shows.
TEST_F(WorksheetFilesWindow, WithoutAPrinterAFolderThatTakesNoFileIsNamed)
{
    // Each command in turn, with the word the message uses for what it prints.
    const std::pair<const char*, QString> cases[] = {{"PR", "worksheet"}, {"PRA", "answer key"}};
    // A plain file named printouts stands where the folder would be made, so no PDF can be saved.
    writeLines(QStringLiteral("printouts"), {QStringLiteral("a file where the folder should be")});
    Printer::install(std::make_unique<PdfPrinterBackend>());
    QuizForm* form = generatedWorksheet();
    const QString worksheet = form->QuizBox()->Text();
    for (const auto& [command, what] : cases) {
        SCOPED_TRACE(command);
        ScriptedDialogs::reset();
        ScriptedDialogs::answerPrinter(PrinterChoice{});
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        action(form, command)->trigger();
        ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
        EXPECT_EQ(ScriptedDialogs::messages().first(),
                  QStringLiteral("The %1 was not printed: no PDF file could be saved in the folder \"%2\". Check "
                                 "that the folder can be written to and that the disk is not full, then print again; "
                                 "the %1 is unchanged.")
                      .arg(what, file(QStringLiteral("printouts"))));
        // The message is shown with the exclamation icon.
        EXPECT_EQ(ScriptedDialogs::lastMessage()->icon, MsgIcon::Exclamation);
    }
    // After both failures the worksheet text is unchanged.
    EXPECT_EQ(form->QuizBox()->Text(), worksheet);
}

TEST_F(WorksheetFilesWindow, CancelledOrFailedPrintShowsNoPrintedMessage)
{
    QuizForm* form = generatedWorksheet();
    // Cancel on PRA: the answer view stays and no job reaches the printer.
    ScriptedDialogs::answerPrinter(std::nullopt);
    action(form, "PRA")->trigger();
    EXPECT_TRUE(form->answerViewShown()) << "the answer view stays after Cancel";
    EXPECT_TRUE(m_printer->jobs().isEmpty());

    // A failing printer on PR shows no message at all, neither the printed notice nor an error.
    m_printer->setFailing(true);
    ScriptedDialogs::answerPrinter(PrinterChoice{});
    action(form, "PR")->trigger();
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

// --- Hand-off to the word processor --------------------------------------------------------------

TEST_F(WorksheetFilesWindow, QuickWordWritesTheTempFileAndOpensIt)
{
    QuizForm* form = generatedWorksheet();
    // Switched to the answer view first, so the check below shows the hand-off writes the
    // worksheet and not the key.
    Gui::control<QToolButton>(form, "AnswersButton")->click();
    openWith(Shell::Opened);
    // n is drawn and the sequence reset, so the button draws n again and the expected temp file
    // name is known.
    const int n = int(1000 * Random::Rnd()) + 1;
    Random::reset();
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::control<QToolButton>(form, "QuickWord")->click();

    ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
    // The one message is a note about the worksheet's half-inch margin, shown before the file is
    // opened.
    EXPECT_TRUE(ScriptedDialogs::messages().first().startsWith(
        QStringLiteral("Note: This worksheet has a one-half (.5) inch margin.")));
    const QString expected = file(QStringLiteral("temp%1.rtf").arg(n));
    ASSERT_EQ(RecordingShell::calls().size(), 1);
    EXPECT_EQ(RecordingShell::calls().first().target, expected);
    // The shell is asked to open the temp file maximised.
    EXPECT_TRUE(RecordingShell::calls().first().maximised);
    // Always the worksheet, even from the answer view.
    EXPECT_EQ(reopened(expected)->Text(), form->QuizBox()->Text());
}

TEST_F(WorksheetFilesWindow, QuickWordWithoutAWordProcessorSaysSo)
{
    QuizForm* form = generatedWorksheet();
    // The shell fails to open the file, so a second message follows the margin note.
    openWith(Shell::Failed);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::control<QToolButton>(form, "QuickWord")->click();
    ASSERT_EQ(ScriptedDialogs::messages().size(), 2);
    EXPECT_EQ(ScriptedDialogs::messages().last(), QStringLiteral("No default Word Processor found on this machine."));
    // One temp file remains after the failed open, and the window stays shown.
    EXPECT_EQ(tempFiles().size(), 1) << "the file stays until the title screen clears it";
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WorksheetFilesWindow, QuickWordThatCannotWriteItsFileOpensNothing)
{
    QuizForm* form = generatedWorksheet();
    openWith(Shell::Opened);
    const int n = int(1000 * Random::Rnd()) + 1;
    Random::reset();
    // A folder at the temp file's name makes the write fail; the shell is not called and the
    // second message says the file could not be written.
    QDir(folder()).mkdir(QStringLiteral("temp%1.rtf").arg(n));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::control<QToolButton>(form, "QuickWord")->click();
    EXPECT_TRUE(RecordingShell::calls().isEmpty());
    ASSERT_EQ(ScriptedDialogs::messages().size(), 2);
    EXPECT_TRUE(ScriptedDialogs::messages().last().contains(QStringLiteral("could not be written")));
}

} // namespace
