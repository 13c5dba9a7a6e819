/*
 * Walks the wizard from the real title screen. Set-up drops the fixture's title counter so a title
 * window really opens, and showTitle asks the program for one and waits for its window. The first
 * test clicks each activity's title button, goes on through the description, the list choice and
 * word picking, then leaves by Esc. The second types a new list on the management screen and finds
 * it in the wizard's list choice.
 */
#include "WizardTestSupport.h"
#include "lists/CreateList.h"
#include "lists/MakeNewList.h"
#include "platform/windows/Program.h"
#include "setup/ChooseList.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "shell/Manager.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// From the real title screen through the first three screens of the wizard.
class WizardWalkTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        showRealTitles();
    }

    static Title* showTitle()
    {
        Program::ShowTitle();
        return Gui::waitForWindow<Title>();
    }
};

TEST_F(WizardWalkTest, EveryTitleButtonReachesItsDescriptionThenTheListsThenTheWords)
{
    // The expected start of each description, indexed by activity code.
    const char* openings[] = {
        "This program can create sets of flash cards", "Concentration Game: Below",
        "This program can create a set of attractive bulletin board signs", "CLOZE activities involve",
        "Vocabulary Bingo is a teacher-led", "In a Blackout Worksheet", "In a Vocabulary Color-In Worksheet",
        "This will print out a handwriting practice page", "Dictionary Hunt is a unique way",
        "This program will generate a multiple choice spelling quiz", "On a Riddle Blackout Worksheet",
        "In a vocabulary maze"};
    for (int activity = 0; activity < Activity::Count; ++activity) {
        Title* title = showTitle();
        ASSERT_NE(title, nullptr);
        // Path and file are set anew in every round, so each activity starts with the same
        // twelve-word list.
        shared().ListFilePath = file("lists.dat");
        // A name line and twelve word and definition pairs, which give the WordCount of 12 checked
        // below.
        writeLists(QStringList{"Short words"} << wordPairs("w", 12));
        // The title's buttons are named by activity index, so Command1(3) is the cloze activity's
        // button.
        Gui::click(title, QStringLiteral("Command1(%1)").arg(activity));

        auto* about = Form::find<WhatIsIt>();
        ASSERT_NE(about, nullptr) << activity;
        EXPECT_EQ(shared().ActivityCode, activity);
        EXPECT_TRUE(Gui::control<QLabel>(about, "DIR")->text().startsWith(openings[activity])) << activity;
        Gui::click(about, "Command2");

        auto* choice = Form::find<ChooseList>();
        ASSERT_NE(choice, nullptr) << activity;
        auto* lists = Gui::control<QListWidget>(choice, "TheLists");
        // Waits until the list box is visible before choosing.
        ASSERT_TRUE(Gui::waitFor([lists] { return lists->isVisible(); }));
        Gui::click(choice, "Command1");

        auto* words = Form::find<PickWords>();
        ASSERT_NE(words, nullptr) << activity;
        EXPECT_EQ(shared().WordCount, 12);

        Gui::pressEsc(words);
        EXPECT_EQ(Form::find<PickWords>(), nullptr);
        EXPECT_NE(Form::find<Title>(), nullptr) << "a fresh title screen";
        // The word arrays start at index 1.
        EXPECT_TRUE(shared().Words[1].isEmpty()) << "the title's load empties the word arrays";
        // The title is unloaded so that the next round's showTitle waits for a new one.
        Form::find<Title>()->Unload();
    }
}

// The teacher's road: a new list typed in on the management screen, then chosen for a worksheet.
TEST_F(WizardWalkTest, AListCreatedOnTheManagementScreenIsChosenInTheWizard)
{
    Title* title = showTitle();
    ASSERT_NE(title, nullptr);
    // The doubled ampersand stands for one literal & in a Qt caption.
    Gui::click(title, "Vocabulary Lists && Options");
    auto* manager = Gui::waitForWindow<Manager>();
    ASSERT_NE(manager, nullptr);

    // The handler is registered before the click that opens the dialog; it names the new list and
    // confirms with Command2.
    Gui::answerModal<CreateList>([](CreateList* dialog) {
        Gui::control<QLineEdit>(dialog, "NewName")->setText(QStringLiteral("Farm animals"));
        Gui::click(dialog, "Command2");
    });
    Gui::click(manager, "Command1");
    auto* entry = Gui::waitForWindow<MakeNewList>();
    ASSERT_NE(entry, nullptr);
    for (const auto& [word, meaning] : {std::pair{"cow", "an animal that gives milk"}, {"hen", "a bird that lays eggs"}}) {
        Gui::control<QLineEdit>(entry, "TheWord")->setText(QString::fromLatin1(word));
        Gui::control<QLineEdit>(entry, "TheMeaning")->setText(QString::fromLatin1(meaning));
        Gui::click(entry, "Add Word");
    }
    // Queued before the click, since saving asks for confirmation.
    ScriptedDialogs::answerMessage(MsgAnswer::Yes); // "Are you sure you want to save this list?"
    Gui::click(entry, "Save and Quit");

    manager = Gui::waitForWindow<Manager>();
    ASSERT_NE(manager, nullptr);
    Gui::click(manager, "Return to Main Screen");
    title = Gui::waitForWindow<Title>();
    ASSERT_NE(title, nullptr);
    Gui::click(title, QStringLiteral("Command1(%1)").arg(Activity::Cloze));
    Gui::click(Gui::waitForWindow<WhatIsIt>(), "Command2");

    auto* choice = Gui::waitForWindow<ChooseList>();
    ASSERT_NE(choice, nullptr);
    auto* lists = Gui::control<QListWidget>(choice, "TheLists");
    ASSERT_TRUE(Gui::waitFor([lists] { return lists->isVisible(); }));
    // Lists are shown with their word count, and exactly one entry must match.
    const auto found = lists->findItems(QStringLiteral("Farm animals (2 words)"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    lists->setCurrentItem(found.first());
    Gui::click(choice, "Command1");

    ASSERT_NE(Gui::waitForWindow<PickWords>(), nullptr);
    EXPECT_EQ(shared().WordCount, 2);
    // Words and definitions keep the order they were typed in, from index 1.
    EXPECT_EQ(shared().Words[2], QStringLiteral("hen"));
    EXPECT_EQ(shared().Definitions[1], QStringLiteral("an animal that gives milk"));
}

} // namespace
