/*
 * Drives the list-choice screen against list files written into a test folder. It checks the
 * entries shown, what Continue loads into the shared state and which screen comes next. open sets
 * the activity, shows the screen and waits until the list widget replaces the wait note, because
 * the names appear only after loading. Modal dialogs are answered by callbacks registered before
 * the click that opens them, and message boxes by answers queued with ScriptedDialogs.
 * ForeignListTest adds a language file and lists whose names start with a bracketed code.
 */
#include "setup/ChooseList.h"

#include "WizardTestSupport.h"
#include "lists/CreateList.h"
#include "lists/LanguageCodes.h"
#include "platform/files/FilePlace.h"
#include "setup/LangChoose.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "shell/Manager.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

class ChooseListTest : public WizardTest
{
protected:
    // Shows the list choice and waits for its names.
    ChooseList* open(Activity::Code activity = Activity::Cloze)
    {
        shared().ActivityCode = activity;
        auto* screen = new ChooseList;
        screen->Show();
        EXPECT_TRUE(Gui::control<QLabel>(screen, "Label3")->isVisible()) << "the wait note comes first";
        EXPECT_TRUE(Gui::waitFor([screen] { return Gui::control<QListWidget>(screen, "TheLists")->isVisible(); }));
        EXPECT_FALSE(Gui::control<QLabel>(screen, "Label3")->isVisible());
        return screen;
    }

    static QListWidget* lists(ChooseList* screen) { return Gui::control<QListWidget>(screen, "TheLists"); }

    static QStringList entries(ChooseList* screen)
    {
        QStringList texts;
        for (int i = 0; i < lists(screen)->count(); ++i)
            texts << lists(screen)->item(i)->text();
        return texts;
    }

    static QString selected(ChooseList* screen)
    {
        const auto items = lists(screen)->selectedItems();
        // With nothing selected this returns an empty QString, which the reselection test compares
        // against.
        return items.isEmpty() ? QString() : items.first()->text();
    }

    static void choose(ChooseList* screen, const QString& entry)
    {
        const auto found = lists(screen)->findItems(entry, Qt::MatchExactly);
        // Exactly one match is required, so duplicate entry texts fail here.
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        lists(screen)->setCurrentItem(found.first());
    }

    // Answers the play-option dialog when it opens: which option, and the captions it showed.
    void answerLangChoose(bool secondWay)
    {
        // The callback runs when the dialog opens. It records both captions and whether the first
        // option started checked, picks the second option if asked, then presses Command1.
        Gui::answerModal<LangChoose>([this, secondWay](LangChoose* dialog) {
            offered = {Gui::control<QRadioButton>(dialog, "Option1")->text(),
                       Gui::control<QRadioButton>(dialog, "Option2")->text()};
            firstSelected = Gui::control<QRadioButton>(dialog, "Option1")->isChecked();
            if (secondWay)
                Gui::control<QRadioButton>(dialog, "Option2")->setChecked(true);
            Gui::click(dialog, "Command1");
        });
    }

    QStringList offered;
    bool firstSelected = false;
};

TEST_F(ChooseListTest, ShowsEveryListSortedWithItsCountAndTheTotals)
{
    // The four lines after "zoo animals" hold 1.5 pairs. The title adds the counts: 1 + 2 + 1.5 =
    // 4.5 words in 3 lists. Entries drop the bracketed code and are sorted.
    writeLists(QStringList{"zoo animals", "cat", "a pet", "dog"} << "<New List>" << "Fruit" << wordPairs("f", 2)
               << "<New List>" << "[S]Colores" << wordPairs("c", 1));
    ChooseList* screen = open();
    EXPECT_EQ(entries(screen), QStringList({"Colores (1 words)", "Fruit (2 words)", "zoo animals (1.5 words)"}));
    EXPECT_EQ(screen->windowTitle(), "Choose a list:  4.5 words available in  3 word lists.");
    EXPECT_EQ(selected(screen), "Colores (1 words)") << "the first entry when nothing was chosen before";
    // With no foreign list chosen, the language code is E.
    EXPECT_EQ(shared().LanguageCode, "E");
}

TEST_F(ChooseListTest, EmptyStoreListsNothingAndAsksForAList)
{
    // A store holding only "No Lists" gives no message and no entries, and Continue asks for a
    // choice instead of leaving.
    writeLists({"No Lists"});
    ChooseList* screen = open();
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(lists(screen)->count(), 0);
    EXPECT_EQ(screen->windowTitle(), "Choose a list:  0 words available in  0 word lists.");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"You need to choose a list!"}));
    EXPECT_EQ(Form::find<ChooseList>(), screen);
}

