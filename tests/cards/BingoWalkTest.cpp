/*
 * End-to-end GUI walks from the real title screen through the wizard for bingo cards and bulletin
 * board signs. Message boxes are answered from a script, printing goes to a recording backend, and
 * shell opens are recorded. Each test picks an activity and a shipped list, fills in the next
 * options screen and presses print. It then checks the recorded jobs or the handed-off RTF file,
 * and which screen or program state follows.
 */
#include "cards/BingoPrint.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/windows/Program.h"
#include "setup/BBoardFormat.h"
#include "setup/BingoDirs.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"
#include "support/WizardWalk.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using Gui::click;
using Gui::waitFor;
using Gui::waitForWindow;

// From the real title screen over the shipped lists to the printed pages.
class BingoWalkTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        recording = &RecordingPrinterBackend::install();
    }
    void TearDown() override
    {
        ProgramFolderTest::TearDown();
        RecordingPrinterBackend::install();
    }

    // "Print!" on the print screen, answered Yes, then the message at the end answered OK.
    void print()
    {
        BingoPrint* screen = waitForWindow<BingoPrint>();
        ASSERT_NE(screen, nullptr);
        // Both answers are queued before the click, in the order the messages appear, because the
        // messages come up while the click is being handled.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        click(screen, "Command1");
        // Printing is finished once the print screen has closed.
        ASSERT_TRUE(waitFor([] { return Form::find<BingoPrint>() == nullptr; }));
    }

    RecordingPrinterBackend* recording = nullptr;
};

TEST_F(BingoWalkTest, BingoCardsPrintedFromTheTitleScreen)
{
    WizardWalk::toActivityOptions(Activity::BingoCards, QStringLiteral("Weather and Climate"));
    BingoDirs* count = waitForWindow<BingoDirs>();
    ASSERT_NE(count, nullptr);
    // Text1 takes the card count, and 2 cards lead to 3 recorded jobs.
    Gui::control<QLineEdit>(count, "Text1")->setText(QStringLiteral("2"));
    click(count, "Command1");
    print();

    EXPECT_EQ(ScriptedDialogs::messages().last(), "This activity has been sent to your printer.");
    ASSERT_EQ(recording->jobs().size(), 3);
    const PrintJob& sheet = recording->jobs()[0];
    EXPECT_EQ(sheet.orientation, PrintOrientation::Portrait);
    // The "Called:" head and the blank check column show that this shipped list has at least 24
    // words.
    EXPECT_TRUE(sheet.ops.first().text.contains("\nCalled:\n_____    1.  [atmosphere] ------the layer of air"));
    for (int card = 1; card <= 2; ++card)
        EXPECT_EQ(recording->jobs()[card].orientation, PrintOrientation::Landscape);
    EXPECT_NE(waitForWindow<Title>(), nullptr);
}

TEST_F(BingoWalkTest, BingoCardsOfAWordsOnlyListToTheWordProcessor)
{
    // This answer is queued before the walk because the note appears when the words-only list is
    // chosen.
    ScriptedDialogs::answerMessage(MsgAnswer::OK); // the note on a words-only list
    WizardWalk::toActivityOptions(Activity::BingoCards, QStringLiteral("Spelling Words - Tricky Words"));
    BingoDirs* count = waitForWindow<BingoDirs>();
    ASSERT_NE(count, nullptr);
    Gui::control<QLineEdit>(count, "Text1")->setText(QStringLiteral("3"));
    click(count, "Command1");
    BingoPrint* screen = waitForWindow<BingoPrint>();
    ASSERT_NE(screen, nullptr);
    // Option2 sends the cards to the word processor instead of the printer.
    Gui::control<QRadioButton>(screen, "Option2")->click();
    print();

    // After a hand-off the program ends, and nothing is sent to the printer.
    EXPECT_TRUE(Program::hasEnded());
    ASSERT_EQ(RecordingShell::calls().size(), 1);
    QFile handedOver(RecordingShell::calls()[0].target);
    ASSERT_TRUE(handedOver.open(QIODevice::ReadOnly));
    const QByteArray rtf = handedOver.readAll();
    EXPECT_EQ(rtf.count("\r\n\\page\r\n"), 3);
    EXPECT_TRUE(rtf.contains("Column:"));
    // The "Column:" head and the B I N G O letters show a list of fewer than 24 words with no
    // definitions.
    EXPECT_TRUE(rtf.contains("B  I  N  G  O    1.  [because]\r\n"));
    EXPECT_TRUE(recording->jobs().isEmpty());
}

TEST_F(BingoWalkTest, SignsPrintedFromTheTitleScreen)
{
    WizardWalk::toActivityOptions(Activity::BulletinBoardSigns, QStringLiteral("Ocean Animals"));
    const int words = shared().WordCount;
    ASSERT_GT(words, 5);
    const QString first = shared().Words[1];
    BBoardFormat* format = waitForWindow<BBoardFormat>();
    ASSERT_NE(format, nullptr);
    auto* colour = Gui::control<QComboBox>(format, "cmbFontColor(0)");
    colour->setCurrentIndex(colour->findText(QStringLiteral("Red")));
    click(format, "Command1");
    EXPECT_EQ(shared().WordFontColor, 0xFFu);
    print();

    EXPECT_EQ(ScriptedDialogs::messages().last(), "The signs have been sent to your printer.");
    // Each word becomes its own landscape sign of one page.
    ASSERT_EQ(recording->jobs().size(), words);
    for (const PrintJob& job : recording->jobs()) {
        EXPECT_EQ(job.orientation, PrintOrientation::Landscape);
        EXPECT_EQ(job.pageCount, 1);
    }
    // The first sign opens with a blank line, then the first word of the list, then a blank line.
    EXPECT_TRUE(recording->jobs()[0].ops.first().text.startsWith("\n" + first + "\n\n"));
    EXPECT_NE(waitForWindow<Title>(), nullptr);
}

} // namespace
