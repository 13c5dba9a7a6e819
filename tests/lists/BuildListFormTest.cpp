/*
 * Drives the BuildListForm dialog through its controls. TheLists shows the stored list names,
 * List2 the words of the chosen list and List3 the new list being built; Command3 adds the picked
 * words, Command4 deletes one, Command2 saves and Command1 cancels. The fixture writes a list file
 * with put and opens the dialog. It queues replies for the message boxes in the order they come
 * up, then compares the file with stored() and the messages with ScriptedDialogs. A failed save or
 * a refusal leaves both the file and the dialog as they were.
 */
#include "lists/BuildListForm.h"

#include "ListToolFixture.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// This line separates one list from the next in the stored file; each list is its name followed by
// word and definition lines in pairs.
const char* const Sep = "<New List>";
// Messages are compared whole, so the wording here must match the dialog exactly.
const QString AlreadyAdded = QStringLiteral(
    "One or more of the words you are trying to add to this new list has already been added. They will not be added "
    "again.");
const QString ForeignQuestion = QStringLiteral(
    "If you merge words from a foreign language list, the new resulting word list will not be seen by the program as "
    "a foreign language list (It will be treated like a normal list.) Do you wish to continue?");
const QString SureToCreate = QStringLiteral("Are you sure you would like to create this new vocabulary list?");

class BuildListFormTest : public ListToolTest
{
protected:
    BuildListForm* dialog = nullptr;

    // The new list's name is set in the shared state before the dialog opens, and a save stores it
    // unchanged.
    void openDialog(const QString& newName = QStringLiteral("Built"))
    {
        shared().NewListName = newName;
        dialog = open<BuildListForm>();
    }
    QListWidget* lists() const { return box(dialog, "TheLists"); }
    QListWidget* words() const { return box(dialog, "List2"); }
    QListWidget* newList() const { return box(dialog, "List3"); }
    QString label(QAnyStringView name) const { return Gui::control<QLabel>(dialog, name)->text(); }
    bool enabled(QAnyStringView name) const { return Gui::control<QPushButton>(dialog, name)->isEnabled(); }
    // The dialog counts as closed once no BuildListForm window can be found.
    bool closed() const { return Form::find<BuildListForm>() == nullptr; }

    // Chooses the list and adds the words named, with a click on each and "Add to List >>>";
    // `alreadyAdded` messages are answered.
    void add(const QString& list, const QStringList& picked, int alreadyAdded = 0)
    {
        // A name starting with "[" marks a foreign list; choosing one asks the foreign question
        // first, so a Yes is queued.
        if (list.startsWith(u'['))
            ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        Gui::clickEntry(lists(), list);
        for (const QString& word : picked)
            Gui::clickEntry(words(), word);
        // Replies are queued before the click because the message boxes come up during it, one for
        // each word already in the new list.
        for (int i = 0; i < alreadyAdded; ++i)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        // Command3 is "Add to List >>>".
        Gui::click(dialog, "Command3");
    }

    void save()
    {
        // A Yes is queued for the "are you sure" question that the click on Command2, "Save",
        // raises.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        Gui::click(dialog, "Command2");
    }
};

TEST_F(BuildListFormTest, StartsWithTheNamesAsStoredAndNoWords)
{
    // The names keep their prefix as stored and are shown in an order other than the file's.
    put({"zoo", "z", "1", Sep, "[F]Chat", "cat", "chat", Sep, "Apple", "a", "2"});
    openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Build List from Existing Words");
    EXPECT_EQ(Gui::entries(lists()), QStringList({"[F]Chat", "Apple", "zoo"}));
    EXPECT_EQ(Gui::entries(words()), QStringList({"<<Choose a List"}));
    EXPECT_TRUE(newList()->count() == 0);
    EXPECT_EQ(label("Label3"), "Words:");
    EXPECT_EQ(label("Label4"), "New Word List:");
    EXPECT_FALSE(enabled("Command3"));
    EXPECT_FALSE(enabled("Command4"));
    EXPECT_TRUE(label("Label1").startsWith("Directions: Choose a list from the first column, highlight the words you "
                                           "want in the second column, then click the \"Add to List\" button"));

    // Clicking the placeholder picks no word, so Command3 stays off.
    Gui::clickEntry(words(), "<<Choose a List");
    EXPECT_FALSE(enabled("Command3"));
}

