/*
 * Exercises the riddle-choosing wizard screen against a riddle file whose lines alternate riddle
 * and punchline. The tests cover browsing with the two arrow buttons, short or missing files,
 * typing several lines, the Continue check, and where Continue, Back and Esc lead. Each test
 * writes the file in SetUp, opens a fresh ChooseRiddle with open(), and clicks its named controls.
 * It then reads the two text boxes, the scripted dialog log and the shared state. Beep counts add
 * up within a test, even across an Unload, so every expected count is a running total.
 */
#include "setup/ChooseRiddle.h"

#include "WizardTestSupport.h"
#include "platform/windows/WizardStep.h"
#include "setup/GiveHeading.h"
#include "setup/PickWords.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class ChooseRiddleTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        shared().ActivityCode = Activity::RiddleBlackOut;
        // Three riddle and punchline pairs; a newly opened screen shows the first pair.
        writeLines("Riddles.dat", {"What has keys?", "A piano.", "What has hands?", "A clock.", "Why?", "Because."});
    }

    void open()
    {
        // Opening reads Riddles.dat at that moment, so a test that rewrites or removes the file
        // must do it before calling open().
        screen = new ChooseRiddle;
        screen->Show();
    }

    QPlainTextEdit* riddleBox() const { return Gui::control<QPlainTextEdit>(screen, "RiddleBox"); }
    QPlainTextEdit* punchbox() const { return Gui::control<QPlainTextEdit>(screen, "Punchbox"); }
    // Riddle first, then punchline, so one EXPECT_EQ can compare a whole pair.
    QStringList shown() const { return {riddleBox()->toPlainText(), punchbox()->toPlainText()}; }

    // The open wizard screen, which the route showed.
    static WizardScreen openScreen()
    {
        // Returns the screen of the first open form that is a WizardStep. When no such form is
        // open it falls back to Title.
        for (Form* form : Form::openForms())
            if (auto* step = qobject_cast<WizardStep*>(form))
                return step->screen();
        return WizardScreen::Title;
    }

    ChooseRiddle* screen = nullptr;
};

TEST_F(ChooseRiddleTest, BrowsingBeepsAtTheEndsAndAlwaysReloadsBothBoxes)
{
    open();
    EXPECT_EQ(shown(), (QStringList{"What has keys?", "A piano."}));
    // Command3 goes back and Command4 goes forward; beeps is the running total. Back on the first
    // pair beeps (1). Two forwards reach the last pair, a third forward beeps (2), and back from
    // the last pair shows the second pair.
    struct Step { const char* button; QStringList shows; int beeps; };
    const Step steps[] = {
        {"Command3", {"What has keys?", "A piano."}, 1},
        {"Command4", {"What has hands?", "A clock."}, 1},
        {"Command4", {"Why?", "Because."}, 1},
        {"Command4", {"Why?", "Because."}, 2},
        {"Command3", {"What has hands?", "A clock."}, 2},
    };
    for (const Step& step : steps) {
        // The riddle box is overwritten before every click, which shows that each click reloads
        // both boxes from the file, even a click that beeped and stayed on the same pair.
        riddleBox()->setPlainText("typed over");
        Gui::click(screen, step.button);
        EXPECT_EQ(shown(), step.shows) << step.button;
        EXPECT_EQ(ScriptedDialogs::beeps(), step.beeps) << step.button;
    }
    EXPECT_FALSE(Gui::control<QPushButton>(screen, "Command3")->icon().isNull());
    EXPECT_FALSE(Gui::control<QPushButton>(screen, "Command4")->icon().isNull());
}

