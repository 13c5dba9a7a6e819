/*
 * Tests the dialog that starts a new vocabulary list. SetUp writes a list file and a language code
 * file into the program folder, and each test opens a fresh CreateList on top of them. The dialog
 * takes a typed name, an optional words-only or foreign-language choice, and a language from
 * Combo1. Message boxes are answered through ScriptedDialogs replies queued before the click that
 * raises them. A name the dialog refuses leaves it open. OK hands the name and choices to
 * SharedState and opens a MakeNewList window, which the tests then find and unload.
 */
#include "lists/CreateList.h"

#include "lists/MakeNewList.h"
#include "platform/files/TextFile.h"
#include "shell/Manager.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The expected texts are compared whole, so any change to the dialog's wording must be made here
// too.
const QString WordsOnlyWarning = QStringLiteral(
    "Warning: If you create a words-only list with no definitions, this will greatly limit gameplay choices. While "
    "some games will still be playable, games which require a definition will not be. Are you sure you want to do "
    "this?");
const QString Tip = QStringLiteral(
    "Tip: When creating your Foreign Language list, the \"word\" should be the English word and the \"definition\" "
    "should be the foreign language translation.");
const QString Taken =
    QStringLiteral("The list name you typed already exists. Please choose another name for your new list.");

class CreateListTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shared().ListFilePath = file("thelists.dat");
        // The file holds two lists split by the separator line: "Pets" and the foreign list
        // "[F]Colours". The Taken refusals below are checked against these two names.
        writeLines("thelists.dat", {"Pets", "dog", "perro", "<New List>", "[F]Colours", "red", "rouge"});
        // The language file comes in groups of three lines, starting with a code letter. The first
        // test expects each group's second line as an entry of Combo1, in file order, after a
        // heading entry.
        writeLines("flcodelist.dat", {"S", "Spanish (English words, Spanish meanings)", "Spanish words, English meanings",
                                      "F", "French (English words, French meanings)", "French words, English meanings"});
        // A non-empty code is set so the first test can see that opening the dialog clears it.
        shared().LanguageCode = QStringLiteral("E");
    }

    CreateList* open()
    {
        // The dialog is shown without a parent, so each test or case must unload it itself.
        auto* dialog = new CreateList;
        dialog->Show();
        return dialog;
    }

    static QCheckBox* check(CreateList* dialog, const char* name) { return Gui::control<QCheckBox>(dialog, name); }
    static QComboBox* languages(CreateList* dialog) { return Gui::control<QComboBox>(dialog, "Combo1"); }
    static QLineEdit* name(CreateList* dialog) { return Gui::control<QLineEdit>(dialog, "NewName"); }
};

