/*
 * Tests the merge dialog by writing a vocabulary list file with the fixture's put, opening the
 * form and queueing answers for message and input boxes in ScriptedDialogs before the click that
 * shows them. The answers are used in the order they were queued: one click can use an input, an
 * OK, another input and so on. Each test then checks the list-box entries and selection, the texts
 * the dialog showed, the file read back through stored() against crlf() of the expected lines, and
 * fields of the shared state. A merged list is expected to be appended after the existing file,
 * which otherwise stays unchanged.
 */
#include "lists/MergeForm.h"

#include "ListToolFixture.h"
#include "lists/TypedText.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// The separator line that begins every list after the first, as each put call below shows.
const char* const Sep = "<New List>";
// These texts are compared exactly with what the dialog shows, so any change of wording in the
// dialog must be made here too.
const QString Taken = QStringLiteral("The list name you typed already exists. Please choose another name for your new list.");
const QString TooFew = QStringLiteral("You must select two or more lists to merge.");
const QString ForeignQuestion = QStringLiteral(
    "If you merge words from a foreign language list, the new resulting word list will not be seen by the program as "
    "a foreign language list (It will be treated like a normal list.) Do you wish to continue?");

// The success message with the typed name quoted inside it; merged("  Mix ") keeps the blanks of
// the name.
QString merged(const QString& name)
{
    return QStringLiteral("The selected lists have been merged into the new list \"%1\". The original lists are also "
                          "still intact.")
        .arg(name);
}

// Adds merge-dialog helpers to the list-tool fixture. Each helper looks up controls by object name
// on the open form.
class MergeFormTest : public ListToolTest
{
protected:
    // Set by openDialog and not cleared when the form closes, so closed() looks for a live form
    // instead of reading this pointer.
    MergeForm* dialog = nullptr;

    void openDialog() { dialog = open<MergeForm>(); }
    QListWidget* lists() const { return box(dialog, "TheLists"); }
    // Command1 is the OK button that starts the merge.
    bool okEnabled() const { return Gui::control<QPushButton>(dialog, "Command1")->isEnabled(); }
    bool closed() const { return Form::find<MergeForm>() == nullptr; }

    // Selects the entries with clicks, answering Yes to the question about each foreign one.
    void pick(const QStringList& entries)
    {
        // The answer has to be queued before the click, because the question about a foreign list
        // is shown during the click.
        for (const QString& entry : entries) {
            if (entry.startsWith(u'['))
                ScriptedDialogs::answerMessage(MsgAnswer::Yes);
            Gui::clickEntry(lists(), entry);
        }
    }
};

TEST_F(MergeFormTest, ListsEveryListWithItsCountUnderTheTotals)
{
    put({"Zoo", "cat", "gato", "dog", "perro", Sep, "[F]Chat", "cat", "chat", "owl", Sep, "apes", "ape", "mono"});
    openDialog();
    // Counts are pairs of lines after the name: Zoo has four lines, so 2 words; [F]Chat has three,
    // so 1.5; the title total is 2 + 1.5 + 1 = 4.5.
    EXPECT_EQ(Gui::entries(lists()), QStringList({"[F]Chat(1.5 words)", "apes(1 words)", "Zoo(2 words)"}));
    EXPECT_EQ(dialog->windowTitle(), "Merge lists:  4.5 words available in  3 word lists.");
    EXPECT_EQ(Gui::control<QLabel>(dialog, "Label1")->text(), "Select two or more lists to merge.");
    // OK starts disabled until some entry has been selected.
    EXPECT_FALSE(okEnabled());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 255, 128));
}

TEST_F(MergeFormTest, AnEmptyStoreListsNothing)
{
    // A file whose only line is "No Lists" stands for an empty store.
    put(Lines{"No Lists"});
    openDialog();
    EXPECT_EQ(lists()->count(), 0);
    EXPECT_EQ(dialog->windowTitle(), "Merge lists:  0 words available in  0 word lists.");
}

