/*
 * Tests the heading proposal and the heading screen. proposedHeading adds an activity-specific
 * suffix to a list name; for example, "Unit 3" with Maze gives "Unit 3 Word Maze!". The screen
 * fills Text1 with that proposal. Continue stores the text in WorksheetHeading exactly as typed,
 * spaces and empty text included, and then opens the heading blanks screen.
 */
#include "setup/GiveHeading.h"

#include "setup/GetBlanks.h"
#include "setup/HeadingProposal.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

TEST(HeadingProposal, SuffixOfEachWorksheetActivity)
{
    struct Case { Activity::Code activity; const char* heading; };
    const Case cases[] = {
        {Activity::Cloze, "Unit 3 CLOZE Fill-In Worksheet"},
        {Activity::BlackOut, "Unit 3 Blackout Worksheet"},
        {Activity::ColorIn, "Unit 3 Color Worksheet"},
        {Activity::Handwriting, "Unit 3 Handwriting Practice"},
        {Activity::DictionaryHunt, "Unit 3 Dictionary Hunt!"},
        {Activity::SpellingQuiz, "Unit 3 Spelling Quiz"},
        {Activity::RiddleBlackOut, "Unit 3 Riddle Blackout Worksheet"},
        {Activity::Maze, "Unit 3 Word Maze!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proposedHeading(QStringLiteral("Unit 3"), c.activity), QLatin1String(c.heading)) << c.activity;
}

class GiveHeadingTest : public ProgramFolderTest
{
protected:
    // The heading blanks screen that follows reads the language blanks as the title screen left them.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // QFile::copy does not overwrite, so this fails, and the assertion stops SetUp, if the
        // .dat file already exists.
        ASSERT_TRUE(QFile::copy(file("kez-langblanks.new"), file("kez-langblanks.dat")));
    }

    GiveHeading* open()
    {
        auto* screen = new GiveHeading;
        screen->Show();
        return screen;
    }
};

TEST_F(GiveHeadingTest, ProposesTheListNameAndHandsOnTheTypedHeadingUntrimmed)
{
    shared().ActivityCode = Activity::BlackOut;
    shared().CurrentListName = QStringLiteral("Les animaux");
    GiveHeading* screen = open();
    auto* text1 = Gui::control<QLineEdit>(screen, "Text1");
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(text1->text(), QStringLiteral("Les animaux Blackout Worksheet"));

    text1->setText(QStringLiteral("  My own heading "));
    Gui::click(screen, "Command1");
    // The leading and trailing spaces survive, because the heading is stored untrimmed.
    EXPECT_EQ(shared().WorksheetHeading, QStringLiteral("  My own heading "));
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<GetBlanks>(), nullptr);
}

TEST_F(GiveHeadingTest, EmptyHeadingIsHandedOnEmpty)
{
    shared().ActivityCode = Activity::Cloze;
    // An old heading is stored first, so the empty result shows that the cleared box replaced it.
    shared().WorksheetHeading = QStringLiteral("old");
    GiveHeading* screen = open();
    Gui::control<QLineEdit>(screen, "Text1")->clear();
    // The Continue handler is called directly instead of through a click.
    screen->Command1_Click();
    EXPECT_TRUE(shared().WorksheetHeading.isEmpty());
}
