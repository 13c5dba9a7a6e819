#include "WizardTestSupport.h"
#include "platform/Program.h"
#include "setup/ChooseList.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "shell/Title.h"
#include "state/SharedState.h"

#include <QLabel>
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
        shared().ListFilePath = file("lists.dat");
        writeLists(QStringList{"Short words"} << wordPairs("w", 12));
        Gui::click(title, QStringLiteral("Command1(%1)").arg(activity));

        auto* about = Form::find<WhatIsIt>();
        ASSERT_NE(about, nullptr) << activity;
        EXPECT_EQ(shared().ActivityCode, activity);
        EXPECT_TRUE(Gui::control<QLabel>(about, "DIR")->text().startsWith(openings[activity])) << activity;
        Gui::click(about, "Command2");

        auto* choice = Form::find<ChooseList>();
        ASSERT_NE(choice, nullptr) << activity;
        auto* lists = Gui::control<QListWidget>(choice, "TheLists");
        ASSERT_TRUE(Gui::waitFor([lists] { return lists->isVisible(); }));
        Gui::click(choice, "Command1");

        auto* words = Form::find<PickWords>();
        ASSERT_NE(words, nullptr) << activity;
        EXPECT_EQ(shared().WordCount, 12);

        Gui::pressEsc(words);
        EXPECT_EQ(Form::find<PickWords>(), nullptr);
        EXPECT_NE(Form::find<Title>(), nullptr) << "a fresh title screen";
        EXPECT_TRUE(shared().Words[1].isEmpty()) << "the title's load empties the word arrays";
        Form::find<Title>()->Unload();
    }
}

} // namespace
