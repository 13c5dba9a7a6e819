/*
 * Tests the CLOZE pattern screen by opening a fresh screen for each test, driving its radio
 * buttons, caption labels and two check boxes with real mouse clicks, and then reading both the
 * example label and the shared state. Options 0 to 2 choose ClozeEveryLetters, which is the index
 * plus one. Options 3 to 6 choose ClozeBlanksAtATime, which is the index minus two. The two boxes
 * choose fixed patterns that hide both option frames. Leaving by Continue, Back or Esc is checked
 * by which screen the form registry can then find.
 */
#include "setup/GiveCLOZEPat.h"

#include "setup/GiveHeading.h"
#include "setup/PickWords.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class GiveCLOZEPatTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The activity is put in shared state before open() so that it is already there when the
        // screen is built and shown.
        shared().ActivityCode = Activity::Cloze;
        open();
    }

    void open()
    {
        screen = new GiveCLOZEPat;
        screen->Show();
    }

    template <class T>
    T* control(QAnyStringView name) const
    {
        return Gui::control<T>(screen, name);
    }

    QString example() const { return control<QLabel>("ExL")->text(); }
    void clickOption(int index)
    {
        // The radio buttons are found by indexed object names; for example, index 4 looks up
        // "CLOp(4)".
        QTest::mouseClick(control<QRadioButton>(QStringLiteral("CLOp(%1)").arg(index)), Qt::LeftButton);
    }
    void clickCaption(QAnyStringView name) { QTest::mouseClick(control<QLabel>(name), Qt::LeftButton); }
    bool optionsShown() const
    {
        // Both option frames must be visible. A ticked fixed pattern hides them, so false means at
        // least one frame is hidden.
        return control<QGroupBox>("Frame1")->isVisible() && control<QGroupBox>("Frame2")->isVisible();
    }

    GiveCLOZEPat* screen = nullptr;
};

TEST_F(GiveCLOZEPatTest, OpensWithTheFirstPattern)
{
    EXPECT_EQ(example(), QStringLiteral("ex_mp_e"));
    EXPECT_EQ(shared().LetterPattern, 0);
    EXPECT_EQ(shared().ClozeEveryLetters, 1);
    EXPECT_EQ(shared().ClozeBlanksAtATime, 1);
    EXPECT_TRUE(optionsShown());
    EXPECT_FALSE(control<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("Check2")->isChecked());
}

TEST_F(GiveCLOZEPatTest, EveryRepeatingPatternShowsItsExample)
{
    // Rows follow the letters option (CLOp 0 to 2) and columns follow the blanks option (CLOp 3 to
    // 6). For example, examples[1][1] "exa__le" comes from CLOp(1) then CLOp(4), which gives
    // ClozeEveryLetters 2 and ClozeBlanksAtATime 2.
    const char* const examples[3][4] = {
        {"ex_mp_e", "ex__pl_", "ex___le", "ex____e"},
        {"exa_ple", "exa__le", "exa___e", "exa____"},
        {"exam_le", "exam__e", "exam___", "exam___"},
    };
    for (int letters = 0; letters < 3; ++letters) {
        for (int blanks = 0; blanks < 4; ++blanks) {
            // The letters option is clicked again on every inner pass, so each combination is set
            // through the screen and none is carried over from the previous pass.
            clickOption(letters);
            clickOption(3 + blanks);
            EXPECT_EQ(example(), QLatin1String(examples[letters][blanks])) << letters << "," << blanks;
            EXPECT_EQ(shared().ClozeEveryLetters, letters + 1);
            EXPECT_EQ(shared().ClozeBlanksAtATime, blanks + 1);
        }
    }
}

