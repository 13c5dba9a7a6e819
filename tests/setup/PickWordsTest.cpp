/*
 * Drives the word-marking screen with the list contents its predecessor leaves in the shared
 * state, then checks the marks, label captions, messages and the screen that follows. open() fills
 * the 1-based Words and Definitions arrays and WordCount, then shows a new PickWords. ticked()
 * reads the list widget's checks, and flagged() reads the shared WordFlags, so a test can confirm
 * that screen and state agree. Dialogs are scripted: answerMessage and answerInput supply replies
 * to coming message and input boxes, and messages(), lastMessage() and shown() record what the
 * screen displayed. Some screens act a moment after loading, so tests wait with Gui::waitFor or
 * poll() before checking.
 */
#include "setup/PickWords.h"

#include "WizardTestSupport.h"
#include "setup/ChooseList.h"
#include "setup/GiveCLOZEPat.h"
#include "setup/GiveHeading.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

class PickWordsTest : public WizardTest
{
protected:
    // Loads the words as the list choice leaves them and shows the word marking.
    PickWords* open(Activity::Code activity, const QStringList& words, const QString& definition = QString())
    {
        // Word i of the given list is stored at index i + 1, because the shared arrays start at 1.
        SharedState& s = shared();
        s.ActivityCode = activity;
        s.WordCount = int16_t(words.size());
        for (int i = 0; i < words.size(); ++i) {
            s.Words[i + 1] = words[i];
            // Without a definition, each word gets "def of <word>". A test can then tell which
            // definition travelled with which word after packing, for example "def of word28".
            s.Definitions[i + 1] = definition.isEmpty() ? QStringLiteral("def of ") + words[i] : definition;
        }
        // Only the definition "-----" marks a words-only list; any other definition, or none,
        // leaves the flag false.
        s.WordsOnlyList = definition == QLatin1String("-----");
        auto* screen = new PickWords;
        screen->Show();
        return screen;
    }

    // For example, numbered(3) gives word1, word2 and word3.
    static QStringList numbered(int count)
    {
        QStringList words;
        for (int i = 1; i <= count; ++i)
            words << QStringLiteral("word%1").arg(i);
        return words;
    }

    static QListWidget* words(PickWords* screen) { return Gui::control<QListWidget>(screen, "TheWords"); }
    static QString label1(PickWords* screen) { return Gui::control<QLabel>(screen, "Label1")->text(); }

    static int ticked(PickWords* screen)
    {
        int n = 0;
        for (int i = 0; i < words(screen)->count(); ++i)
            n += words(screen)->item(i)->checkState() == Qt::Checked ? 1 : 0;
        return n;
    }

    // Reads WordFlags from 1 up to upTo inclusive, matching the 1-based arrays.
    static int flagged(int upTo)
    {
        int n = 0;
        for (int i = 1; i <= upTo; ++i)
            n += shared().WordFlags[i] ? 1 : 0;
        return n;
    }

    // A few ticks of the poll.
    static void poll() { QTest::qWait(20); }
};

// 25 words arrive all ticked and flagged, and 26 arrive with none. The two Label1 captions differ
// in capitalisation depending on which path set them.
TEST_F(PickWordsTest, ShortListsArriveMarkedLongerOnesUnmarked)
{
    PickWords* screen = open(Activity::Cloze, numbered(25));
    EXPECT_EQ(ticked(screen), 25);
    EXPECT_EQ(flagged(25), 25);
    EXPECT_EQ(label1(screen), "Total Words Marked:  25");
    EXPECT_EQ(Gui::control<QLabel>(screen, "Label2")->text(),
              "This list contains  25 total words that are usable for this activity");
    // Closes the first screen so the second open() starts on a fresh one.
    screen->Unload();

    screen = open(Activity::Cloze, numbered(26));
    EXPECT_EQ(ticked(screen), 0);
    EXPECT_EQ(flagged(26), 0);
    EXPECT_EQ(label1(screen), "Total words marked:  0");
}

