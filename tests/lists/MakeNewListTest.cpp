/*
 * Drives the window that makes a new vocabulary list through its controls. Each test checks what
 * the window shows, what it says in message boxes and what it writes to the list file. The window
 * is opened with the new list's name, its words-only flag and its language code set in shared
 * state before it is made. Message and input replies are queued in ScriptedDialogs before the
 * click that shows each box, and most tests then check that every reply was used. The fixture also
 * counts the management screens shown, so that leaving the window can be checked for going back to
 * that screen.
 */
#include "lists/MakeNewList.h"

#include "ListFileFixture.h"
#include "lists/FLForm.h"
#include "platform/files/TextFile.h"
#include "platform/windows/Program.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/GuiKit.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The title of the boxes that say a command lacks what it needs, such as a selected word.
const QString Hey = QStringLiteral("Hey!");
const QString BlankList =
    QStringLiteral("Unable to save a blank word list. Please add one or more words to continue...)");
// Message texts as titledMessages returns them: the title, a colon, then the text.
const QString SaveBeforeLeaving = QStringLiteral("Save?: Save this list before leaving?");
const QString ConfirmSave = QStringLiteral("Confirm Save: Are you sure you want to save this list?");

// The refusal for a definition that matches, ignoring case, the definition of a pair already on
// the list; it names that pair's word.
QString sameDefinitionAs(const char* word)
{
    return QStringLiteral("Another word with the same definition appears on this list. This could cause confusion "
                          "with some activities. Please re-word the definition so it is not the same as the "
                          "definition for \"%1\".")
        .arg(QString::fromUtf8(word));
}

// Each message shown so far with its title in front, e.g. "Hey!: You need to choose a word to edit
// from the list below.".
QStringList titledMessages()
{
    return ScriptedDialogs::titledMessages();
}

// The fixture points shared state at a list file that holds one list, "Pets" with dog/perro, and
// counts the management screens shown during a test.
class MakeNewListTest : public ListFileTest
{
protected:
    void SetUp() override
    {
        ListFileTest::SetUp();
        shared().ListFilePath = listPath();
        put(Lines{"Pets", "dog", "perro"});
        // From here on the counter counts management screens; the blank-list test expects a count
        // of 0 when nothing is saved.
        m_managers.emplace(Program::Window::Manager);
    }

    void TearDown() override
    {
        ListFileTest::TearDown();
        m_managers.reset();
    }

    // Sets the name, words-only flag and language code in shared state, then makes and shows a new
    // window. An empty code gives a normal list, while a code such as "S" or "F" saves the name
    // with an "[S]" or "[F]" prefix.
    MakeNewList* open(const QString& name = QStringLiteral("Farm"), bool wordsOnly = false,
                      const QString& languageCode = QString())
    {
        shared().NewListName = name;
        shared().WordsOnlyList = wordsOnly;
        shared().LanguageCode = languageCode;
        // m_window is a QPointer, so it turns null once the window is deleted; closed() relies on
        // this.
        m_window = new MakeNewList;
        m_window->Show();
        return m_window;
    }

    QLineEdit* word() const { return Gui::control<QLineEdit>(m_window, "TheWord"); }
    QLineEdit* meaning() const { return Gui::control<QLineEdit>(m_window, "TheMeaning"); }
    QListWidget* words() const { return Gui::control<QListWidget>(m_window, "WordList1"); }

    // Only fills both boxes; nothing is added until a command or Enter does it.
    void type(const QString& w, const QString& m) const
    {
        word()->setText(w);
        meaning()->setText(m);
    }

    // Types the pair and adds it with "Add Word".
    void add(const QString& w, const QString& m) const
    {
        type(w, m);
        Gui::click(m_window, "Add Word");
    }

    // The list box's entries top to bottom, which show only the words, never the definitions.
    QStringList shownWords() const
    {
        QStringList shown;
        for (int i = 0; i < words()->count(); ++i)
            shown += words()->item(i)->text();
        return shown;
    }

    void select(int row) const { words()->setCurrentRow(row); }

    QString countLabels() const
    {
        // Joins the two count labels: the number the next word will get, then the total. With no
        // words it reads "Word Number:  1 / Total words in this list:  0".
        return Gui::control<QLabel>(m_window, "WordLabel")->text() + QStringLiteral(" / ")
            + Gui::control<QLabel>(m_window, "TotalWordsLabel")->text();
    }