TEST_F(CreateListTest, OpensEmptyWithTheLanguagesOfTheCodeFile)
{
    CreateList* dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Create New Vocabulary List"));
    EXPECT_EQ(Gui::control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Type in the name of your new list:"));
    EXPECT_EQ(check(dialog, "Check1")->text(), QStringLiteral("Check here to make a words-only list (no definitions)"));
    EXPECT_EQ(check(dialog, "Check2")->text(), QStringLiteral("Check here to make a foreign language list"));
    EXPECT_EQ(Gui::control<QPushButton>(dialog, "Command1")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Gui::control<QPushButton>(dialog, "Command2")->text(), QStringLiteral("OK"));
    EXPECT_TRUE(name(dialog)->text().isEmpty());
    EXPECT_FALSE(check(dialog, "Check1")->isChecked());
    EXPECT_FALSE(check(dialog, "Check2")->isChecked());
    EXPECT_FALSE(languages(dialog)->isVisible());
    QStringList entries;
    for (int i = 0; i < languages(dialog)->count(); ++i)
        entries += languages(dialog)->itemText(i);
    EXPECT_EQ(entries, (QStringList{"Choose a Supported Language...", "Spanish (English words, Spanish meanings)",
                                    "French (English words, French meanings)"}));
    EXPECT_EQ(languages(dialog)->currentIndex(), 0);
    EXPECT_TRUE(shared().LanguageCode.isEmpty()) << "no language until one is chosen";
}

TEST_F(CreateListTest, TheLanguageBoxHoldsAHundredAndOneLanguages)
{
    QStringList lines;
    // This writes 102 groups of three lines. Codes come from i % 26, so they repeat, and the limit
    // below is reached by count alone.
    for (int i = 1; i <= 102; ++i)
        lines << QString(QChar(u'A' + i % 26)) << QStringLiteral("Language %1").arg(i) << QStringLiteral("words");
    writeLines("flcodelist.dat", lines);
    CreateList* dialog = open();
    // Only the first 101 groups reach the box, behind the heading at index 0. The 102nd group is
    // left out, so the last entry is index 101, "Language 101".
    ASSERT_EQ(languages(dialog)->count(), 1 + 101);
    EXPECT_EQ(languages(dialog)->itemText(101), QStringLiteral("Language 101"));
}

// Each refusal says why and keeps the dialog open with what was typed.
TEST_F(CreateListTest, RefusesANameItCannotTake)
{
    // The Taken cases show how names are compared: blanks of any kind around the name are ignored,
    // case does not count, "colours" matches the foreign list "[F]Colours", and "no lists" is
    // refused too. "No Lists" is the line DeleteListTest expects the file to hold once its last
    // list is gone.
    const struct {
        const char* typed; // UTF-8
        bool foreignWithoutLanguage;
        QString message;
    } cases[] = {
        {"Farm", true, "Please choose a supported language for your vocabulary list from the drop-down selection box..."},
        {"", false, "Type a name for your list before you continue..."},
        {"    ", false, "Type a name for your list before you continue..."},
        // Whitespace of any kind is blank: the list choice would skip such a name line and take
        // the first word for the name.
        {"\t", false, "Type a name for your list before you continue..."},
        {"\u00a0", false, "Type a name for your list before you continue..."},
        {" \t\u00a0 \t", false, "Type a name for your list before you continue..."},
        {"\u2003", false, "Type a name for your list before you continue..."},
        {"  pETS ", false, Taken},
        {"\tPets", false, Taken},
        {"Pets\u00a0", false, Taken},
        {"colours", false, Taken},
        {"no lists", false, Taken},
        {"[S]Farm", false,
         "A list name cannot begin with a letter in square brackets, such as \"[F]\": the program would take it for "
         "the mark of a foreign language list. Please choose another name."},
        {"Łódź", false, TextFile::unstorableCharacterMessage(QStringLiteral("Ł"))},
        {"<New List>", false,
         "\"<New List>\" cannot be a word, a definition or a list name: the program uses it to mark where a new list "
         "begins. Please type something else."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A QPointer goes null if the dialog is deleted, so the ASSERT below catches a refusal
        // that destroyed the dialog instead of keeping it.
        QPointer<CreateList> dialog = open();
        name(dialog)->setText(QString::fromUtf8(c.typed));
        // With the foreign box ticked and Combo1 left on its heading entry, no language is chosen.
        if (c.foreignWithoutLanguage)
            check(dialog, "Check2")->click();
        // One scripted OK answers the single refusal message. reset() returning true below means
        // that reply was used and nothing more was asked.
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(dialog, "Command2");
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{c.message});
        EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Tessivo"));
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->isUnloaded());
        EXPECT_EQ(name(dialog)->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Form::find<MakeNewList>(), nullptr);
        EXPECT_TRUE(ScriptedDialogs::reset());
        // Unloading here lets each case start from an empty, freshly opened dialog.
        dialog->Unload();
    }
}