TEST_F(PickWordsTest, ColorInDropsLongWordsAndSaysSoOnce)
{
    // 13 letters stays for colour-in and 14 is dropped. "cat", which followed the dropped word,
    // moves from index 3 to 2 and keeps its own definition.
    const QString thirteen(13, 'a');
    const QString fourteen(14, 'b');
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    PickWords* screen = open(Activity::ColorIn, {thirteen, fourteen, "cat"});
    // The message comes after loading, so the test waits for it and then polls so that a second
    // message would be caught; exactly one is expected.
    ASSERT_TRUE(Gui::waitFor([] { return !ScriptedDialogs::messages().isEmpty(); }));
    poll();
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"Some words were removed from the list becuase they exceded the character limit for this "
                           "activity or they contained non-letter characters that wouldn't work well with this "
                           "activity."}));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Unusable words");
    EXPECT_EQ(words(screen)->count(), 2);
    EXPECT_EQ(shared().WordCount, 2);
    EXPECT_EQ(shared().Words[1], thirteen);
    EXPECT_EQ(shared().Words[2], "cat");
    EXPECT_EQ(shared().Definitions[2], "def of cat");
    EXPECT_TRUE(shared().Words[3].isEmpty());
}

TEST_F(PickWordsTest, BingoWithOnlyTooLongWordsSaysOopsAndReturnsToTheTitle)
{
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    // Both words exceed bingo's 18-letter limit (19 and 25 letters), so none is usable; the screen
    // reports this and returns to the title, closing itself.
    PickWords* screen = open(Activity::BingoCards, {QString(19, 'x'), QString(25, 'y')});
    ASSERT_TRUE(Gui::waitFor([this] { return titlesShown() == 1; }));
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"There were not enough usable words on this list for this activity For this activity, the "
                           "word length must not excede 18 characters."}));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Oops!");
    EXPECT_EQ(Form::find<PickWords>(), nullptr);
    // The pointer is kept only for the call above; the screen has closed by now, so it must not be
    // used.
    Q_UNUSED(screen);
}

TEST_F(PickWordsTest, EmptyListShowsNoWordsEntry)
{
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    // With no words, the test expects a "No Words" entry, a limit message naming 0 characters, and
    // a return to the title.
    PickWords* screen = open(Activity::Cloze, {});
    // The screen is gone a tick after its message: the entry is seen as it is added.
    QStringList added;
    QAbstractItemModel* model = words(screen)->model();
    // Entries are captured as rows are inserted, because the screen and its widget are gone by the
    // time waitFor returns. Using model as the context ends the connection when the model is
    // destroyed.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                     [model, &added](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             added << model->index(row, 0).data().toString();
                     });
    ASSERT_TRUE(Gui::waitFor([this] { return titlesShown() == 1; }));
    EXPECT_EQ(added, QStringList{"No Words"});
    ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
    EXPECT_TRUE(ScriptedDialogs::messages().first().endsWith("must not excede 0 characters."));
    EXPECT_EQ(Form::find<PickWords>(), nullptr);
}