    bool closed() const
    {
        // A closed window is deleted by a deferred event; delivering the pending DeferredDelete
        // events lets the QPointer clear before it is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !m_window;
    }

    int managersShown() const { return m_managers->count(); }

    QPointer<MakeNewList> m_window;

private:
    std::optional<Gui::WindowCounter> m_managers;
};

TEST_F(MakeNewListTest, OpensForTheNamedListWithNoWords)
{
    // The name keeps its leading and trailing spaces in both the window title and the current list
    // name.
    open(QStringLiteral("  Farm animals "));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("  Farm animals "));
    EXPECT_EQ(shared().CurrentListName, QStringLiteral("  Farm animals "));
    EXPECT_EQ(countLabels(), QStringLiteral("Word Number:  1 / Total words in this list:  0"));
    EXPECT_EQ(Gui::control<QLabel>(m_window, "Label1")->text(), QStringLiteral("The Meaning of This Word is:"));
    EXPECT_TRUE(Gui::control<QLabel>(m_window, "Label2")->text().startsWith(
        QStringLiteral("Directions: Type in a word and definition above, then click the \"Add Word\" button")));
    EXPECT_TRUE(meaning()->isVisible());
    EXPECT_TRUE(meaning()->text().isEmpty());

    QStringList toolbar;
    // Looks up each toolbar action by its caption and collects its tooltip.
    for (const char* caption :
         {"Add Word", "Delete Word", "Edit Word", "Foreign", "Rename List", "Save and Quit", "Quit"})
        toolbar += Gui::control<QAction>(m_window, caption)->toolTip();
    EXPECT_EQ(toolbar, (QStringList{"Add a word to the list", "Delete Selected word", "Edit selected word",
                                    "Insert Foreign Language Characters", "Rename this vocabulary list",
                                    "Save changes and quit", "Quit"}));
}

TEST_F(MakeNewListTest, AWordsOnlyListHidesTheMeaningAndFillsItWithTheMarker)
{
    open(QStringLiteral("Spelling"), true);
    EXPECT_FALSE(meaning()->isVisible());
    EXPECT_FALSE(Gui::control<QLabel>(m_window, "Label1")->isVisible());
    // In a words-only list the hidden meaning box holds the marker "-----", which then stands in
    // for every definition.
    EXPECT_EQ(meaning()->text(), QStringLiteral("-----"));
    word()->setText(QStringLiteral("cat"));
    Gui::click(m_window, "Add Word");
    EXPECT_EQ(shownWords(), QStringList{"cat"});
    // After a word is added the marker is put back, so the next word gets it too.
    EXPECT_EQ(meaning()->text(), QStringLiteral("-----")) << "ready for the next word";
}