TEST_F(CreateListTest, TheWordsOnlyBoxAsksFirstAndExcludesALanguage)
{
    const struct {
        const char* label;
        bool foreignFirst;
        MsgAnswer answer;
        bool wordsOnly, foreign, languagesShown;
    } cases[] = {
        {"No", false, MsgAnswer::No, false, false, false},
        {"Yes", false, MsgAnswer::Yes, true, false, false},
        {"Yes over a foreign list", true, MsgAnswer::Yes, true, false, false},
        {"No over a foreign list", true, MsgAnswer::No, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CreateList* dialog = open();
        // The foreign box is ticked first, so the warning's answer decides between keeping it and
        // the words-only box.
        if (c.foreignFirst)
            check(dialog, "Check2")->click();
        ScriptedDialogs::answerMessage(c.answer);
        // Each click on Check1 raises the Yes/No warning before either box changes.
        check(dialog, "Check1")->click();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{WordsOnlyWarning});
        EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::YesNo);
        EXPECT_EQ(check(dialog, "Check1")->isChecked(), c.wordsOnly);
        EXPECT_EQ(check(dialog, "Check2")->isChecked(), c.foreign);
        EXPECT_EQ(languages(dialog)->isVisible(), c.languagesShown);

        // Ticking the foreign box clears it without a word; clearing the foreign box leaves it.
        check(dialog, "Check1")->setChecked(true);
        // Check1 was set without a click, so no warning is raised. This click flips Check2 from
        // the state the first half left it in.
        check(dialog, "Check2")->click();
        EXPECT_EQ(check(dialog, "Check1")->isChecked(), c.foreign);
        EXPECT_EQ(check(dialog, "Check2")->isChecked(), !c.foreign);
        EXPECT_EQ(languages(dialog)->isVisible(), !c.foreign);
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        dialog->Unload();
    }
}

TEST_F(CreateListTest, OkHandsTheListOnAsTyped)
{
    const struct {
        const char* label;
        bool wordsOnly;
        int language; // entry of Combo1; -1: the foreign box stays clear
        bool languageChosenThenCleared;
        QString languageCode;
    } cases[] = {
        {"plain", false, -1, false, ""},
        {"words only", true, -1, false, ""},
        {"French", false, 2, false, "F"},
        {"a language chosen, then the box cleared", false, 1, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CreateList* dialog = open();
        // The blanks around the name are kept. The test expects them in the stored name and in the
        // new window's title.
        name(dialog)->setText(QStringLiteral("  Farm animals "));
        if (c.wordsOnly) {
            ScriptedDialogs::answerMessage(MsgAnswer::Yes);
            check(dialog, "Check1")->click();
        }
        if (c.language >= 0) {
            check(dialog, "Check2")->click();
            languages(dialog)->setCurrentIndex(c.language);
            if (c.languageChosenThenCleared)
                check(dialog, "Check2")->click();
        }
        // The foreign-language tip shows only when a language is actually handed on. A language
        // chosen and then cleared gives no tip and an empty code.
        const bool tip = !c.languageCode.isEmpty();
        if (tip)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        // Enter in the name box is OK.
        QTest::keyClick(name(dialog), Qt::Key_Return);

        EXPECT_EQ(ScriptedDialogs::messages().contains(Tip), tip);
        EXPECT_TRUE(dialog->isUnloaded());
        EXPECT_EQ(shared().NewListName, QStringLiteral("  Farm animals ")) << "blanks and all";
        EXPECT_EQ(shared().WordsOnlyList, c.wordsOnly);
        // Entry 2 of Combo1 is the French line, whose group starts with "F", so that case expects
        // the code "F".
        EXPECT_EQ(shared().LanguageCode, c.languageCode);
        auto* words = Form::find<MakeNewList>();
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->windowTitle(), QStringLiteral("  Farm animals "));
        words->Unload();
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        // This closes the MakeNewList window and anything else left open, so each case starts with
        // no windows.
        destroyAllWindows();
    }
}