TEST_F(PickWordsTest, LimitsKeepTwentyLettersForFlashCardsAndEighteenForBingo)
{
    // A word exactly at the limit is kept with no message: 20 letters for flash cards and 18 for
    // bingo.
    for (const auto& [activity, limit] :
         {std::pair{Activity::FlashCards, 20}, std::pair{Activity::BingoCards, 18}}) {
        PickWords* screen = open(activity, {QString(limit, 'k')});
        poll();
        EXPECT_EQ(words(screen)->count(), 1) << activity;
        screen->Unload();
    }
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(PickWordsTest, ChooseAllForFlashCardsAsksAboveSeventyFive)
{
    // 75 is the boundary. Up to 75 flash-card words, ChooseRandom marks all of them without
    // asking; at 76 it asks Yes or No. No leaves nothing marked, while Yes marks the first 75 and
    // leaves word 76 unflagged.
    PickWords* screen = open(Activity::FlashCards, numbered(75));
    Gui::click(screen, "ChooseRandom");
    EXPECT_EQ(ticked(screen), 75);
    EXPECT_EQ(label1(screen), "Total Words Marked:  75");
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    screen->Unload();

    screen = open(Activity::FlashCards, numbered(76));
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(screen, "ChooseRandom");
    EXPECT_EQ(ticked(screen), 0);
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Word Search Words");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::YesNo);

    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::click(screen, "ChooseRandom");
    EXPECT_EQ(ticked(screen), 75);
    EXPECT_EQ(flagged(76), 75);
    EXPECT_FALSE(shared().WordFlags[76]);
    // This expected caption has one space after the colon, while the others have two.
    EXPECT_EQ(label1(screen), "Total Words Marked: 75");
}

TEST_F(PickWordsTest, ChooseAllForOtherActivitiesMarksEveryWord)
{
    // For spelling quizzes, all 300 words are marked and no question is asked.
    PickWords* screen = open(Activity::SpellingQuiz, numbered(300));
    Gui::click(screen, "ChooseRandom");
    EXPECT_EQ(ticked(screen), 300);
    EXPECT_EQ(label1(screen), "Total Words Marked:  300");
}

TEST_F(PickWordsTest, MarkingByHandAndClearingUseTheLowerCaseLabel)
{
    PickWords* screen = open(Activity::Cloze, numbered(30));
    // Rows 4 and 9 are words 5 and 10, because widget rows count from 0 and flags from 1.
    words(screen)->item(4)->setCheckState(Qt::Checked);
    words(screen)->item(9)->setCheckState(Qt::Checked);
    EXPECT_EQ(label1(screen), "Total words marked:  2");
    EXPECT_TRUE(shared().WordFlags[5]);
    EXPECT_TRUE(shared().WordFlags[10]);
    words(screen)->item(4)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(shared().WordFlags[5]);
    EXPECT_EQ(label1(screen), "Total words marked:  1");

    // ChooseRandom marks every word, then Command1 clears them, so no word is left marked or
    // flagged.
    Gui::click(screen, "ChooseRandom");
    Gui::click(screen, "Command1");
    EXPECT_EQ(ticked(screen), 0);
    EXPECT_EQ(flagged(30), 0);
    EXPECT_EQ(label1(screen), "Total words marked:  0");
}

TEST_F(PickWordsTest, InvalidRandomCountsChangeNothing)
{
    PickWords* screen = open(Activity::Cloze, numbered(30));
    words(screen)->item(2)->setCheckState(Qt::Checked);
    // Each answer is rejected: a decimal, a sign, a leading zero, an empty string, text, and a
    // cancelled box (an empty optional). Each one shows "Invalid number..." and leaves the single
    // earlier mark as it was.
    for (const std::optional<QString>& answer :
         {std::optional<QString>("5.5"), std::optional<QString>("+5"), std::optional<QString>("05"),
          std::optional<QString>(""), std::optional<QString>("lots"), std::optional<QString>()}) {
        ScriptedDialogs::answerInput(answer);
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(screen, "Command4");
        EXPECT_EQ(ScriptedDialogs::lastMessage()->text, "Invalid number...");
        EXPECT_EQ(ticked(screen), 1);
        EXPECT_EQ(label1(screen), "Total words marked:  1");
    }
    // Checks the first input box shown: its prompt, its title and its empty default text.
    const auto& shown = ScriptedDialogs::shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first().text, "How many random words do you want to choose?");
    EXPECT_EQ(shown.first().title, "Tessivo");
    EXPECT_TRUE(shown.first().defaultText.isEmpty());
}

TEST_F(PickWordsTest, RandomCountMarksThatManyDistinctWords)
{
    PickWords* screen = open(Activity::Cloze, numbered(40));
    words(screen)->item(0)->setCheckState(Qt::Checked);
    // Surrounding spaces are accepted. Exactly 12 words end up ticked, so the earlier mark on row
    // 0 does not bring the total to 13.
    ScriptedDialogs::answerInput(QStringLiteral(" 12 "));
    Gui::click(screen, "Command4");
    EXPECT_EQ(ticked(screen), 12);
    EXPECT_EQ(flagged(40), 12);
    EXPECT_EQ(label1(screen), "Total Words Marked:  12");

    // 40 equals the list size, so every word is marked; afterwards 0 is accepted and clears every
    // mark.
    ScriptedDialogs::answerInput(QStringLiteral("40"));
    Gui::click(screen, "Command4");
    EXPECT_EQ(ticked(screen), 40);

    ScriptedDialogs::answerInput(QStringLiteral("0"));
    Gui::click(screen, "Command4");
    EXPECT_EQ(ticked(screen), 0);
    EXPECT_EQ(label1(screen), "Total Words Marked:  0");
}