TEST_F(MergeFormTest, OkAppendsThePairsInListBoxOrderUnderTheNameAsTyped)
{
    // [F]Chat holds four lines, so it shows as 2 words, but its last pair has a blank definition
    // and is left out of every merge.
    const Lines before = {"Zoo", "cat", "gato", "dog", "perro", Sep, "[F]Chat", "cat", "chat", "owl", "", Sep,
                          "apes", "ape", "mono"};
    const struct {
        const char* label;
        QStringList picked;
        const char* typed;
        Lines added;
    } cases[] = {
        {"a shared word twice, the lists in list-box order, a blank-sided pair left out",
         {"Zoo(2 words)", "[F]Chat(2 words)"}, "Animals",
         {Sep, "Animals", "cat", "chat", "cat", "gato", "dog", "perro"}},
        {"no prefix from a foreign list; the name's blanks kept", {"apes(1 words)", "[F]Chat(2 words)"}, "  Mix ",
         {Sep, "  Mix ", "cat", "chat", "ape", "mono"}},
        {"every list", {"apes(1 words)", "Zoo(2 words)", "[F]Chat(2 words)"}, "All",
         {Sep, "All", "cat", "chat", "ape", "mono", "cat", "gato", "dog", "perro"}},
    };
    // Each case rewrites the file and opens a new dialog, so the cases do not share a selection or
    // a result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(before);
        openDialog();
        pick(c.picked);
        EXPECT_TRUE(okEnabled());
        // The input box takes the name, and the OK closes the success message.
        ScriptedDialogs::answerInput(QString::fromUtf8(c.typed));
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(dialog, "Command1");
        EXPECT_EQ(ScriptedDialogs::lastMessage()->text, merged(QString::fromUtf8(c.typed)));
        // Finds the name prompt among every box shown, so its text, its title and its empty
        // default can be checked.
        const auto input = std::find_if(ScriptedDialogs::shown().cbegin(), ScriptedDialogs::shown().cend(),
                                        [](const auto& shown) { return shown.kind == ScriptedDialogs::Shown::Kind::Input; });
        ASSERT_NE(input, ScriptedDialogs::shown().cend());
        EXPECT_EQ(input->text, "Enter a name for the new list:");
        EXPECT_EQ(input->title, "Tessivo");
        EXPECT_EQ(input->defaultText, "");
        // The expected file is the old file with the merged list appended after it.
        Lines after = before;
        after.insert(after.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(stored(), crlf(after));
        // NewListName receives the name exactly as typed, with its surrounding blanks.
        EXPECT_EQ(shared().NewListName, QString::fromUtf8(c.typed));
        // Polls until no MergeForm is left, because the form is not gone at the moment the click
        // returns.
        EXPECT_TRUE(Gui::waitFor([this] { return closed(); }));
        // Clears queued answers and the record of shown boxes before the next case.
        ScriptedDialogs::reset();
    }
}

TEST_F(MergeFormTest, AForeignListNeedsAYes)
{
    put({"A", "a", "1", Sep, "[F]Chat", "cat", "chat"});
    openDialog();
    // No keeps the foreign list out: the entry stays unselected, so OK stays disabled.
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::clickEntry(lists(), "[F]Chat(1 words)");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({ForeignQuestion}));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::YesNo);
    EXPECT_TRUE(Gui::selectedEntries(lists()).isEmpty());
    EXPECT_FALSE(okEnabled());

    Gui::clickEntry(lists(), "A(1 words)");
    EXPECT_TRUE(okEnabled());
    Gui::clickEntry(lists(), "A(1 words)"); // deselecting asks nothing and keeps OK on
    EXPECT_TRUE(Gui::selectedEntries(lists()).isEmpty());
    EXPECT_TRUE(okEnabled());
    // The foreign list was asked about once; clicking plain lists never asks.
    EXPECT_EQ(ScriptedDialogs::messages().size(), 1);
}