// A refused pair stays in the boxes, the box at fault selected.
TEST_F(MakeNewListTest, AddingRefusesRepeatsAndTextTheFileCannotHold)
{
    const struct {
        const char* label;
        bool wordsOnly;
        QList<std::pair<const char*, const char*>> before;
        const char* word;
        const char* definition;
        QString message;        // empty: added
        const char* faultyBox;  // "TheWord" or "TheMeaning"
    } cases[] = {
        {"the same word in another case", false, {{"dog", "a pet that barks"}}, "DOG", "un perro", 
         "This word already exists on the list!", "TheWord"},
        {"the same definition in another case", false, {{"dog", "a pet that barks"}}, "hound", "A PET that barks",
         sameDefinitionAs("dog"), "TheMeaning"},
        {"an earlier pair's definition wins over a later pair's word", false,
         {{"cat", "a pet"}, {"mouse", "small"}}, "mouse", "a pet", sameDefinitionAs("cat"), "TheMeaning"},
        {"a word equal to an earlier definition", false, {{"dog", "perro"}}, "perro", "dog", {}, nullptr},
        {"words only: no definition test", true, {{"dog", "-----"}}, "cat", "-----", {}, nullptr},
        {"words only: the same word", true, {{"dog", "-----"}}, "Dog", "-----",
         "This word already exists on the list!", "TheWord"},
        {"a separator as the word", false, {}, "<New List>", "a line", 
         "\"<New List>\" cannot be a word, a definition or a list name: the program uses it to mark where a new "
         "list begins. Please type something else.",
         "TheWord"},
        {"a letter the file cannot hold", false, {}, "kot", "łapa",
         TextFile::unstorableCharacterMessage(QStringLiteral("ł")), "TheMeaning"},
    };
    // Each case opens a fresh window and adds the earlier pairs. In the "mouse"/"a pet" case, both
    // the word and the definition repeat an earlier pair, and the message names "cat": the
    // definition check is the one that fires.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        open(QStringLiteral("Farm"), c.wordsOnly);
        for (const auto& [w, d] : c.before)
            add(QString::fromUtf8(w), QString::fromUtf8(d));
        // No box may appear while the earlier pairs go in, so the single reply queued next can
        // only answer the refusal.
        ASSERT_TRUE(ScriptedDialogs::messages().isEmpty());
        if (!c.message.isEmpty())
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        add(QString::fromUtf8(c.word), QString::fromUtf8(c.definition));

        // A refused pair leaves only the earlier pairs; e.g. one earlier pair and a refusal give 1
        // word, with labels reading "2 / 1".
        const int count = c.before.size() + (c.message.isEmpty() ? 1 : 0);
        EXPECT_EQ(words()->count(), count);
        EXPECT_EQ(countLabels(), QStringLiteral("Word Number:  %1 / Total words in this list:  %2").arg(count + 1).arg(count));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
            EXPECT_EQ(words()->item(count - 1)->text(), QString::fromUtf8(c.word));
            EXPECT_TRUE(word()->text().isEmpty());
            // After an addition both boxes are ready for the next pair, with the marker back in a
            // words-only list.
            EXPECT_EQ(meaning()->text(), c.wordsOnly ? QStringLiteral("-----") : QString());
        } else {
            EXPECT_EQ(titledMessages(), QStringList{QStringLiteral("Tessivo: ") + c.message});
            EXPECT_EQ(word()->text(), QString::fromUtf8(c.word));
            EXPECT_EQ(meaning()->text(), QString::fromUtf8(c.definition));
            auto* faulty = Gui::control<QLineEdit>(m_window, c.faultyBox);
            // The whole text of the box at fault is left selected, so typing replaces it.
            EXPECT_EQ(faulty->selectedText(), faulty->text());
        }
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        // Unloaded so that the next case starts from a fresh window and an empty list.
        m_window->Unload();
    }
}