TEST_F(PickWordsTest, RandomCountAboveTheListMarksEveryWordAfterItsMessage)
{
    PickWords* screen = open(Activity::Cloze, numbered(30));
    // Asking for 31 from a 30-word list shows a message first, then marks all 30 words.
    ScriptedDialogs::answerInput(QStringLiteral("31"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command4");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text,
              "There are only 30 words on this list! All of them will be chosen...");
    EXPECT_EQ(ticked(screen), 30);
    EXPECT_EQ(label1(screen), "Total Words Marked:  30");
}

TEST_F(PickWordsTest, ContinuePacksTheMarkedWordsAndShowsTheActivitysNextScreen)
{
    PickWords* screen = open(Activity::Cloze, numbered(30));
    // Rows are marked out of order (27, 3, 11). Continuing packs them in list order into indices 1
    // to 3 as word4, word12 and word28 with their definitions, then replaces this screen with the
    // cloze pattern screen.
    for (int row : {27, 3, 11})
        words(screen)->item(row)->setCheckState(Qt::Checked);
    Gui::click(screen, "Command2");
    const SharedState& s = shared();
    EXPECT_EQ(s.WordCount, 3);
    EXPECT_EQ(QStringList({s.Words[1], s.Words[2], s.Words[3]}), QStringList({"word4", "word12", "word28"}));
    EXPECT_EQ(s.Definitions[3], "def of word28");
    EXPECT_NE(Form::find<GiveCLOZEPat>(), nullptr);
    EXPECT_EQ(Form::find<PickWords>(), nullptr);
}

TEST_F(PickWordsTest, CountLimitKeepsTheMarks)
{
    // Colour-in needs at least 10 marked words. With 9, continuing shows a message, stays on this
    // screen, keeps the marks and leaves WordCount at 30, so nothing is packed.
    PickWords* screen = open(Activity::ColorIn, numbered(30));
    for (int row = 0; row < 9; ++row)
        words(screen)->item(row)->setCheckState(Qt::Checked);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command2");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, "You must choose a minimum of 10 words to make a color-in sheet...");
    EXPECT_EQ(Form::find<PickWords>(), screen);
    EXPECT_EQ(ticked(screen), 9);
    EXPECT_EQ(shared().WordCount, 30);
}

TEST_F(PickWordsTest, RiddleWithNoMarksWarnsThenAsksForMarks)
{
    // Two OK answers are supplied, one for the warning about choosing 0 words and one for "You
    // need to mark some words first!".
    PickWords* screen = open(Activity::RiddleBlackOut, numbered(30));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command2");
    ASSERT_EQ(ScriptedDialogs::messages().size(), 2);
    EXPECT_TRUE(ScriptedDialogs::messages()[0].startsWith("Although you can choose 0 words"));
    EXPECT_EQ(ScriptedDialogs::messages()[1], "You need to mark some words first!");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Hey!");
    EXPECT_EQ(Form::find<PickWords>(), screen);
}

TEST_F(PickWordsTest, BlackOutAsksAboutDefinitionsOnlyForListsWithThem)
{
    // For a list with definitions, the screen asks Yes or No; answering Yes sets GiveDefinitions
    // and moves on to the heading screen.
    open(Activity::BlackOut, numbered(5));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::click(Form::find<PickWords>(), "Command2");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, "Do you want to give the definitions as clues for this puzzle?");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::YesNo);
    EXPECT_TRUE(shared().GiveDefinitions);
    EXPECT_NE(Form::find<GiveHeading>(), nullptr);
    Form::find<GiveHeading>()->Unload();

    // Set to true beforehand, so the test shows that a words-only list clears the flag rather than
    // leaving it as it was.
    shared().GiveDefinitions = true;
    open(Activity::BlackOut, numbered(5), "-----");
    Gui::click(Form::find<PickWords>(), "Command2");
    EXPECT_EQ(ScriptedDialogs::messages().size(), 1) << "no question for a words-only list";
    EXPECT_FALSE(shared().GiveDefinitions);
}

TEST_F(PickWordsTest, ClosingFromTheSystemMenuIsRefused)
{
    PickWords* screen = open(Activity::Cloze, numbered(3));
    // close() returns false because the close is refused; the screen stays found and visible.
    EXPECT_FALSE(screen->close());
    EXPECT_EQ(Form::find<PickWords>(), screen);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(PickWordsTest, BackShowsTheListChoiceAndEscTheTitle)
{
    PickWords* screen = open(Activity::Cloze, numbered(3));
    // Command3 goes back to the list choice, while Esc goes to the title; either way this screen
    // closes.
    Gui::click(screen, "Command3");
    EXPECT_NE(Form::find<ChooseList>(), nullptr);
    EXPECT_EQ(Form::find<PickWords>(), nullptr);
    Form::find<ChooseList>()->Unload();

    screen = open(Activity::Cloze, numbered(3));
    Gui::pressEsc(screen);
    EXPECT_EQ(titlesShown(), 1);
    EXPECT_EQ(Form::find<PickWords>(), nullptr);
}

} // namespace