TEST_F(GiveCLOZEPatTest, CaptionClickSelectsItsOption)
{
    // Clicking a caption must tick the option it labels. CLOp(5) is the third blanks option, so
    // ClozeBlanksAtATime becomes 3, and with letters option 2 the example becomes "exam___".
    clickCaption("CLLab(2)");
    clickCaption("CLLab(5)");
    EXPECT_TRUE(control<QRadioButton>("CLOp(2)")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("CLOp(5)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("CLOp(0)")->isChecked());
    EXPECT_EQ(example(), QStringLiteral("exam___"));
    EXPECT_EQ(shared().ClozeBlanksAtATime, 3);
}

TEST_F(GiveCLOZEPatTest, FixedPatternsExcludeEachOtherAndHideTheOptions)
{
    auto* check1 = control<QCheckBox>("Check1");
    auto* check2 = control<QCheckBox>("Check2");
    // A non-default repeating pattern ("exa__le") is chosen first, so the end of the test can show
    // that it comes back rather than being reset to the default.
    clickOption(1);
    clickOption(4);

    QTest::mouseClick(check1, Qt::LeftButton);
    EXPECT_EQ(example(), QStringLiteral("e______"));
    EXPECT_EQ(shared().LetterPattern, 1);
    EXPECT_FALSE(optionsShown());

    // Ticking the second box must clear the first, because only one fixed pattern can hold at a
    // time.
    QTest::mouseClick(check2, Qt::LeftButton);
    EXPECT_FALSE(check1->isChecked());
    EXPECT_TRUE(check2->isChecked());
    EXPECT_EQ(example(), QStringLiteral("e_____e"));
    EXPECT_EQ(shared().LetterPattern, 2);

    // Clearing the ticked box brings back the repeating pattern chosen before.
    QTest::mouseClick(check2, Qt::LeftButton);
    EXPECT_EQ(shared().LetterPattern, 0);
    EXPECT_TRUE(optionsShown());
    EXPECT_EQ(example(), QStringLiteral("exa__le"));
}

TEST_F(GiveCLOZEPatTest, CaptionsOfTheFixedPatternsToggleTheirBoxes)
{
    auto* check1 = control<QCheckBox>("Check1");
    auto* check2 = control<QCheckBox>("Check2");
    // The captions Label1 and Label2 act like their boxes. A second click on Label2 clears it,
    // LetterPattern falls back to 0 and the default example returns.
    clickCaption("Label1");
    EXPECT_TRUE(check1->isChecked());
    EXPECT_EQ(example(), QStringLiteral("e______"));
    clickCaption("Label2");
    EXPECT_FALSE(check1->isChecked());
    EXPECT_TRUE(check2->isChecked());
    EXPECT_EQ(shared().LetterPattern, 2);
    clickCaption("Label2");
    EXPECT_FALSE(check2->isChecked());
    EXPECT_EQ(shared().LetterPattern, 0);
    EXPECT_EQ(example(), QStringLiteral("ex_mp_e"));
}

TEST_F(GiveCLOZEPatTest, ContinueAsksAboutDefinitions)
{
    // An empty answer means no question may be asked. This is the words-only case, which must
    // leave GiveDefinitions false without showing any message.
    struct Case { bool wordsOnly; std::optional<MsgAnswer> answer; bool giveDefinitions; };
    const Case cases[] = {
        {false, MsgAnswer::Yes, true},
        {false, MsgAnswer::No, false},
        {true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        shared().WordsOnlyList = c.wordsOnly;
        // GiveDefinitions starts as the opposite of the expected result, so the check after
        // Continue proves that the screen wrote it.
        shared().GiveDefinitions = !c.giveDefinitions;
        if (c.answer)
            ScriptedDialogs::answerMessage(*c.answer);
        Gui::click(screen, "Command1");

        EXPECT_EQ(shared().GiveDefinitions, c.giveDefinitions);
        if (c.answer) {
            ASSERT_NE(ScriptedDialogs::lastMessage(), nullptr);
            EXPECT_EQ(ScriptedDialogs::lastMessage()->text,
                      QStringLiteral("Do you want to give the definition as a clue for each word?"));
            EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::YesNo);
        }
        // Exactly one message is expected when a question is asked, and none for a words-only
        // list.
        EXPECT_EQ(ScriptedDialogs::messages().size(), c.answer ? 1 : 0);
        EXPECT_TRUE(screen->isUnloaded());
        EXPECT_NE(Form::find<GiveHeading>(), nullptr);
        // All windows and the scripted answers are cleared, and the screen is reopened, so each
        // case starts with a new screen and no queued answer.
        destroyAllWindows();
        ScriptedDialogs::reset();
        open();
    }
}

TEST_F(GiveCLOZEPatTest, BackAndEscLeaveAndComingBackShowsTheDefaults)
{
    // A non-default option is chosen before Back, so the "ex_mp_e" seen after reopening shows that
    // the screen starts from its defaults.
    clickOption(2);
    Gui::click(screen, "Command2");
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<PickWords>(), nullptr);

    open();
    EXPECT_EQ(example(), QStringLiteral("ex_mp_e"));
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<Title>(), nullptr);
}