TEST_F(MergeFormTest, SpaceAsksAboutAForeignListAsAClickDoes)
{
    // A and B are plain lists, so only the [F]Chat entry can raise the question.
    const Lines before = {"A", "a", "1", Sep, "[F]Chat", "cat", "chat", Sep, "B", "b", "2"};
    const struct {
        const char* label;
        MsgAnswer answer;
        QStringList selected;
        Lines added;
    } cases[] = {
        {"No: the French words stay out", MsgAnswer::No, {"A(1 words)", "B(1 words)"},
         {Sep, "Mix", "a", "1", "b", "2"}},
        {"Yes: they go in", MsgAnswer::Yes, {"[F]Chat(1 words)", "A(1 words)", "B(1 words)"},
         {Sep, "Mix", "cat", "chat", "a", "1", "b", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(before);
        openDialog();
        // The focus on the first entry, "[F]Chat(1 words)"; Space toggles the focused entry.
        Gui::pressKey(lists(), Qt::Key_Home);
        ScriptedDialogs::answerMessage(c.answer);
        Gui::pressKey(lists(), Qt::Key_Space);
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList({ForeignQuestion}));
        // Moves down to A and then to B, selecting each with Space; neither one asks a question.
        for (int entry = 0; entry < 2; ++entry) {
            Gui::pressKey(lists(), Qt::Key_Down);
            Gui::pressKey(lists(), Qt::Key_Space);
        }
        EXPECT_EQ(ScriptedDialogs::messages().size(), 1) << "asked once";
        // With No, [F]Chat stays unselected, so only A and B are merged.
        EXPECT_EQ(Gui::selectedEntries(lists()), c.selected);
        EXPECT_TRUE(okEnabled());

        ScriptedDialogs::answerInput(QStringLiteral("Mix"));
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(dialog, "Command1");
        Lines after = before;
        after.insert(after.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(stored(), crlf(after));
        EXPECT_TRUE(Gui::waitFor([this] { return closed(); }));
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every answer was used";
    }
}

TEST_F(MergeFormTest, ADoubleClickTogglesAnEntryTwice)
{
    put({"A", "a", "1", Sep, "[F]Chat", "cat", "chat"});
    openDialog();
    // A double-click acts as two clicks, selecting and then deselecting the entry.
    Gui::doubleClickEntry(lists(), "A(1 words)");
    EXPECT_TRUE(Gui::selectedEntries(lists()).isEmpty());
    EXPECT_TRUE(okEnabled()) << "the first click selected it";

    // Asked on the first click only: the second deselects.
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::doubleClickEntry(lists(), "[F]Chat(1 words)");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({ForeignQuestion}));
    // The Yes selected the entry on the first click, and the second click deselected it.
    EXPECT_TRUE(Gui::selectedEntries(lists()).isEmpty());
}

TEST_F(MergeFormTest, RefusalsKeepTheDialogWithItsSelection)
{
    const Lines file = {"A", "a", "1", Sep, "B", "b", "2", Sep, "[F]Chat", "cat", "chat"};
    put(file);
    openDialog();
    pick({"A(1 words)"});
    // A single selected list is refused with TooFew. The dialog stays open.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, TooFew);

    // Deselected again: OK stays on, and says the same.
    Gui::clickEntry(lists(), "A(1 words)");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, TooFew);

    // Two lists are now selected, so the name question is reached.
    pick({"A(1 words)", "B(1 words)"});
    // Whitespace of any kind is no name: the list choice would skip the name line.
    for (const std::optional<QString>& none : {std::optional<QString>(), std::optional<QString>("   "),
                                              std::optional<QString>(""), std::optional<QString>("\t"),
                                              std::optional<QString>("\u00a0 \t")}) {
        // An empty optional stands for a cancelled input box; each whitespace-only name ends the
        // click the same way, with no message.
        ScriptedDialogs::answerInput(none);
        Gui::click(dialog, "Command1"); // ends silently
    }
    // Only the two TooFew messages from above have been shown.
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({TooFew, TooFew}));

    // Taken names, a foreign list's bare name among them, ask again.
    ScriptedDialogs::answerInput(" b ");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerInput("chat");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerInput(QString());
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({TooFew, TooFew, Taken, Taken}));
    // After the refusals the file, the selection and the open dialog are all unchanged.
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_EQ(Gui::selectedEntries(lists()), QStringList({"A(1 words)", "B(1 words)"}));
    EXPECT_FALSE(closed());

    Gui::click(dialog, "Command2"); // "Cancel"
    EXPECT_TRUE(Gui::waitFor([this] { return closed(); }));
    EXPECT_EQ(stored(), crlf(file));
}

// Pairs with a blank side are left out of a merge, as the list choice leaves them out; lists made
// only of such pairs would give a list without words.
TEST_F(MergeFormTest, ListsWithoutAWordAndItsDefinitionMakeNoList)
{
    // Each list's only pair has one side empty or blank, so the merged list would have no pair
    // left.
    const Lines file = {"A", "cow", "", Sep, "B", "\t", "vaca", Sep, "C", "pig", "\xa0"};
    put(file);
    openDialog();
    pick({"A(1 words)", "B(1 words)", "C(1 words)"});
    ScriptedDialogs::answerInput("Farm");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList{"Every word of the new list, or its definition, is blank, so the list was not made. "
                          "A list needs at least one word with its definition."});
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_FALSE(closed());
    // The selection is kept so that the user can change it and try again.
    EXPECT_EQ(Gui::selectedEntries(lists()), QStringList({"A(1 words)", "B(1 words)", "C(1 words)"}));
}