TEST_F(MakeNewListTest, EnterInEitherBoxAddsACompletePairOrAsksForTheMissingHalf)
{
    const struct {
        const char* box;
        const char* word;
        const char* definition;
        QString message;   // empty: none
        bool added;
        const char* focus; // the box with the focus afterwards
    } cases[] = {
        {"TheWord", "", "a pet", "You need to type a word!", false, "TheWord"},
        {"TheWord", "dog", "", {}, false, "TheMeaning"},
        {"TheWord", "dog", "a pet", {}, true, "TheWord"},
        {"TheMeaning", "", "a pet", "You need to type a word!", false, "TheWord"},
        {"TheMeaning", "dog", "", "You need to type a definition!", false, "TheMeaning"},
        {"TheMeaning", "dog", "a pet", {}, true, "TheWord"},
        // Whitespace of any kind is as good as nothing: the list choice would drop the pair.
        {"TheWord", "\t", "a pet", "You need to type a word!", false, "TheWord"},
        {"TheWord", "dog", " \t", {}, false, "TheMeaning"},
        {"TheMeaning", "\u00a0", "a pet", "You need to type a word!", false, "TheWord"},
        {"TheMeaning", "dog", "\u3000", "You need to type a definition!", false, "TheMeaning"},
    };
    open();
    // QApplication::focusWidget reports a widget only while its window is active, so the focus
    // checks wait for the window to become active.
    ASSERT_TRUE(Gui::waitFor([&] { return m_window->isActiveWindow(); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.word + "/" + c.definition);
        words()->clear();
        type(QString::fromUtf8(c.word), QString::fromUtf8(c.definition));
        auto* box = Gui::control<QLineEdit>(m_window, c.box);
        box->setFocus();
        if (!c.message.isEmpty())
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        // Return in the word box with no definition only moves the focus to the meaning box; in
        // the meaning box it asks for the missing half instead.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(ScriptedDialogs::messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(words()->count(), c.added ? 1 : 0);
        EXPECT_EQ(QApplication::focusWidget(), Gui::control<QLineEdit>(m_window, c.focus));
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        // Start every case with an empty list again.
        if (c.added) {
            // The added pair is deleted through the window's own command, which asks first; the
            // Yes reply answers that question.
            select(0);
            ScriptedDialogs::answerMessage(MsgAnswer::Yes);
            Gui::click(m_window, "Delete Word");
            ScriptedDialogs::reset();
        }
    }
}

TEST_F(MakeNewListTest, ToolbarCommandsThatNeedWhatIsNotThereSayHey)
{
    // "Add Word" gives this same message when either box is empty or holds only whitespace such as
    // a tab or a non-breaking space.
    const QString typeBoth = QStringLiteral("To add a word, you must title type a word and definition in the spaces "
                                            "below.");
    const struct { const char* command; const char* word; const char* meaning; QString message; } cases[] = {
        {"Add Word", "dog", "", typeBoth},
        {"Add Word", "", "", typeBoth},
        {"Add Word", "\t", "vaca", typeBoth},
        {"Add Word", "cow", "\u00a0 ", typeBoth},
        {"Delete Word", "", "", "You must title choose a word to delete from the list below."},
        {"Edit Word", "", "", "You need to choose a word to edit from the list below."},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.word + "/" + c.meaning);
        type(QString::fromUtf8(c.word), QString::fromUtf8(c.meaning));
        // Exactly one OK per case; the reset after it checks that the box was shown.
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(m_window, c.command);
        EXPECT_EQ(titledMessages(), QStringList{Hey + QStringLiteral(": ") + c.message});
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
    }
}

TEST_F(MakeNewListTest, DeleteWordAsksWithoutAQuestionMark)
{
    open();
    add(QStringLiteral("dog"), QStringLiteral("perro"));
    add(QStringLiteral("cat"), QStringLiteral("gato"));
    select(0);
    // Answering No keeps the word but still records it as the current word.
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(m_window, "Delete Word");
    EXPECT_EQ(titledMessages(), QStringList{"Confirm Delete: Are you sure you want to delete the word dog"});
    // The question offers only Yes and No.
    EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::YesNo);
    EXPECT_EQ(shared().CurrentWord, QStringLiteral("dog"));
    EXPECT_EQ(shownWords(), (QStringList{"dog", "cat"}));

    select(0);
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::click(m_window, "Delete Word");
    EXPECT_EQ(shownWords(), QStringList{"cat"});
    // One of two words is left, so the next word would be number 2.
    EXPECT_EQ(countLabels(), QStringLiteral("Word Number:  2 / Total words in this list:  1"));
}

