/*
 * Drives the BingoPrint window for Bingo cards and for bulletin board signs. Dialog answers are
 * scripted, and the printer backend and shell calls are recorded. The tests check the status text
 * and which controls show, the Timer1 print run and Esc. They also check failure messages by how
 * many jobs were printed, hand-off to a word processor, Back, and painted colours. titles counts
 * the title screens shown during a test.
 */
#include "cards/BingoPrint.h"

#include "BingoTestWords.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/files/FilePlace.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/windows/Program.h"
#include "setup/BBoardFormat.h"
#include "setup/BingoDirs.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

class BingoPrintTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        recording = &RecordingPrinterBackend::install();
        // A fresh TitleCounter is started for each test, after the folder and printer backend are
        // in place.
        titles.emplace();
    }
    void TearDown() override
    {
        ProgramFolderTest::TearDown();
        titles.reset();
        RecordingPrinterBackend::install();
    }

    void openBingo(int words, int cards)
    {
        shared().ActivityCode = Activity::BingoCards;
        useBingoWords(numberedWords(words));
        shared().BingoCardCount = int16_t(cards);
        // The activity, words and card count are set before the window is created, because the
        // status text and call sheet are checked immediately after Show.
        open();
    }
    void openSigns(int words)
    {
        shared().ActivityCode = Activity::BulletinBoardSigns;
        useBingoWords(numberedWords(words));
        open();
    }
    void open()
    {
        // A QPointer becomes null if the window is deleted, which waitFor treats as the end of the
        // run.
        screen = new BingoPrint;
        screen->Show();
    }

    template <class T>
    T* control(QAnyStringView name) const
    {
        return Gui::control<T>(screen, name);
    }
    // isVisibleTo checks visibility relative to the window itself, so hidden controls are detected
    // even if the window is not on screen.
    bool shown(QAnyStringView name) const { return control<QWidget>(name)->isVisibleTo(screen); }
    QString status() const { return control<QLabel>("Label2")->text(); }

    // "Print!", answered Yes, and the run to its end.
    void printAndWait()
    {
        // Answers are taken in order: Yes to "Proceed with printing?", then OK to the closing
        // message.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(screen, "Command1");
        ASSERT_TRUE(Gui::waitFor([this] { return !screen || screen->isUnloaded(); }));
    }

    RecordingPrinterBackend* recording = nullptr;
    std::optional<Gui::TitleCounter> titles;
    QPointer<BingoPrint> screen;
};

TEST_F(BingoPrintTest, BingoScreenComposesTheCallSheetAndOffersBothWaysOfPrinting)
{
    openBingo(24, 12);
    EXPECT_EQ(status(), "Your Vocabulary Bingo Cards and Teacher Call Sheet have been created and are ready to print. "
                        "When you click the Print button below, the call sheet and 12 Bingo Cards will be printed. "
                        "Make sure you have enough paper in the printer, then click the Print button to begin.");
    // The status label uses 22 point.
    EXPECT_EQ(control<QLabel>("Label2")->font().pointSizeF(), 22);
    EXPECT_TRUE(shown("Frame1"));
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(shown("ProgressBar1"));
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "Print!");
    EXPECT_TRUE(screen->QuizBox()->Text().startsWith("Vocabulary Bingo\nTeacher Call Sheet\n"));
    // The call sheet includes a numbered line for word 24 with its definition.
    EXPECT_TRUE(screen->QuizBox()->Text().contains("_____    24.  [w24] ------means w24\n"));
    EXPECT_TRUE(recording->jobs().isEmpty());
}

TEST_F(BingoPrintTest, SignScreenHasNoPrintingOptionsAndItsTextReachesTheButtons)
{
    openSigns(20);
    EXPECT_EQ(status(), "Your bulletin board signs are ready to print. You have chosen 20 words to make signs for. "
                        "Make sure you have enough paper in the printer, then click the Print button to begin.");
    EXPECT_FALSE(shown("Frame1"));
    const QWidget* label = control<QLabel>("Label2");
    // The label's last pixel row sits directly above the Print button, within one pixel.
    EXPECT_NEAR(label->geometry().bottom() + 1, control<QPushButton>("Command1")->y(), 1);
    EXPECT_TRUE(screen->QuizBox()->Text().isEmpty());
}

TEST_F(BingoPrintTest, NoToProceedingChangesNothing)
{
    openBingo(24, 3);
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(screen, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList("Proceed with printing?"));
    EXPECT_TRUE(shown("Command1"));
    EXPECT_TRUE(shown("Command2"));
    EXPECT_TRUE(shown("Frame1"));
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
    // The wait gives any pending timer a chance to fire, which would show up as a print job.
    QTest::qWait(20);
    EXPECT_TRUE(recording->jobs().isEmpty());
}