TEST_F(CreateListTest, OverTheManagementScreenOkPutsTheNewListWindowInItsPlaceAndCancelLeavesIt)
{
    // Manager reads this file when it opens.
    writeLines("kezdata.dat", {"", "", "", "*****", "AC OFF", "default", "E"});
    QPointer<Manager> manager = new Manager;
    manager->Show();
    // The handler runs once the manager's button opens CreateList modally. On the dialog, Command1
    // is Cancel.
    Gui::answerModal<CreateList>([](CreateList* dialog) { Gui::click(dialog, "Command1"); });
    Gui::click(manager, "Command1");
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(Form::find<CreateList>(), nullptr);

    bool modalOverManager = false;
    Gui::answerModal<CreateList>([&](CreateList* dialog) {
        // The dialog counts as shown over the screen only if it is modal and its parent is the
        // manager itself.
        modalOverManager = dialog->isModal() && dialog->parentWidget() == manager;
        name(dialog)->setText(QStringLiteral("Farm"));
        Gui::click(dialog, "Command2");
    });
    Gui::click(manager, "Command1");
    // The manager is removed by a deferred delete. Flushing those events lets the QPointer become
    // null before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modalOverManager);
    EXPECT_FALSE(manager);
    EXPECT_EQ(Form::find<Manager>(), nullptr);
    ASSERT_NE(Form::find<MakeNewList>(), nullptr);
    EXPECT_TRUE(Form::find<MakeNewList>()->isVisible());
}

// The notebook paper behind the dialog keeps its pink margin line and its punched holes beside
// the controls: none runs through the heading's letters or lies behind a box or a button.
TEST_F(CreateListTest, ThePapersMarginAndHolesStayClearOfTheControls)
{
    CreateList* dialog = open();
    // The foreign box is ticked so Combo1 shows, and its area is checked too.
    check(dialog, "Check2")->click();
    ASSERT_TRUE(languages(dialog)->isVisible());
    const QImage paper = Gui::ownDrawing(dialog);
    // The rule lines are blue and the paper nearly white; the margin is pink, a hole grey.
    const auto marginOrHole = [&paper](int x, int y) {
        const QColor c = paper.pixelColor(x, y);
        return c.red() > c.green() + 30 || (c.blue() <= c.red() && std::max({c.red(), c.green(), c.blue()}) < 240);
    };
    int drawn = 0;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            drawn += marginOrHole(x, y);
    // This guard stops the checks below from passing merely because nothing was painted.
    ASSERT_GT(drawn, 0) << "no margin line or hole drawn at all";

    auto* heading = Gui::control<QLabel>(dialog, "Label1");
    // The heading is checked by the box its text's ink covers, moved by the label's position into
    // dialog coordinates, not by the label's full rectangle.
    const QList<std::pair<const char*, QRect>> controls{
        {"the heading's letters", Gui::inkBox(heading).translated(heading->pos())},
        {"NewName", name(dialog)->geometry()},
        {"Check1", check(dialog, "Check1")->geometry()},
        {"Check2", check(dialog, "Check2")->geometry()},
        {"Combo1", languages(dialog)->geometry()},
        {"Command1", Gui::control<QPushButton>(dialog, "Command1")->geometry()},
        {"Command2", Gui::control<QPushButton>(dialog, "Command2")->geometry()},
    };
    for (const auto& [control, place] : controls) {
        int under = 0;
        // QRect's bottom() and right() are the last pixels inside the control, hence the inclusive
        // bounds.
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                under += marginOrHole(x, y);
        EXPECT_EQ(under, 0) << control;
    }
}

TEST_F(CreateListTest, ClosesWhenAnotherWindowOfTheProgramBecomesActive)
{
    QPointer<CreateList> dialog = open();
    ASSERT_TRUE(Gui::waitFor([&] { return dialog->isActiveWindow(); }));
    auto* other = new Form;
    other->Show();
    // Either outcome counts: the dialog may be deleted outright or only unloaded.
    EXPECT_TRUE(Gui::waitFor([&] { return !dialog || dialog->isUnloaded(); }));
}

} // namespace