TEST_F(MakeNewListTest, AfterDeleteOrEditWordNoWordIsSelected)
{
    // The second field is what the command says when it runs again with nothing selected.
    const struct {
        const char* command;
        QList<MsgAnswer> answers;
        QString second; // what the same command says next
    } cases[] = {
        {"Delete Word", {MsgAnswer::Yes}, "You must title choose a word to delete from the list below."},
        {"Edit Word", {}, "You need to choose a word to edit from the list below."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        open();
        add(QStringLiteral("dog"), QStringLiteral("perro"));
        add(QStringLiteral("cat"), QStringLiteral("gato"));
        add(QStringLiteral("hen"), QStringLiteral("gallina"));
        // "cat" is in the middle row, so "hen" moves up into its row once it leaves the list.
        Gui::clickEntry(words(), QStringLiteral("cat"));
        for (const MsgAnswer answer : c.answers)
            ScriptedDialogs::answerMessage(answer);
        Gui::click(m_window, c.command);
        EXPECT_EQ(shownWords(), (QStringList{"dog", "hen"}));
        EXPECT_TRUE(Gui::selectedEntries(words()).isEmpty());

        // Clears the queued replies and the shown boxes, so that the next check sees only the
        // second click's message.
        ScriptedDialogs::reset();
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(m_window, c.command);
        EXPECT_EQ(titledMessages(), QStringList{Hey + QStringLiteral(": ") + c.second});
        EXPECT_EQ(shownWords(), (QStringList{"dog", "hen"}));
        m_window->Unload();
        ScriptedDialogs::reset();
    }
}

TEST_F(MakeNewListTest, EditingAWordPutsItBackInTheBoxesAndOutOfTheList)
{
    open();
    add(QStringLiteral("dog"), QStringLiteral("perro"));
    add(QStringLiteral("cat"), QStringLiteral("gato"));
    // Half-typed text in the boxes is replaced by the pair taken from the list.
    type(QStringLiteral("half"), QStringLiteral("typed"));
    select(1);
    Gui::click(m_window, "Edit Word");
    EXPECT_EQ(word()->text(), QStringLiteral("cat")) << "whatever the boxes held";
    EXPECT_EQ(meaning()->text(), QStringLiteral("gato"));
    EXPECT_EQ(shownWords(), QStringList{"dog"});
    // One word is left, so the labels read "2 / 1".
    EXPECT_EQ(countLabels(), QStringLiteral("Word Number:  2 / Total words in this list:  1"));

    // A double-click does the same.
    Gui::doubleClickEntry(words(), QStringLiteral("dog"));
    EXPECT_EQ(word()->text(), QStringLiteral("dog"));
    EXPECT_TRUE(shownWords().isEmpty());

    // Quitting before it is added again drops it.
    word()->clear();
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(m_window, "Quit");
    EXPECT_EQ(stored(), crlf({"Pets", "dog", "perro"}));
}

// A meaning longer than its box comes back showing its beginning, as a Windows text box shows new text.
TEST_F(MakeNewListTest, AnEditedWordsLongMeaningShowsFromItsStart)
{
    open();
    const QString description = QStringLiteral("a nocturnal bird of prey with large forward-facing eyes, a hooked beak, "
                                         "sharp talons and soft feathers that let it fly almost without a sound");
    add(QStringLiteral("owl"), description);
    select(0);
    Gui::click(m_window, "Edit Word");
    ASSERT_EQ(meaning()->text(), description);
    // The text must be wider than the box, or a cursor at 0 would show nothing about which part is
    // visible.
    ASSERT_GT(meaning()->fontMetrics().horizontalAdvance(description), meaning()->width());
    EXPECT_EQ(meaning()->cursorPosition(), 0);
}

TEST_F(MakeNewListTest, RenameAsksUntilItEnds)
{
    // A foreign list whose stored name, without its "[F]" prefix, is "Colours".
    put(Lines{"Pets", "dog", "perro", "<New List>", "[F]Colours", "red", "rouge"});
    const QString notChanged = QStringLiteral("Tessivo: You did not change the list name.");
    const QString taken = QStringLiteral("Tessivo: The list name you typed already exists. This list was not renamed.");
    const QString renamed = QStringLiteral("Tessivo: List name changed successfully.");
    // A typed(std::nullopt) reply stands for Cancel in the input box; each typed reply is followed
    // by an OK for the message that comes after it.
    const auto typed = &ScriptedDialogs::typed;
    const auto ok = ScriptedDialogs::button(MsgAnswer::OK);
    const struct {
        const char* label;
        QList<ScriptedDialogs::Reply> replies;
        QStringList messages;
        QStringList offered;
        const char* name;
    } cases[] = {
        {"Cancel", {typed(std::nullopt), ok}, {notChanged}, {"Farm"}, "Farm"},
        {"nothing", {typed("   "), ok}, {notChanged}, {"Farm"}, "Farm"},
        {"a tab and a non-breaking space", {typed("\t\u00a0"), ok}, {notChanged}, {"Farm"}, "Farm"},
        {"a taken name between tabs, then a free one", {typed("\tcolours\t"), ok, typed("\tBarn\u00a0"), ok},
         {taken, renamed}, {"Farm", "Farm"}, "Barn"},
        {"the same name", {typed(" Farm "), ok}, {notChanged}, {"Farm"}, "Farm"},
        {"a taken name, then a free one", {typed("colours"), ok, typed("  Farm animals  "), ok}, {taken, renamed},
         {"Farm", "Farm"}, "Farm animals"},
        {"a prefix, offered again for mending", {typed("[S]Farm"), ok, typed("Farm 2"), ok},
         {"Tessivo: A list name cannot begin with a letter in square brackets, such as \"[F]\": the program would "
          "take it for the mark of a foreign language list. Please choose another name.",
          renamed},
         {"Farm", "[S]Farm"}, "Farm 2"},
    };
    // Typed names are trimmed of any whitespace, tabs and non-breaking spaces included, and
    // compared with the existing names without regard to case or a foreign prefix, so
    // "\tcolours\t" is taken by "[F]Colours". After a taken name the box asks again and offers the
    // current name; after a prefixed name it offers the refused text again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        open();
        ScriptedDialogs::answer(c.replies);
        Gui::click(m_window, "Rename List");
        EXPECT_EQ(titledMessages(), c.messages);
        QStringList offered;
        for (const auto& s : ScriptedDialogs::shown())
            if (s.kind == ScriptedDialogs::Shown::Kind::Input) {
                offered += s.defaultText;
                // Every input box has the same title and prompt.
                EXPECT_EQ(s.title, QStringLiteral("Change Vocabulary List Name"));
                EXPECT_EQ(s.text, QStringLiteral("What would you like to name this list?"));
            }
        EXPECT_EQ(offered, c.offered);
        // The window title ends as the final name, trimmed, e.g. "  Farm animals  " becomes "Farm
        // animals".
        EXPECT_EQ(m_window->windowTitle(), QString::fromLatin1(c.name));
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        m_window->Unload();
    }
}

