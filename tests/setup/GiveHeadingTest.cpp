#include "setup/GiveHeading.h"

#include "setup/GetBlanks.h"
#include "setup/HeadingProposal.h"
#include "state/SharedState.h"
#include "support/ProgramFolderFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST(HeadingProposal, SuffixOfEachWorksheetActivity)
{
    struct Case { int activity; const char* heading; };
    const Case cases[] = {
        {3, "Unit 3 CLOZE Fill-In Worksheet"}, {5, "Unit 3 Blackout Worksheet"},
        {6, "Unit 3 Color Worksheet"},         {7, "Unit 3 Handwriting Practice"},
        {8, "Unit 3 Dictionary Hunt!"},        {9, "Unit 3 Spelling Quiz"},
        {10, "Unit 3 Riddle Blackout Worksheet"}, {11, "Unit 3 Word Maze!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProposedHeading(QStringLiteral("Unit 3"), c.activity), QLatin1String(c.heading)) << c.activity;
}

class GiveHeadingTest : public ProgramFolderTest
{
protected:
    GiveHeading* open()
    {
        auto* screen = new GiveHeading;
        screen->Show();
        return screen;
    }
};

TEST_F(GiveHeadingTest, ProposesTheListNameAndHandsOnTheTypedHeadingUntrimmed)
{
    shared().ActivityCode = 5;
    shared().CurrentListName = QStringLiteral("Les animaux");
    GiveHeading* screen = open();
    auto* text1 = screen->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text1, nullptr);
    EXPECT_EQ(text1->text(), QStringLiteral("Les animaux Blackout Worksheet"));

    text1->setText(QStringLiteral("  My own heading "));
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(shared().WorksheetHeading, QStringLiteral("  My own heading "));
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<GetBlanks>(), nullptr);
}

TEST_F(GiveHeadingTest, EmptyHeadingIsHandedOnEmpty)
{
    shared().ActivityCode = 3;
    shared().WorksheetHeading = QStringLiteral("old");
    GiveHeading* screen = open();
    screen->findChild<QLineEdit*>(QStringLiteral("Text1"))->clear();
    screen->Command1_Click();
    EXPECT_TRUE(shared().WorksheetHeading.isEmpty());
}