// A list file named by the settings file that gives no lines: said once, naming it, then nothing
// is listed. A list file holding "No Lists" (above) says nothing.
TEST_F(ChooseListTest, AListFileThatCannotBeReadIsNamedOnce)
{
    const QString missing = QStringLiteral("The vocabulary list file %1 cannot be found. Your word lists cannot be "
                                           "shown until it is put back.");
    const QString unreadable = QStringLiteral("The vocabulary list file %1 cannot be read. Your word lists cannot "
                                              "be shown until it can be read again.");
    // Each case gives a path that yields no lines: a missing file, a folder, a named pipe, a
    // device, an empty path and a link made with makeLinkAs.
    QDir(folder()).mkdir("a folder.dat");
    const NamedPipe pipe(file("pipe.dat"));
    ProgramFolderTest::writeLines("private.dat", QStringList{"Private"} << wordPairs("p", 3));
    makeLinkAs(TeacherB, file("private.dat"), file("linked.dat"));
    const std::pair<QString, QString> cases[] = {
        {file("lists.dat"), missing.arg(file("lists.dat"))},
        {file("a folder.dat"), unreadable.arg(file("a folder.dat"))},
        {file("pipe.dat"), unreadable.arg(file("pipe.dat"))},
        {QStringLiteral("/dev/zero"), unreadable.arg("/dev/zero")},
        {QString(), "The settings file names no vocabulary list file, so no word lists can be shown."},
        {file("linked.dat"), FilePlace::foreignLinkMessage(file("linked.dat"))},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path.toStdString());
        // Messages are cleared for each case so that each run sees only its own single message.
        ScriptedDialogs::reset();
        shared().ListFilePath = path;
        // The answer is queued before open because the message appears while the screen loads.
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        ChooseList* screen = open();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{message});
        EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Tessivo") << "untitled";
        EXPECT_EQ(lists(screen)->count(), 0);
        EXPECT_EQ(screen->windowTitle(), "Choose a list:  0 words available in  0 word lists.");
        screen->Unload();
    }
}

TEST_F(ChooseListTest, ContinueLoadsTheListAndShowsTheWordMarking)
{
    writeLists(QStringList{"Unit (a)"} << wordPairs("u", 3) << "<New List>" << "Other" << wordPairs("o", 2));
    ChooseList* screen = open();
    choose(screen, "Unit (a) (3 words)");
    Gui::click(screen, "Command1");
    const SharedState& s = shared();
    // The entry text is kept whole for reselection, while the list name drops the count. Words and
    // Definitions start at index 1, and the slot after the last pair stays empty.
    EXPECT_EQ(s.LastChosenListText, "Unit (a) (3 words)");
    EXPECT_EQ(s.CurrentListName, "Unit (a)");
    EXPECT_EQ(s.WordCount, 3);
    EXPECT_EQ(s.Words[1], "u1");
    EXPECT_EQ(s.Definitions[3], "means u3");
    EXPECT_TRUE(s.Words[4].isEmpty());
    EXPECT_FALSE(s.WordsOnlyList);
    EXPECT_NE(Form::find<PickWords>(), nullptr);
    EXPECT_EQ(Form::find<ChooseList>(), nullptr);
}

TEST_F(ChooseListTest, ComingBackReselectsTheListChosenLastUnlessItsCountChanged)
{
    writeLists(QStringList{"Alpha"} << wordPairs("a", 2) << "<New List>" << "Beta" << wordPairs("b", 2));
    // The remembered text differs from the entry only in case and is still matched. Once Beta
    // holds 3 pairs its entry text changes, so nothing is selected.
    shared().LastChosenListText = "beta (2 WORDS)";
    ChooseList* screen = open();
    EXPECT_EQ(selected(screen), "Beta (2 words)");
    screen->Unload();

    writeLists(QStringList{"Alpha"} << wordPairs("a", 2) << "<New List>" << "Beta" << wordPairs("b", 3));
    screen = open();
    EXPECT_EQ(selected(screen), QString());
}

TEST_F(ChooseListTest, OverAThousandPairsLoadTheFirstThousandWithTheMessage)
{
    // With 1001 pairs only 1000 load and the message names the limit. The next test loads exactly
    // 1000 with no message, so the limit is inclusive.
    writeLists(QStringList{"Big"} << wordPairs("w", 1001));
    ChooseList* screen = open();
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"There are over 1000 words on this list. The current size limit per list is 1000. Only the "
                           "first 1000 will be used."}));
    EXPECT_EQ(shared().WordCount, 1000);
    EXPECT_EQ(shared().Words[1000], "w1000");
}