TEST_F(BuildListFormTest, SaveAppendsTheWordsInTheOrderAdded)
{
    put({"Pets", "dog", "perro", "cat", "gato", Sep, "[F]Chat", "owl", "hibou", "CAT", "chat", Sep, "Farm", "cow",
         "vaca", "dog", "chien"});
    // The blanks around the name are kept in the saved file.
    openDialog("  My pets ");
    add("Pets", {"cat", "dog"});
    EXPECT_EQ(label("Label3"), "Words (2)");
    EXPECT_EQ(Gui::entries(newList()), QStringList({"dog", "cat"})) << "in the list's order, whatever the clicks";
    EXPECT_EQ(label("Label4"), "New Word List (2):");
    EXPECT_TRUE(Gui::selectedEntries(words()).isEmpty());

    // A word already there in another case is left out, with one message for each.
    add("[F]Chat", {"owl", "CAT"}, 1);
    // "dog" from Farm matches a word already added from Pets, so it too is refused with a message.
    add("Farm", {"cow", "dog"}, 1);
    EXPECT_EQ(ScriptedDialogs::messages().filter(AlreadyAdded).size(), 2);
    EXPECT_EQ(Gui::entries(newList()), QStringList({"dog", "cat", "owl", "cow"}));
    EXPECT_EQ(label("Label4"), "New Word List (4):");
    // Choosing a list also loads it into the shared state, so after Farm the current list is Farm
    // with its two words.
    EXPECT_EQ(shared().CurrentListName, "Farm");
    EXPECT_EQ(shared().WordCount, 2);
    EXPECT_EQ(shared().Words[1], "cow");

    // Saving appends a separator and the new list after the existing lists; each word keeps the
    // definition from the list it came from, including the foreign list's owl.
    save();
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, SureToCreate);
    EXPECT_EQ(stored(), crlf({"Pets", "dog", "perro", "cat", "gato", Sep, "[F]Chat", "owl", "hibou", "CAT", "chat", Sep,
                              "Farm", "cow", "vaca", "dog", "chien", Sep, "  My pets ", "dog", "perro", "cat", "gato",
                              "owl", "hibou", "cow", "vaca"}));
    // The test waits for the close, since the dialog may go away after the click returns.
    EXPECT_TRUE(Gui::waitFor([this] { return closed(); }));
}

TEST_F(BuildListFormTest, DeleteWordTakesOutTheSelectedWord)
{
    put({"Pets", "dog", "perro", "cat", "gato", "owl", "buho"});
    openDialog();
    add("Pets", {"dog", "cat", "owl"});
    EXPECT_FALSE(enabled("Command4")) << "off until a word of the new list is clicked";

    // Clicking a word of the new list enables Command4, "Delete Word".
    Gui::clickEntry(newList(), "cat");
    EXPECT_TRUE(enabled("Command4"));
    Gui::click(dialog, "Command4");
    EXPECT_EQ(Gui::entries(newList()), QStringList({"dog", "owl"}));
    EXPECT_EQ(label("Label4"), "New Word List (2):");

    // Nothing is selected after a deletion: a second click asks for a word.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command4");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"Choose a word you would like to delete from the new list "
                                                        "before clicking this button."}));
    EXPECT_EQ(Gui::entries(newList()), QStringList({"dog", "owl"}));

    save();
    // The deleted word is left out of the saved list.
    EXPECT_EQ(stored(), crlf({"Pets", "dog", "perro", "cat", "gato", "owl", "buho", Sep, "Built", "dog", "perro", "owl",
                              "buho"}));
}

