/*
 * Tests the dictionary-hunt letter-pattern screen. It has four CLOp radio buttons inside Frame2,
 * each with a caption and an example shown in ExL, and each sets LetterPattern to its own index.
 * open() first sets LetterPattern to 2, so every test also shows that the screen resets it to 0 on
 * open rather than keeping the stored value. Continue, Back and Esc are checked by the screen
 * unloading and by which form can be found next.
 */
#include "setup/GiveDHuntPat.h"

#include "setup/GiveHeading.h"
#include "setup/PickWords.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

class GiveDHuntPatTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shared().ActivityCode = Activity::DictionaryHunt;
        open();
    }

    void open()
    {
        // The CLOZE screen leaves its own meaning in the shared pattern.
        shared().LetterPattern = 2;
        screen = new GiveDHuntPat;
        screen->Show();
    }

    QRadioButton* option(int index) const
    {
        return Gui::control<QRadioButton>(screen, QStringLiteral("CLOp(%1)").arg(index));
    }
    QString example() const { return Gui::control<QLabel>(screen, "ExL")->text(); }

    GiveDHuntPat* screen = nullptr;
};

TEST_F(GiveDHuntPatTest, OpensWithFirstAndSecondLettersSetAtOnce)
{
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(example(), "EX_ _ _ _ _");
    EXPECT_EQ(shared().LetterPattern, 0);
}

TEST_F(GiveDHuntPatTest, EachOptionShowsItsExampleAndSetsItsPattern)
{
    struct Case { int index; const char* caption; const char* example; };
    // The cases start at 3 and end at 0, so both leaving the default and returning to it are
    // covered. Each time, LetterPattern must equal the clicked index.
    const Case cases[] = {
        {3, "Give first letter only (very difficult)", "E _ _ _ _ _ _"},
        {1, "Give first half of word (easy)", "EXAM _ _ _"},
        {2, "Give every other letter (medium)", "E _ A _ P _ E"},
        {0, "Give first and second letters (recommended)", "EX_ _ _ _ _"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(option(c.index)->text(), QLatin1String(c.caption));
        QTest::mouseClick(option(c.index), Qt::LeftButton);
        EXPECT_EQ(example(), QLatin1String(c.example)) << c.index;
        EXPECT_EQ(shared().LetterPattern, c.index);
    }
}

TEST_F(GiveDHuntPatTest, OptionsStandInTheirScreenOrder)
{
    int previousTop = -1;
    // On screen the options run from the top in the order 3, 0, 2, 1, so each y must exceed the
    // previous one. A starting value of -1 lets the first option pass.
    for (int index : {3, 0, 2, 1}) {
        EXPECT_EQ(option(index)->parentWidget(), Gui::control<QFrame>(screen, "Frame2"));
        EXPECT_GT(option(index)->y(), previousTop) << index;
        previousTop = option(index)->y();
    }
}

TEST_F(GiveDHuntPatTest, ContinueLeadsToTheHeadingWithTheChosenPattern)
{
    QTest::mouseClick(option(1), Qt::LeftButton);
    Gui::click(screen, "Command1");
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(shared().LetterPattern, 1);
    EXPECT_NE(Form::find<GiveHeading>(), nullptr);
}

TEST_F(GiveDHuntPatTest, BackAndEscLeaveAndComingBackShowsTheDefault)
{
    // A non-default option is chosen before Back, so reopening proves that option 0 and pattern 0
    // return.
    QTest::mouseClick(option(3), Qt::LeftButton);
    Gui::click(screen, "Command2");
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<PickWords>(), nullptr);

    open();
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(shared().LetterPattern, 0);
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<Title>(), nullptr);
}