TEST_F(ChooseListTest, ExactlyAThousandPairsLoadWithoutTheMessage)
{
    writeLists(QStringList{"Big"} << wordPairs("w", 1000) << "<New List>" << "Next" << wordPairs("n", 1));
    ChooseList* screen = open();
    choose(screen, "Big (1000 words)");
    Gui::click(screen, "Command1");
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(shared().WordCount, 1000);
}

class ForeignListTest : public ChooseListTest
{
protected:
    void SetUp() override
    {
        ChooseListTest::SetUp();
        // The language file holds three-line records: a code, the first caption and the second
        // caption.
        writeLines("flcodelist.dat", {"F", "French Words", "French-English", "S", "Spanish Words", "Spanish Meanings"});
        // Colores carries code S, which the language file lists; Unknown carries Q, which it does
        // not.
        writeLists(QStringList{"[S]Colores", "red", "rojo", "blue", "azul", "<New List>", "[Q]Unknown", "one", "uno"});
    }
};

TEST_F(ForeignListTest, FirstWayPlaysTheListAsStoredInEnglish)
{
    ChooseList* screen = open();
    choose(screen, "Colores (2 words)");
    answerLangChoose(false);
    Gui::click(screen, "Command1");
    EXPECT_EQ(offered, QStringList({"Spanish Words", "Spanish Meanings"}));
    EXPECT_TRUE(firstSelected);
    // Keeping the first option leaves the language at E and the pairs as stored.
    EXPECT_EQ(shared().LanguageCode, "E");
    EXPECT_EQ(shared().Words[1], "red");
    EXPECT_EQ(shared().Definitions[2], "azul");
    EXPECT_EQ(shared().CurrentListName, "Colores");
    EXPECT_NE(Form::find<PickWords>(), nullptr);
}

TEST_F(ForeignListTest, SecondWayExchangesWordsAndDefinitions)
{
    ChooseList* screen = open();
    choose(screen, "Colores (2 words)");
    answerLangChoose(true);
    Gui::click(screen, "Command1");
    // The second option takes the list's code and swaps each pair, so word 1 becomes rojo with
    // definition red.
    EXPECT_EQ(shared().LanguageCode, "S");
    EXPECT_EQ(shared().Words[1], "rojo");
    EXPECT_EQ(shared().Definitions[1], "red");
    EXPECT_EQ(shared().Words[2], "azul");
    EXPECT_EQ(shared().WordCount, 2);
}

TEST_F(ForeignListTest, AListNameWithBlanksAroundItLoadsItsWords)
{
    // Blanks around a name are kept in the entry text, so "Foods " shows as "Foods  (1 words)"
    // with two spaces, yet the list still loads.
    writeLists(QStringList{"[S]Foods ", "apple", "manzana", "<New List>", " Pets ", "dog", "perro"});
    ChooseList* screen = open();
    choose(screen, "Foods  (1 words)");
    answerLangChoose(false);
    Gui::click(screen, "Command1");
    EXPECT_EQ(shared().WordCount, 1);
    EXPECT_EQ(shared().Words[1], "apple");
    // The next screen is closed before the choice screen is opened again.
    ASSERT_NE(Gui::waitForWindow<PickWords>(), nullptr);
    Form::find<PickWords>()->Unload();

    screen = open();
    choose(screen, " Pets  (1 words)");
    // Pets carries no code, so no play-option dialog is answered before Continue.
    Gui::click(screen, "Command1");
    EXPECT_EQ(shared().WordCount, 1);
    EXPECT_EQ(shared().Words[1], "dog");
}

TEST_F(ForeignListTest, CodeMissingFromTheLanguageFileSaysSoAndOffersOption1Twice)
{
    ChooseList* screen = open();
    choose(screen, "Unknown (1 words)");
    answerLangChoose(false);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    // An unknown code gets the damaged-language-file message naming the file, and both options are
    // captioned Option1. The list is then played as stored, in English.
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList{QStringLiteral("The language file %1 could not be read, or it is damaged. Default captions "
                                         "and directions are shown instead.")
                              .arg(file("flcodelist.dat"))});
    EXPECT_EQ(offered, QStringList({"Option1", "Option1"}));
    EXPECT_EQ(shared().LanguageCode, "E");
    EXPECT_EQ(shared().Words[1], "one");
}

// For each activity, a case says whether Continue on a words-only list warns and whether the
// screen stays instead of going on.
struct WordsOnlyCase
{
    Activity::Code activity;
    bool warned;
    bool stays;
};

class WordsOnlyListTest : public ChooseListTest, public ::testing::WithParamInterface<WordsOnlyCase>
{
};