TEST_F(BuildListFormTest, RefusalsKeepTheDialogAndItsNewList)
{
    const Lines file = {"Pets", "dog", "perro", Sep, "[F]Chat", "cat", "chat"};
    put(file);
    openDialog();
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command2"); // "Save" with no word
    // No to the foreign question leaves no list chosen and the word column empty.
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::clickEntry(lists(), "[F]Chat");
    EXPECT_TRUE(Gui::selectedEntries(lists()).isEmpty());
    EXPECT_EQ(words()->count(), 0);
    EXPECT_EQ(label("Label3"), "Words");

    Gui::clickEntry(lists(), "Pets");
    Gui::click(dialog, "Command3"); // the button is off until a word is clicked
    EXPECT_FALSE(enabled("Command3"));
    Gui::clickEntry(words(), "dog");
    // Once a word has been clicked, Command3 stays on even after the word is deselected; the click
    // then gives the highlight message.
    Gui::clickEntry(words(), "dog"); // deselected again
    EXPECT_TRUE(enabled("Command3"));
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command3");
    // After the refused add, the word is picked and added properly.
    add("Pets", {"dog"});

    // No to "are you sure" keeps both the dialog and the file unchanged.
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(dialog, "Command2");
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"Unable to save a blank word list. Please add one or more words to continue...)",
                           ForeignQuestion, "You need to highlight some words in the middle column first!",
                           SureToCreate}));
    EXPECT_EQ(stored(), crlf(file));

    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    {
        // FileSizeLimit caps the file's size for as long as the block lasts; four bytes past its
        // present size is too little for the new list, so the write fails.
        const FileSizeLimit full(crlf(file).size() + 4);
        Gui::click(dialog, "Command2");
    }
    // Six messages in all: the four above, the question asked again, and the write failure.
    ASSERT_EQ(ScriptedDialogs::messages().size(), 6);
    EXPECT_EQ(ScriptedDialogs::messages().last(), ListFile::failureMessage(ListFile::Status::WriteFailed, listPath()));
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_EQ(Gui::entries(newList()), QStringList({"dog"}));
    // After the failed write the dialog stays open and keeps its new list.
    EXPECT_FALSE(closed());

    Gui::click(dialog, "Command1"); // "Cancel"
    EXPECT_TRUE(Gui::waitFor([this] { return closed(); }));
    EXPECT_EQ(stored(), crlf(file));
}

