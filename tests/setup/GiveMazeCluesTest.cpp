/*
 * Tests the word-maze options screen. Five ClueOp radio buttons each set a MazeClue type, Check1
 * sets MazePathLettersOnly and Check2 ("No Diagonals") sets MazeAllowDiagonals to the opposite of
 * its tick. SetUp fills shared state with a five-word list named "Unit 3" that has definitions,
 * and the heading check relies on that name. Back must store neither box.
 */
#include "setup/GiveMazeClues.h"

#include "setup/GiveHeading.h"
#include "setup/PickWords.h"
#include "shell/Title.h"
#include "state/MazeClueType.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

class GiveMazeCluesTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        SharedState& state = shared();
        state.ActivityCode = Activity::Maze;
        state.CurrentListName = QStringLiteral("Unit 3");
        state.WordCount = 5;
        // Words and Definitions are filled from index 1 up to WordCount (5).
        for (int k = 1; k <= 5; ++k) {
            state.Words[k] = QStringLiteral("word%1").arg(k);
            state.Definitions[k] = QStringLiteral("meaning %1").arg(k);
        }
    }

    void open()
    {
        screen = new GiveMazeClues;
        screen->Show();
    }

    QRadioButton* option(int index) const
    {
        return Gui::control<QRadioButton>(screen, QStringLiteral("ClueOp(%1)").arg(index));
    }
    QCheckBox* check(QAnyStringView name) const { return Gui::control<QCheckBox>(screen, name); }

    GiveMazeClues* screen = nullptr;
};

TEST_F(GiveMazeCluesTest, OpensWithWordsInRandomOrderAndOnlyThePathLetters)
{
    // NoClues is stored before opening, to show that the screen replaces it with its default,
    // WordsInListOrder.
    shared().MazeClueType = MazeClue::NoClues;
    open();
    EXPECT_EQ(Gui::control<QLabel>(screen, "Label7")->text(), QStringLiteral("Choose the options for your word maze:"));

    // The options as the teacher reads them, from the top.
    QList<QRadioButton*> options;
    for (int i = 0; i < 5; ++i)
        options.append(option(i));
    // Sorting by y reads the captions in their on-screen order, which differs from the index
    // order.
    std::sort(options.begin(), options.end(), [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
    QStringList captions;
    for (QRadioButton* o : options) {
        captions.append(o->text());
        EXPECT_TRUE(o->isEnabled());
    }
    EXPECT_EQ(captions, (QStringList{"Give words in the correct order (easy)",
                                     "Give definitions in the correct order (easy)", "Give words in random order",
                                     "Give definitions in random order", "Do not give them clues (difficult)"}));
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(shared().MazeClueType, MazeClue::WordsInListOrder);

    EXPECT_EQ(check("Check1")->text(),
              QStringLiteral("Check this box to display only letters that belong on the path (makes maze much easier)"));
    EXPECT_TRUE(check("Check1")->isChecked());
    EXPECT_EQ(check("Check2")->text(), QStringLiteral("No Diagonals (makes maze much easier)"));
    EXPECT_FALSE(check("Check2")->isChecked());
}

TEST_F(GiveMazeCluesTest, EachOptionSetsItsClueType)
{
    open();
    // Indexed by button number; for example, ClueOp(3) sets WordsInPathOrder and ClueOp(4) sets
    // NoClues.
    const int16_t typeOf[] = {MazeClue::DefinitionsInPathOrder, MazeClue::WordsInListOrder,
                              MazeClue::DefinitionsInListOrder, MazeClue::WordsInPathOrder, MazeClue::NoClues};
    // The mixed order makes every click change the stored type, so a stale value cannot pass.
    for (int index : {3, 0, 4, 2, 1}) {
        Gui::click(screen, QStringLiteral("ClueOp(%1)").arg(index));
        EXPECT_TRUE(option(index)->isChecked());
        EXPECT_EQ(shared().MazeClueType, typeOf[index]) << "ClueOp(" << index << ")";
    }
}

TEST_F(GiveMazeCluesTest, AWordsOnlyListCannotChooseDefinitions)
{
    shared().WordsOnlyList = true;
    open();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(option(i)->isEnabled(), i != 0 && i != 2) << "ClueOp(" << i << ")";
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(shared().MazeClueType, MazeClue::WordsInListOrder);
}

TEST_F(GiveMazeCluesTest, ContinueStoresTheTwoBoxesAndShowsTheHeading)
{
    struct Case
    {
        bool pathLettersOnly;
        bool noDiagonals;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "letters only " << c.pathLettersOnly << ", no diagonals " << c.noDiagonals);
        // Both stored values start opposite to what the boxes will give, so each check after
        // Continue proves a write.
        shared().MazePathLettersOnly = !c.pathLettersOnly;
        shared().MazeAllowDiagonals = c.noDiagonals;
        open();
        check("Check1")->setChecked(c.pathLettersOnly);
        check("Check2")->setChecked(c.noDiagonals);
        Gui::click(screen, "Command1");

        EXPECT_EQ(shared().MazePathLettersOnly, c.pathLettersOnly);
        // Ticking "No Diagonals" stores MazeAllowDiagonals as false, and leaving it clear stores
        // true.
        EXPECT_EQ(shared().MazeAllowDiagonals, !c.noDiagonals);
        EXPECT_TRUE(screen->isUnloaded());
        auto* heading = Form::find<GiveHeading>();
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(Gui::control<QLineEdit>(heading, "Text1")->text(), QStringLiteral("Unit 3 Word Maze!"));
        destroyAllWindows();
    }
}

TEST_F(GiveMazeCluesTest, BackStoresNothingAndEscGoesToTheTitle)
{
    // Both values are stored opposite to the ticks made below. After Back they must be unchanged.
    shared().MazePathLettersOnly = false;
    shared().MazeAllowDiagonals = true;
    open();
    check("Check1")->setChecked(true);
    check("Check2")->setChecked(true);
    Gui::click(screen, "Command2");
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<PickWords>(), nullptr);
    EXPECT_FALSE(shared().MazePathLettersOnly);
    EXPECT_TRUE(shared().MazeAllowDiagonals);
    destroyAllWindows();

    open();
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_NE(Form::find<Title>(), nullptr);
}