TEST_F(ChooseRiddleTest, OddAndMissingFilesNeitherFailNorReadPastTheEnd)
{
    // One full pair plus a riddle with no punchline. Forward shows that riddle with an empty
    // punchline, and the next forward beeps instead of reading past the end.
    writeLines("Riddles.dat", {"What has keys?", "A piano.", "A riddle without its punchline"});
    open();
    Gui::click(screen, "Command4");
    EXPECT_EQ(shown(), (QStringList{"A riddle without its punchline", ""}));
    Gui::click(screen, "Command4");
    EXPECT_EQ(ScriptedDialogs::beeps(), 1);
    screen->Unload();

    // With the file gone the screen opens with both boxes empty. Both arrows then beep, taking the
    // total from 1 to 3.
    QFile::remove(file("Riddles.dat"));
    open();
    EXPECT_EQ(shown(), (QStringList{"", ""}));
    Gui::click(screen, "Command4");
    Gui::click(screen, "Command3");
    EXPECT_EQ(shown(), (QStringList{"", ""}));
    EXPECT_EQ(ScriptedDialogs::beeps(), 3);
}

TEST_F(ChooseRiddleTest, EnterStartsANewLineInABox)
{
    open();
    punchbox()->setFocus();
    punchbox()->moveCursor(QTextCursor::End);
    // Return inserts a line break in the box; the screen stays loaded afterwards.
    QTest::keyClick(punchbox(), Qt::Key_Return);
    QTest::keyClicks(punchbox(), "Or an organ.");
    EXPECT_EQ(punchbox()->toPlainText(), "A piano.\nOr an organ.");
    EXPECT_FALSE(screen->isUnloaded());
}

TEST_F(ChooseRiddleTest, ContinueRefusesAnEmptyBoxAndStoresBothAsTyped)
{
    // An empty or whitespace-only box, including one holding a newline, is refused with a message
    // and the screen stays. Otherwise both texts are stored exactly as typed, with their outer
    // spaces kept.
    struct Case { QString riddle; QString punchline; bool refused; };
    const Case cases[] = {
        {"What has keys?", "   ", true},
        {"", "A piano.", true},
        {" \n ", "A piano.", true},
        {"  What has keys?", "A piano.  ", false},
    };
    // A words-only list, so an accepted Continue has a route to follow.
    shared().WordsOnlyList = true;
    for (const Case& c : cases) {
        open();
        riddleBox()->setPlainText(c.riddle);
        punchbox()->setPlainText(c.punchline);
        if (c.refused)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(screen, "Command1");
        if (c.refused) {
            ASSERT_NE(ScriptedDialogs::lastMessage(), nullptr);
            EXPECT_EQ(ScriptedDialogs::lastMessage()->text,
                      "You must choose or type both a riddle and a punchline before you can proceed.");
            EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Tessivo");
            EXPECT_FALSE(screen->isUnloaded());
        } else {
            EXPECT_TRUE(screen->isUnloaded());
            EXPECT_EQ(shared().RiddleText, c.riddle);
            EXPECT_EQ(shared().RiddlePunchline, c.punchline);
        }
        // Closes every window so the next case's open() starts alone.
        destroyAllWindows();
    }
}

TEST_F(ChooseRiddleTest, ContinueGoesOnByTheKindOfList)
{
    struct Case { bool wordsOnly; WizardScreen next; };
    for (const Case c : {Case{true, WizardScreen::GiveHeading}, Case{false, WizardScreen::GiveColorClue}}) {
        SharedState& state = shared();
        state.WordsOnlyList = c.wordsOnly;
        // GiveDefinitions starts true so the test can see whether Continue clears it. Words-only
        // clears it and goes to GiveHeading; otherwise it is kept and the route goes to
        // GiveColorClue.
        state.GiveDefinitions = true;
        open();
        Gui::click(screen, "Command1");
        EXPECT_EQ(openScreen(), c.next) << c.wordsOnly;
        if (c.wordsOnly) {
            EXPECT_FALSE(state.GiveDefinitions);
        } else {
            EXPECT_TRUE(state.GiveDefinitions) << "the clue type decides it";
        }
        destroyAllWindows();
    }
}

TEST_F(ChooseRiddleTest, BackLeadsToTheWordsAndEscToTheTitle)
{
    open();
    // Command2 is Back and opens PickWords; Esc unloads the screen and shows the title exactly
    // once.
    Gui::click(screen, "Command2");
    EXPECT_NE(Form::find<PickWords>(), nullptr);
    destroyAllWindows();
    open();
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(titlesShown(), 1);
}