// A pair with a blank side is left out of the file, as the list choice leaves it out, so words
// whose definitions are blank do not make a list.
TEST_F(BuildListFormTest, WordsWithBlankDefinitionsAloneAreABlankList)
{
    // A tab and "\xa0" count as blank definitions like the empty string, so cow, pig and goat
    // alone are refused.
    const Lines file = {"Farm", "cow", "", "pig", "\t", "goat", "\xa0", "hen", "gallina"};
    const struct {
        QStringList picked;
        Lines after; // empty: refused, the file as it was
    } cases[] = {
        {{"cow"}, {}},
        {{"cow", "pig", "goat"}, {}},
        {{"cow", "hen"}, {"Farm", "cow", "", "pig", "\t", "goat", "\xa0", "hen", "gallina", Sep, "Built", "hen",
                          "gallina"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked.join(u' ').toStdString());
        put(file);
        openDialog();
        add("Farm", c.picked);
        // Words with blank definitions still appear in the new list; only the save leaves them
        // out.
        ASSERT_EQ(Gui::entries(newList()), c.picked);
        if (c.after.empty()) {
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
            Gui::click(dialog, "Command2");
            EXPECT_EQ(ScriptedDialogs::messages(),
                      QStringList{"Unable to save a blank word list. Please add one or more words to continue...)"});
            EXPECT_EQ(stored(), crlf(file));
            EXPECT_FALSE(closed());
            // The refused dialog is unloaded so the next case opens a fresh one.
            dialog->Unload();
        } else {
            save();
            EXPECT_TRUE(Gui::waitFor([this] { return closed(); }));
            EXPECT_EQ(stored(), crlf(c.after));
        }
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
    }
}

TEST_F(BuildListFormTest, TheKeyboardChoosesAsTheMouseDoes)
{
    put({"Pets", "dog", "perro", "cat", "gato", Sep, "[F]Chat", "cat", "chat", Sep, "Apple", "a", "2"});
    // Lists sort here as "[F]Chat", "Apple", "Pets": Home lands on the foreign list and asks once,
    // Down moves on to "Apple", and P jumps to "Pets".
    const struct {
        const char* label;
        QList<Qt::Key> keys;
        QList<MsgAnswer> answers;
        QStringList words;
        const char* wordsLabel;
        QStringList chosen;
    } cases[] = {
        {"Home, then Down onto a list", {Qt::Key_Home, Qt::Key_Down}, {MsgAnswer::Yes}, {"a"}, "Words (1)", {"Apple"}},
        {"a first letter", {Qt::Key_P}, {}, {"dog", "cat"}, "Words (2)", {"Pets"}},
        {"a foreign list, No", {Qt::Key_Home}, {MsgAnswer::No}, {}, "Words", {}},
        {"a foreign list, Yes", {Qt::Key_Home}, {MsgAnswer::Yes}, {"cat"}, "Words (1)", {"[F]Chat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        openDialog();
        for (const MsgAnswer answer : c.answers)
            ScriptedDialogs::answerMessage(answer);
        for (const Qt::Key key : c.keys)
            Gui::pressKey(lists(), key);
        // Each Yes or No reply matches exactly one foreign question, even when a key moves the
        // selection on afterwards.
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList(c.answers.size(), ForeignQuestion)) << "asked once";
        EXPECT_EQ(Gui::entries(words()), c.words);
        EXPECT_EQ(label("Label3"), c.wordsLabel);
        EXPECT_EQ(Gui::selectedEntries(lists()), c.chosen);
        // Each case closes its dialog and clears the queued replies before the next case starts.
        dialog->Unload();
        ScriptedDialogs::reset();
    }

    // Space picks a word and arrow keys a word of the new list, each enabling its button.
    openDialog();
    Gui::clickEntry(lists(), "Pets");
    Gui::pressKey(words(), Qt::Key_End);
    EXPECT_FALSE(enabled("Command3")) << "the focus moved, nothing was picked";
    Gui::pressKey(words(), Qt::Key_Space);
    EXPECT_TRUE(enabled("Command3"));
    Gui::click(dialog, "Command3");
    EXPECT_EQ(Gui::entries(newList()), QStringList({"cat"}));
    // Home on the new list selects its first word, which enables Command4 just as a click does.
    Gui::pressKey(newList(), Qt::Key_Home);
    EXPECT_TRUE(enabled("Command4"));
    Gui::click(dialog, "Command4");
    EXPECT_EQ(newList()->count(), 0);
}

TEST_F(BuildListFormTest, AListOfMoreThan1000WordsShowsItsFirst1000)
{
    QStringList lines{"Big"};
    // 1001 word and definition pairs, one pair more than the limit.
    for (int i = 1; i <= 1001; ++i)
        lines << QStringLiteral("w%1").arg(i) << QStringLiteral("d%1").arg(i);
    writeLines("thelists.dat", lines);
    openDialog();
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    // Choosing the list warns once and keeps words 1 to 1000, so "w1001" is dropped.
    Gui::clickEntry(lists(), "Big");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"There are over 1000 words on this list. The current size limit "
                                                        "per list is 1000. Only the first 1000 will be used."}));
    EXPECT_EQ(words()->count(), 1000);
    EXPECT_EQ(words()->item(999)->text(), "w1000");
    EXPECT_EQ(label("Label3"), "Words (1000)");
    // The shared word count is capped at 1000 as well.
    EXPECT_EQ(shared().WordCount, 1000);
}

} // namespace