TEST_F(MakeNewListTest, ASecondRenameOffersTheFirstOnesName)
{
    open();
    ScriptedDialogs::answerInput(QStringLiteral("Barn"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(m_window, "Rename List");
    ScriptedDialogs::answerInput(std::nullopt);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(m_window, "Rename List");
    // Cancelling the second rename ends with the "not changed" message.
    EXPECT_EQ(ScriptedDialogs::shown().last().kind, ScriptedDialogs::Shown::Kind::Message);
    // Shown entries run input, message, input, so the entry at 2 is the second input box, which
    // offers "Barn".
    EXPECT_EQ(ScriptedDialogs::shown().at(2).defaultText, QStringLiteral("Barn"));
}

// What the list file holds after "Save and Quit", byte for byte.
TEST_F(MakeNewListTest, SaveAndQuitPutsTheListAtTheEndOfTheFile)
{
    const struct {
        const char* label;
        Lines before;
        const char* name;
        bool wordsOnly;
        const char* code;
        const char* rename; // nullptr: none
        Lines after;
    } cases[] = {
        {"into an empty store, foreign", {"No Lists"}, "Pets", false, "S", nullptr, {"[S]Pets", "dog", "perro"}},
        {"into an empty file", {}, "Pets", false, "", nullptr, {"Pets", "dog", "perro"}},
        {"after the lists", {"Farm", "cow", "vaca"}, "  Pets ", false, "", nullptr,
         {"Farm", "cow", "vaca", "<New List>", "  Pets ", "dog", "perro"}},
        {"words only", {"Farm", "cow", "vaca"}, "Pets", true, "", nullptr,
         {"Farm", "cow", "vaca", "<New List>", "Pets", "dog", "-----"}},
        {"renamed first, trimmed", {"No Lists"}, "Pets", false, "F", "  My pets  ", {"[F]My pets", "dog", "perro"}},
    };
    // "No Lists" marks a file without lists and is replaced rather than followed by a separator. A
    // code such as "S" or "F" prefixes the name in brackets. The name is saved with its spaces
    // unless a rename trimmed it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.before);
        open(QString::fromLatin1(c.name), c.wordsOnly, QString::fromLatin1(c.code));
        if (c.rename) {
            ScriptedDialogs::answerInput(QString::fromLatin1(c.rename));
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
            Gui::click(m_window, "Rename List");
        }
        // The pair still in the boxes is added first.
        type(QStringLiteral("dog"), c.wordsOnly ? QStringLiteral("-----") : QStringLiteral("perro"));
        // The Yes answers the ConfirmSave question.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        const int before = managersShown();
        Gui::click(m_window, "Save and Quit");
        // endsWith is used because a rename in the case shows its own message first.
        EXPECT_TRUE(titledMessages().endsWith(ConfirmSave));
        EXPECT_EQ(stored(), crlf(c.after));
        EXPECT_TRUE(closed());
        // A successful save and quit shows the management screen once.
        EXPECT_EQ(managersShown(), before + 1);
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
    }
}

TEST_F(MakeNewListTest, SaveAndQuitAsksFirstAndRefusesABlankList)
{
    open();
    // With no words there is no question: the blank-list refusal comes at once, and the window
    // stays open.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(m_window, "Save and Quit");
    EXPECT_EQ(titledMessages(), QStringList{"Tessivo: " + BlankList});
    ASSERT_FALSE(closed());

    add(QStringLiteral("dog"), QStringLiteral("a pet"));
    // A pair in the boxes that is refused: the question follows all the same.
    type(QStringLiteral("Dog"), QStringLiteral("another"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(m_window, "Save and Quit");
    // The first message is the earlier blank-list refusal. The refused "Dog" then shows its
    // message, and the question still follows; No keeps the window open and the file unchanged.
    EXPECT_EQ(titledMessages().mid(1),
              (QStringList{"Tessivo: This word already exists on the list!", ConfirmSave}));
    EXPECT_FALSE(closed());
    EXPECT_EQ(stored(), crlf({"Pets", "dog", "perro"}));
    EXPECT_EQ(managersShown(), 0);
}

TEST_F(MakeNewListTest, QuitAsksWhetherToSave)
{
    const struct {
        const char* label;
        bool withWord;
        MsgAnswer answer;
        QStringList messages;
        bool closes;
        Lines stored;
    } cases[] = {
        {"No drops the list", true, MsgAnswer::No, {SaveBeforeLeaving}, true, {"Pets", "dog", "perro"}},
        {"Yes saves it", true, MsgAnswer::Yes, {SaveBeforeLeaving}, true,
         {"Pets", "dog", "perro", "<New List>", "Farm", "cow", "vaca"}},
        {"Yes without a word stays", false, MsgAnswer::Yes, {SaveBeforeLeaving, "Tessivo: " + BlankList}, false,
         {"Pets", "dog", "perro"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(Lines{"Pets", "dog", "perro"});
        open();
        if (c.withWord)
            type(QStringLiteral("cow"), QStringLiteral("vaca")); // added before the question
        ScriptedDialogs::answerMessage(c.answer);
        if (!c.closes)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        const int before = managersShown();
        Gui::click(m_window, "Quit");
        // Quit beeps once before it asks.
        EXPECT_EQ(ScriptedDialogs::beeps(), 1);
        EXPECT_EQ(titledMessages(), c.messages);
        EXPECT_EQ(closed(), c.closes);
        EXPECT_EQ(managersShown(), before + (c.closes ? 1 : 0));
        EXPECT_EQ(stored(), crlf(c.stored));
        // Quit never ends the program, whatever the answer.
        EXPECT_FALSE(Program::hasEnded());
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        if (m_window)
            m_window->Unload();
    }
}

// The close box asks as Quit does; No ends the program, for no other window is open.
TEST_F(MakeNewListTest, TheCloseBoxAsksWhetherToSave)
{
    const struct {
        const char* label;
        bool withWord;
        MsgAnswer answer;
        bool closes, ends, managerShown;
        Lines stored;
    } cases[] = {
        {"No", true, MsgAnswer::No, true, true, false, {"Pets", "dog", "perro"}},
        {"Yes", true, MsgAnswer::Yes, true, false, true, {"Pets", "dog", "perro", "<New List>", "Farm", "cow", "vaca"}},
        {"Yes without a word", false, MsgAnswer::Yes, false, false, false, {"Pets", "dog", "perro"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, because a No through the close box ends the program.
        Program::resetEnded();
        put(Lines{"Pets", "dog", "perro"});
        open();
        if (c.withWord)
            add(QStringLiteral("cow"), QStringLiteral("vaca"));
        ScriptedDialogs::answerMessage(c.answer);
        if (!c.closes)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        const int before = managersShown();
        // close() returns whether the window let itself be closed; a Yes on a blank list refuses.
        EXPECT_EQ(m_window->close(), c.closes);
        EXPECT_EQ(titledMessages().first(), SaveBeforeLeaving);
        EXPECT_EQ(closed(), c.closes);
        EXPECT_EQ(Program::hasEnded(), c.ends);
        EXPECT_EQ(managersShown(), before + (c.managerShown ? 1 : 0));
        EXPECT_EQ(stored(), crlf(c.stored));
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
        if (m_window)
            m_window->Unload();
    }
}

// The list stays in the window for another try.
TEST_F(MakeNewListTest, AFailedSaveIsReportedAndTheWindowKeepsItsWords)
{
    open();
    add(QStringLiteral("cow"), QStringLiteral("vaca"));
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    {
        // While full is in scope the list file cannot be written, so this save fails; the block
        // ends before the retry.
        const FileSizeLimit full(8);
        Gui::click(m_window, "Save and Quit");
    }
    EXPECT_EQ(titledMessages(),
              (QStringList{ConfirmSave, "Tessivo: The vocabulary list file " + QDir::toNativeSeparators(listPath())
                                            + " cannot be written, so it was not changed."}));
    EXPECT_EQ(stored(), crlf({"Pets", "dog", "perro"}));
    ASSERT_FALSE(closed());
    // After the failure the window still holds its word, ready for the retry.
    EXPECT_EQ(shownWords(), QStringList{"cow"});
    EXPECT_EQ(managersShown(), 0);

    // Once the disk has room again the same list is saved.
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::click(m_window, "Save and Quit");
    EXPECT_EQ(stored(), crlf({"Pets", "dog", "perro", "<New List>", "Farm", "cow", "vaca"}));
    EXPECT_TRUE(closed());
}

TEST_F(MakeNewListTest, ForeignOpensThePaletteForThisWindowsBoxes)
{
    open();
    word()->setText(QStringLiteral("caf"));
    bool modalOverThis = false;
    Gui::answerModal<FLForm>([&](FLForm* palette) {
        // The palette must be modal and parented to this window.
        modalOverThis = palette->isModal() && palette->parentWidget() == m_window;
        QTest::mouseClick(Gui::control<QLabel>(palette, "Label1(42)"), Qt::LeftButton); // é, 233
        Gui::click(palette, "FLButton(0)");
    });
    Gui::click(m_window, "Foreign");
    EXPECT_EQ(shared().FLCaller, QStringLiteral("create"));
    EXPECT_TRUE(modalOverThis);
    // The chosen character lands at the end of the word box's text, turning "caf" into "café".
    EXPECT_EQ(word()->text(), QString::fromUtf8("café"));
}

} // namespace

// The second press of the double click must not select the word that moved up into the edited
// word's row, or "Edit Word" would take that one too and "Delete Word" would ask about it.
TEST_F(MakeNewListTest, ADoubleClickedWordLeavesNoWordSelected)
{
    open();
    for (const char* w : {"one", "two", "three", "four"})
        add(QString::fromUtf8(w), QStringLiteral("meaning of ") + QString::fromUtf8(w));
    // Double-clicking takes "three" back into the boxes, and "four" moves up into its row.
    Gui::doubleClickEntry(words(), QStringLiteral("three"));
    EXPECT_EQ(word()->text(), QStringLiteral("three"));
    EXPECT_EQ(shownWords(), (QStringList{"one", "two", "four"}));
    EXPECT_TRUE(Gui::selectedEntries(words()).isEmpty());

    // Two OK replies, one for each "Hey!" message that the two commands show with no word
    // selected.
    ScriptedDialogs::answer({ScriptedDialogs::button(MsgAnswer::OK), ScriptedDialogs::button(MsgAnswer::OK)});
    Gui::click(m_window, "Edit Word");
    Gui::click(m_window, "Delete Word");
    EXPECT_EQ(titledMessages(),
              (QStringList{Hey + QStringLiteral(": You need to choose a word to edit from the list below."),
                           Hey + QStringLiteral(": You must title choose a word to delete from the list below.")}));
    // Neither command changed the boxes, which still hold the double-clicked pair.
    EXPECT_EQ(word()->text(), QStringLiteral("three"));
    EXPECT_EQ(meaning()->text(), QStringLiteral("meaning of three"));
}