TEST_F(BingoPrintTest, YesHidesTheButtonsAndStartsTheRunsTimer)
{
    openBingo(24, 3);
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::click(screen, "Command1");
    EXPECT_FALSE(shown("Command1"));
    EXPECT_FALSE(shown("Command2"));
    EXPECT_FALSE(shown("Frame1"));
    EXPECT_TRUE(shown("ProgressBar1"));
    // The bar's maximum is the card count, 3.
    EXPECT_EQ(control<QProgressBar>("ProgressBar1")->maximum(), 3);
    EXPECT_EQ(status(), "Please wait while the program Generates the cards and sends them to your word processor.");
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());

    // Esc before the tick: back to the title screen, nothing printed.
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(titles->count(), 1);
    QTest::qWait(20);
    EXPECT_TRUE(recording->jobs().isEmpty());
}

TEST_F(BingoPrintTest, DirectPrintSendsTheCallSheetAndEachCardThenTheTitle)
{
    openBingo(24, 3);
    printAndWait();
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"Proceed with printing?", "This activity has been sent to your printer."}));
    // One call sheet and three cards: the sheet is printed portrait and the cards landscape.
    ASSERT_EQ(recording->jobs().size(), 4);
    EXPECT_EQ(recording->jobs()[0].orientation, PrintOrientation::Portrait);
    EXPECT_EQ(recording->jobs()[3].orientation, PrintOrientation::Landscape);
    EXPECT_EQ(titles->count(), 1);
}

TEST_F(BingoPrintTest, SignRunPrintsEachWordThenTheTitle)
{
    openSigns(3);
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    EXPECT_EQ(status(), "Please wait while the program sends the signs to the printer. The time this takes will "
                        "depend on the speed and memory of your printer. Please be patient...");
    ASSERT_TRUE(Gui::waitFor([this] { return !screen || screen->isUnloaded(); }));
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"Proceed with printing?", "The signs have been sent to your printer."}));
    // One job per sign and no call sheet.
    EXPECT_EQ(recording->jobs().size(), 3);
    EXPECT_EQ(titles->count(), 1);
}

struct FailedRun
{
    Activity::Code activity;
    int jobsPrinted;
    bool toFiles; // the jobs are files in the printouts folder, whose name takes the message's %1
    const char* message;
};

void PrintTo(const FailedRun& run, std::ostream* os)
{
    *os << run.message;
}

class BingoPrintFailure : public BingoPrintTest, public ::testing::WithParamInterface<FailedRun>
{
};

TEST_P(BingoPrintFailure, SaysHowFarThePrintingGotThenShowsTheTitle)
{
    // The backend accepts this many jobs and then fails. For Bingo, 3 jobs means the call sheet
    // and cards 1 and 2, so the run stops at card 3.
    recording->failAfter(GetParam().jobsPrinted);
    QString message = GetParam().message;
    if (GetParam().toFiles) {
        recording->setFileFolder(file("printouts"));
        // In file mode, the message's %1 becomes the printouts folder.
        message = message.arg(file("printouts"));
    }
    if (GetParam().activity == Activity::BingoCards)
        openBingo(24, 5);
    else
        openSigns(5);
    printAndWait();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"Proceed with printing?", message}));
    EXPECT_EQ(recording->jobs().size(), GetParam().jobsPrinted);
    EXPECT_EQ(titles->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BingoPrintFailure,
    ::testing::Values(
        FailedRun{Activity::BingoCards, 0, false,
                  "The printer could not print the call sheet, so no Bingo Cards were sent to your printer."},
        FailedRun{Activity::BingoCards, 3, false,
                  "The printer stopped at card 3: the call sheet and 2 of the 5 Bingo Cards were sent to your printer."},
        FailedRun{Activity::BulletinBoardSigns, 2, false,
                  "The printer stopped at sign 3: 2 of the 5 signs were sent to your printer."},
        FailedRun{Activity::BingoCards, 0, true,
                  "The call sheet could not be saved as a PDF file in the folder \"%1\", so no Bingo Cards were "
                  "printed. Check that the folder can be written to and that the disk is not full."},
        FailedRun{Activity::BingoCards, 3, true,
                  "The PDF file of card 3 could not be saved in the folder \"%1\": the call sheet and 2 of the 5 Bingo "
                  "Cards were saved there. Check that the folder can be written to and that the disk is not full."},
        FailedRun{Activity::BulletinBoardSigns, 2, true,
                  "The PDF file of sign 3 could not be saved in the folder \"%1\": 2 of the 5 signs were saved there. "
                  "Check that the folder can be written to and that the disk is not full."}));

class BingoPrintHandOff : public BingoPrintTest
{
protected:
    void handOff()
    {
        openBingo(24, 2);
        // Option2 chooses the word-processor hand-off instead of direct printing.
        control<QRadioButton>("Option2")->click();
        printAndWait();
    }
};

TEST_F(BingoPrintHandOff, OpensTheFileNotesTheMarginsAndEndsTheProgram)
{
    handOff();
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"Proceed with printing?",
                           "Note: It is recomended that you change the left and right margins to .5 inch for the call "
                           "sheet and cards to print correctly aligned..."}));
    ASSERT_EQ(RecordingShell::calls().size(), 1);
    EXPECT_TRUE(QFileInfo::exists(RecordingShell::calls()[0].target));
    // A successful hand-off ends the program, so no title screen is shown and nothing is printed.
    EXPECT_TRUE(Program::hasEnded());
    EXPECT_EQ(titles->count(), 0);
    EXPECT_TRUE(recording->jobs().isEmpty());
}