TEST_F(MergeFormTest, ANameTheFileCouldNotHoldIsAskedForAgain)
{
    put({"A", "a", "1", Sep, "B", "b", "2"});
    openDialog();
    pick({"A(1 words)", "B(1 words)"});
    // A name with a bracket prefix is refused with TypedText's list-name message, and the name is
    // asked for again.
    ScriptedDialogs::answerInput("[G]Both");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerInput("Both");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({*TypedText::refusal("[G]Both", TypedText::Kind::ListName), merged("Both")}));
    QStringList offers;
    for (const auto& shown : ScriptedDialogs::shown())
        if (shown.kind == ScriptedDialogs::Shown::Kind::Input)
            offers += shown.defaultText;
    EXPECT_EQ(offers, QStringList({"", "[G]Both"})) << "the refused name comes back to be mended";
    // The second name, "Both", is accepted and its list is appended.
    EXPECT_EQ(stored(), crlf({"A", "a", "1", Sep, "B", "b", "2", Sep, "Both", "a", "1", "b", "2"}));
}

TEST_F(MergeFormTest, ANameWithParenthesesIsFoundByItsLastOne)
{
    // These names contain parentheses of their own, and each entry appends a further "(1 words)".
    put({"Unit (3)", "a", "1", Sep, "Unit (4)", "b", "2"});
    openDialog();
    pick({"Unit (3)(1 words)", "Unit (4)(1 words)"});
    ScriptedDialogs::answerInput("Units");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(stored(), crlf({"Unit (3)", "a", "1", Sep, "Unit (4)", "b", "2", Sep, "Units", "a", "1", "b", "2"}));
    // CurrentListName receives the full name "Unit (4)", parentheses included, and not a name cut
    // at its first parenthesis.
    EXPECT_EQ(shared().CurrentListName, "Unit (4)");
}

TEST_F(MergeFormTest, NothingIsWrittenWhenAListIsGoneOrTheFileCannotBeWritten)
{
    const Lines file = {"A", "a", "1", Sep, "B", "b", "2"};
    put(file);
    openDialog();
    pick({"A(1 words)", "B(1 words)"});

    // Changed from outside while the dialog was open.
    const Lines changed = {"A", "a", "1", Sep, "C", "c", "3"};
    // The file is rewritten after the selection was made, so list B no longer exists when OK is
    // pressed.
    put(changed);
    ScriptedDialogs::answerInput("New");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text,
              QStringLiteral("The list \"B\" is no longer in the vocabulary list file %1, which was changed meanwhile. "
                             "Nothing was merged.")
                  .arg(listPath()));
    // The refusal names the missing list and the file path, and it leaves the file as it was
    // changed.
    EXPECT_EQ(stored(), crlf(changed));
    EXPECT_FALSE(closed());

    // Gone altogether: said before any question.
    QFile::remove(listPath());
    // A directory put where the file belongs makes the file unreadable. The expected text is the
    // unreadable message from ListFile::readFileLines.
    QDir(folder()).mkdir("thelists.dat");
    // Only an OK is queued, because this message comes before the name question.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, ListFile::readFileLines(listPath()).unreadable);
    QDir(folder()).rmdir("thelists.dat");

    put(file);
    ScriptedDialogs::answerInput("New");
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    {
        // The size limit applies only inside this block and leaves only four bytes beyond the
        // current file, so appending the merged list fails.
        const FileSizeLimit full(crlf(file).size() + 4);
        Gui::click(dialog, "Command1");
    }
    // The expected text is ListFile's WriteFailed message for this path.
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, ListFile::failureMessage(ListFile::Status::WriteFailed, listPath()));
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_FALSE(closed());
    // No success message was shown at any point in this test.
    EXPECT_EQ(ScriptedDialogs::messages().filter("have been merged").size(), 0);
}

} // namespace

// Enter on a button with the focus presses it, as Space does.
TEST_F(MergeFormTest, EnterOrSpaceOnAFocusedButtonPressesIt)
{
    put({"Zoo", "cat", "gato", Sep, "apes", "ape", "mono"});
    // Each key is tried on both buttons: on OK it must bring TooFew, and on Cancel it must close
    // the form.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        openDialog();
        // Waits for the window to become active, so that setFocus and the key presses reach the
        // buttons.
        ASSERT_TRUE(Gui::waitFor([this] { return dialog->isActiveWindow(); }));
        // A single pick makes TooFew the proof that OK was pressed.
        pick({"Zoo(1 words)"});
        auto* ok = Gui::control<QPushButton>(dialog, "Command1");
        ok->setFocus();
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::pressKey(ok, key);
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList{TooFew});

        auto* cancel = Gui::control<QPushButton>(dialog, "Command2");
        cancel->setFocus();
        Gui::pressKey(cancel, key);
        EXPECT_TRUE(closed());
        ScriptedDialogs::reset();
    }
}
