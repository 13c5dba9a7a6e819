/*
 * Drives the card-printing route end to end through the GUI, once each for flash cards and the
 * concentration game. The fixture's SetUp runs the program-folder setup first and then installs a
 * recording printer backend, whose pointer the test reads for the jobs it captured. Each case
 * clears that recorder and the scripted dialogs, shows the title screen and writes a word list. It
 * then clicks through the wizard steps found by openStep and queues the answers to the two
 * messages before pressing print. Finally it checks the messages, the number of print jobs, that
 * the print window has closed and that a new title screen appears.
 */
#include "cards/CardsPrint.h"

#include "platform/Dialogs.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/windows/Program.h"
#include "shell/Title.h"
#include "state/Activity.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QListWidget>

namespace {

// Every wizard screen open now, by its place on the route.
WizardStep* openStep(WizardScreen screen)
{
    // Scans the open forms in order and returns the first WizardStep showing the requested screen,
    // or nullptr when none does, so callers assert before clicking.
    for (Form* form : Form::openForms())
        if (auto* step = qobject_cast<WizardStep*>(form); step && step->screen() == screen)
            return step;
    return nullptr;
}

class CardsWalkTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The recorder is installed after the base setup, and the pointer is kept so each case can
        // clear it and count its jobs.
        printer = &RecordingPrinterBackend::install();
    }

    RecordingPrinterBackend* printer = nullptr;
};

} // namespace

// From the title screen through the wizard to the printed sheets and back to the title screen.
TEST_F(CardsWalkTest, FromTheTitleScreenToPrintedCards)
{
    struct Case
    {
        Activity::Code activity;
        int sheets;
        const char* question;
    };
    // Each case gives the expected number of print jobs for the same five words, and a phrase that
    // the first message box must contain.
    const Case cases[] = {
        {Activity::FlashCards, 2, "send these 5 flash cards"},
        {Activity::ConcentrationGame, 3, "send these 5 game cards"},
    };
    for (const Case& c : cases) {
        // The one backend records across both cases, so it is emptied first or the second case
        // would count the first case's jobs too.
        printer->clear();
        ScriptedDialogs::reset();
        Program::ShowTitle();
        Title* title = Gui::waitForWindow<Title>();
        ASSERT_NE(title, nullptr);
        // The list file holds a list name followed by five word and definition pairs, and it is in
        // place before the activity button opens the wizard.
        shared().ListFilePath = file("lists.dat");
        writeLines("lists.dat", {"Animals", "cat", "a small furry pet", "dog", "a loyal pet", "horse",
                                 "a large animal that you can ride", "owl", "a bird of the night", "whale",
                                 "the largest animal of the sea"});
        // The title screen's activity buttons form one control array, indexed here by the activity
        // code.
        Gui::click(title, QStringLiteral("Command1(%1)").arg(c.activity));
        ASSERT_NE(openStep(WizardScreen::WhatIsIt), nullptr);
        Gui::click(openStep(WizardScreen::WhatIsIt), "Command2");

        WizardStep* lists = openStep(WizardScreen::ChooseList);
        ASSERT_NE(lists, nullptr);
        // The list may become visible only after the step opens, so the test waits for it rather
        // than clicking at once.
        ASSERT_TRUE(Gui::waitFor([lists] { return Gui::control<QListWidget>(lists, "TheLists")->isVisible(); }));
        Gui::click(lists, "Command1");

        WizardStep* words = openStep(WizardScreen::PickWords);
        ASSERT_NE(words, nullptr);
        Gui::click(words, "Command2"); // "Continue>>" with every word marked

        auto* cards = Gui::waitForWindow<CardsPrint>();
        ASSERT_NE(cards, nullptr);
        // Answers are queued in the order the messages come: Yes to the question about sending the
        // cards, then OK to the confirmation.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(cards, "Command1");

        // value(0) yields an empty string when no message was shown, so a missing message fails
        // the check instead of indexing out of range.
        EXPECT_TRUE(ScriptedDialogs::messages().value(0).contains(QLatin1String(c.question)))
            << ScriptedDialogs::messages().value(0).toStdString();
        EXPECT_EQ(ScriptedDialogs::messages().value(1), "Your cards have been sent to the printer.");
        EXPECT_EQ(printer->jobs().size(), c.sheets);
        EXPECT_EQ(Form::find<CardsPrint>(), nullptr);
        Title* after = Gui::waitForWindow<Title>();
        ASSERT_NE(after, nullptr) << "a fresh title screen follows the printing";
        // The new title is unloaded so no title window is left open into the next case.
        after->Unload();
    }
}
