/*
 * Checks the bingo directions screen: its card-count box, the count Continue stores in the shared
 * state, and the Back and Esc exits. Before each test the fixture sets the activity, writes a list
 * of six pairs and shows the screen. The parameterized suite reuses that fixture with typed counts
 * and queues the OK answer before Continue whenever the count should be refused.
 */
#include "setup/BingoDirs.h"

#include "WizardTestSupport.h"
#include "cards/BingoPrint.h"
#include "setup/PickWords.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QTest>

namespace {

class BingoDirsTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        shared().ActivityCode = Activity::BingoCards;
        // The list is written before the screen is made.
        writeLists(QStringList{"Rocks"} << wordPairs("w", 6));
        screen = new BingoDirs;
        screen->Show();
        text1 = Gui::control<QLineEdit>(screen, "Text1");
    }

    BingoDirs* screen = nullptr;
    QLineEdit* text1 = nullptr;
};

TEST_F(BingoDirsTest, ContinueAtOnceMakesTwentyCards)
{
    // The box starts at 20, and Continue stores it as it is.
    EXPECT_EQ(text1->text(), "20");
    Gui::click(screen, "Command1");
    EXPECT_EQ(shared().BingoCardCount, 20);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<BingoPrint>(), nullptr);
}

struct TypedCount
{
    const char* text;
    int count; // 0: refused
};

void PrintTo(const TypedCount& typed, std::ostream* os)
{
    *os << '"' << typed.text << '"';
}

class BingoDirsCounts : public BingoDirsTest, public ::testing::WithParamInterface<TypedCount>
{
};

TEST_P(BingoDirsCounts, ContinueKeepsTheIntegerPartOrAsksAgain)
{
    // 7 marks the stored count, so a refused entry can be shown to leave it unchanged.
    shared().BingoCardCount = 7;
    if (GetParam().count == 0)
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
    text1->setText(QString::fromUtf8(GetParam().text));
    Gui::click(screen, "Command1");
    if (GetParam().count == 0) {
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList("Please type a number of cards from 1 to 999."));
        EXPECT_FALSE(screen->isUnloaded());
        EXPECT_EQ(shared().BingoCardCount, 7);
    } else {
        EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
        EXPECT_EQ(shared().BingoCardCount, GetParam().count);
        EXPECT_TRUE(screen->isUnloaded());
    }
}

// These cases apply the integer-part rule of the parse tests through the screen's Continue button.
INSTANTIATE_TEST_SUITE_P(Typed, BingoDirsCounts,
                         ::testing::Values(TypedCount{"2.5", 2}, TypedCount{"5.", 5}, TypedCount{"999", 999},
                                           TypedCount{"", 0}, TypedCount{".", 0}, TypedCount{"..", 0},
                                           TypedCount{"0", 0}, TypedCount{".5", 0}));

TEST_F(BingoDirsTest, OnlyDigitsAndPointsCanBeTypedAndThreeAtTheMost)
{
    text1->clear();
    // Keys that are neither digits nor points are dropped, so "1a2." leaves "12.". A fourth
    // character is then refused, so the box holds at most three, and Backspace still removes one.
    QTest::keyClicks(text1, "a-, ,x");
    EXPECT_EQ(text1->text(), "");
    QTest::keyClicks(text1, "1a2.");
    EXPECT_EQ(text1->text(), "12.");
    QTest::keyClicks(text1, "5");
    EXPECT_EQ(text1->text(), "12.");
    QTest::keyClick(text1, Qt::Key_Backspace);
    EXPECT_EQ(text1->text(), "12");
}

TEST_F(BingoDirsTest, BackShowsTheWordMarkingAndEscTheTitle)
{
    Gui::click(screen, "Command2");
    EXPECT_TRUE(screen->isUnloaded());
    auto* words = Gui::waitForWindow<PickWords>();
    ASSERT_NE(words, nullptr);
    words->Unload();

    // A new screen is made for Esc because Back unloaded the first one.
    auto* again = new BingoDirs;
    again->Show();
    Gui::pressEsc(Gui::control<QLineEdit>(again, "Text1"));
    EXPECT_TRUE(again->isUnloaded());
    EXPECT_EQ(titlesShown(), 1);
}

} // namespace