TEST_F(BingoPrintHandOff, WithoutAWordProcessorGoesBackToTheTitle)
{
    // The shell reports failure, which is taken to mean there is no word processor.
    RecordingShell::setResult(Shell::Failed);
    handOff();
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"Proceed with printing?", "Error: No default Word Processor found on this machine."}));
    EXPECT_FALSE(Program::hasEnded());
    EXPECT_EQ(titles->count(), 1);
}

TEST_F(BingoPrintHandOff, AFileThatCannotBeWrittenIsSaidSoThenTheTitle)
{
    const QString nowhere = file(QStringLiteral("kezdata.new")) + QStringLiteral("/below");
    // The program folder is set to a path under kezdata.new. The error message must begin with
    // this path.
    ProgramFolder::set(nowhere);
    handOff();
    // The program folder is restored before any assertion can stop the test.
    ProgramFolder::set(folder());
    ASSERT_EQ(ScriptedDialogs::messages().size(), 2);
    EXPECT_TRUE(ScriptedDialogs::messages()[1].startsWith("The Bingo Cards could not be written to \"" + nowhere))
        << ScriptedDialogs::messages()[1].toStdString();
    EXPECT_TRUE(RecordingShell::calls().isEmpty());
    EXPECT_FALSE(Program::hasEnded());
    EXPECT_EQ(titles->count(), 1);
}

// The program folder reached through another account's link: nothing is written there, and the
// message names the link.
TEST_F(BingoPrintHandOff, AFileBehindAnotherAccountsLinkIsNotWrittenAndTheLinkIsNamed)
{
    const QString via = file(QStringLiteral("via"));
    // The link is made as another account, TeacherB, pointing at the real program folder.
    makeLinkAs(TeacherB, folder(), via);
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    ProgramFolder::set(via);
    handOff();
    ProgramFolder::set(folder());
    ASSERT_EQ(ScriptedDialogs::messages().size(), 2);
    EXPECT_EQ(ScriptedDialogs::messages()[1], FilePlace::foreignLinkMessage(via));
    EXPECT_TRUE(RecordingShell::calls().isEmpty());
    // The folder's file list is unchanged, so nothing was written through the link.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), before);
    EXPECT_EQ(titles->count(), 1);
}

TEST_F(BingoPrintTest, BackLeadsToAFreshSetUpScreen)
{
    openBingo(24, 35);
    Gui::click(screen, "Command2");
    auto* count = Gui::waitForWindow<BingoDirs>();
    ASSERT_NE(count, nullptr);
    // After Back, the count box shows 20, not the 35 cards in use, so the set-up screen starts
    // fresh.
    EXPECT_EQ(Gui::control<QLineEdit>(count, "Text1")->text(), "20");
    // The count screen is closed before the signs run opens a new BingoPrint.
    count->Unload();

    openSigns(4);
    Gui::click(screen, "Command2");
    auto* format = Gui::waitForWindow<BBoardFormat>();
    ASSERT_NE(format, nullptr);
    // The format screen reached by Back has both check boxes ticked.
    for (const char* box : {"Check1(0)", "Check1(1)"})
        EXPECT_TRUE(Gui::control<QCheckBox>(format, box)->isChecked()) << box;
}

// The printing options' frame shows exactly its own blue: no tint lies over it.
TEST_F(BingoPrintTest, ThePrintingOptionsFrameShowsExactlyItsColour)
{
    openBingo(24, 3);
    auto* options = control<QGroupBox>("Frame1");
    // The commonest colour across the frame is exactly (192, 192, 255).
    EXPECT_EQ(Gui::commonestColour(Gui::shot(options), options->rect()), QColor(192, 192, 255));
}

// The bar alone shows how far the run has got: no percentage is written over it, at the first card
// or the last, where the run puts it.
TEST_F(BingoPrintTest, TheProgressBarShowsNoPercentage)
{
    openBingo(24, 4);
    auto* bar = control<QProgressBar>("ProgressBar1");
    // The range and visibility are set directly, as a print run would set them.
    bar->setRange(0, 4);
    bar->show();
    for (const int card : {0, 4}) {
        bar->setValue(card);
        const QImage shot = Gui::shot(bar);
        // A 4-pixel inset keeps the bar's frame out of the check.
        const QRect inside = bar->rect().adjusted(4, 4, -4, -4);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            // Every pixel in a row must match its first pixel. Value 0 leaves the bar empty and
            // value 4 fills it, so any text drawn over it would break the match.
            const QColor first = shot.pixelColor(inside.left(), y);
            int others = 0;
            for (int x = inside.left(); x <= inside.right(); ++x)
                others += shot.pixelColor(x, y) != first;
            EXPECT_EQ(others, 0) << "card " << card << ", row " << y;
        }
    }
}

} // namespace