TEST_P(WordsOnlyListTest, WarnsAndStaysOnlyWhereTheActivityNeedsDefinitions)
{
    const WordsOnlyCase& c = GetParam();
    // Passing "-----" as the third argument to wordPairs writes a list that the screen flags as
    // words-only, as the WordsOnlyList check shows.
    writeLists(QStringList{"Spelling"} << wordPairs("s", 3, "-----"));
    ChooseList* screen = open(c.activity);
    if (c.warned)
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(screen, "Command1");
    EXPECT_TRUE(shared().WordsOnlyList);
    EXPECT_EQ(ScriptedDialogs::messages().size(), c.warned ? 1 : 0);
    EXPECT_EQ(Form::find<ChooseList>() != nullptr, c.stays);
    EXPECT_EQ(Form::find<PickWords>() != nullptr, !c.stays);
    EXPECT_EQ(shared().WordCount, 3) << "the list stays loaded";
}

// A warning alone does not stop the wizard: FlashCards, BingoCards and Maze warn and still go on,
// while ConcentrationGame and DictionaryHunt warn and stay.
INSTANTIATE_TEST_SUITE_P(Activities, WordsOnlyListTest,
                         ::testing::Values(WordsOnlyCase{Activity::FlashCards, true, false},
                                           WordsOnlyCase{Activity::ConcentrationGame, true, true},
                                           WordsOnlyCase{Activity::BingoCards, true, false},
                                           WordsOnlyCase{Activity::Handwriting, false, false},
                                           WordsOnlyCase{Activity::DictionaryHunt, true, true},
                                           WordsOnlyCase{Activity::Maze, true, false}));

// The shipped captions are long ("Spanish (English words, Spanish meanings)"): none may be cut off.
TEST_F(ChooseListTest, ThePlayOptionsShowTheirWholeCaptions)
{
    const QList<LanguageRecord> languages = LanguageCodes::readRecords();
    ASSERT_FALSE(languages.isEmpty());
    // The code is set before each dialog is made, since the dialog's first caption must match the
    // record for that code.
    for (const LanguageRecord& language : languages) {
        SCOPED_TRACE(language.captionA.toStdString());
        shared().LanguageCode = language.code;
        auto* dialog = new LangChoose;
        dialog->Show();
        EXPECT_EQ(Gui::control<QRadioButton>(dialog, "Option1")->text(), language.captionA);
        for (const char* name : {"Option1", "Option2", "Label1"}) {
            auto* control = Gui::control<QWidget>(dialog, name);
            // A control narrower than its size hint, or reaching past the dialog's right edge,
            // would cut off its caption.
            EXPECT_GE(control->width(), control->sizeHint().width()) << name;
            EXPECT_LE(control->geometry().right(), dialog->rect().right()) << name;
        }
        dialog->Unload();
    }
}

TEST_F(ChooseListTest, DoubleClickContinues)
{
    writeLists(QStringList{"Alpha"} << wordPairs("a", 2));
    ChooseList* screen = open();
    Gui::doubleClickEntry(lists(screen), lists(screen)->item(0)->text());
    EXPECT_NE(Form::find<PickWords>(), nullptr);
}

TEST_F(ChooseListTest, BackShowsTheDescriptionAndEscTheTitle)
{
    writeLists({"No Lists"});
    ChooseList* screen = open();
    Gui::click(screen, "Command2");
    EXPECT_NE(Form::find<WhatIsIt>(), nullptr);
    EXPECT_EQ(Form::find<ChooseList>(), nullptr);

    screen = open();
    Gui::pressEsc(screen);
    EXPECT_EQ(titlesShown(), 1);
    EXPECT_EQ(Form::find<ChooseList>(), nullptr);
}

TEST_F(ChooseListTest, CreatingANewListLeavesTheWizardForTheCreateListDialogOverTheManagementScreen)
{
    writeLists(QStringList{"Alpha"} << wordPairs("a", 2));
    // A QPointer becomes null once the screen is deleted, which the check after the deferred
    // deletes relies on.
    QPointer<ChooseList> screen = open();
    bool overManager = false;
    Gui::answerModal<CreateList>([&](CreateList* dialog) {
        // When the dialog opens, it must be parented to the management screen, and the choice
        // screen must already be hidden or gone.
        overManager = qobject_cast<Manager*>(dialog->parentWidget()) != nullptr && (!screen || !screen->isVisible());
        Gui::click(dialog, "Command1"); // "Cancel"
    });
    Gui::click(screen, "Command3");
    EXPECT_TRUE(overManager);
    // Flushing deferred deletes lets a pending deleteLater on the choice screen run before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(screen);
    ASSERT_NE(Form::find<Manager>(), nullptr);
    EXPECT_TRUE(Form::find<Manager>()->isVisible()) << "Cancel leaves the management screen as it was";
}

} // namespace
