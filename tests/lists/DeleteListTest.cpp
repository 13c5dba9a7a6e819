/*
 * Tests the dialog that removes one vocabulary list from the list file. Each test writes the file
 * with put(), opens a DeleteList, and checks the rewritten file through stored() and crlf() along
 * with the names left in TheLists. Deleting takes two steps: "Delete" (Command1) swaps the buttons
 * for a Yes/No question with one beep, and Yes rewrites the file and shows a message. Other tests
 * cover the file changing, being locked or failing to write between the question and the Yes.
 */
#include "lists/DeleteList.h"

#include "ListToolFixture.h"
#include "lists/ListFile.h"
#include "platform/files/TextFile.h"
#include "support/FileFaults.h"
#include "support/RefusalTexts.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

const char* const Sep = "<New List>";
const QString Deleted = QStringLiteral("The list was successfully deleted.");

class DeleteListTest : public ListToolTest
{
protected:
    DeleteList* dialog = nullptr;

    void openDialog() { dialog = open<DeleteList>(); }
    QListWidget* names() const { return box(dialog, "TheLists"); }
    // The question mode is checked as a whole: the label, Yes and No show only while Command1 and
    // Command2 are hidden, and the reverse.
    bool asking() const
    {
        const bool question = Gui::control<QLabel>(dialog, "Sure")->isVisible();
        EXPECT_EQ(Gui::control<QPushButton>(dialog, "Yes")->isVisible(), question);
        EXPECT_EQ(Gui::control<QPushButton>(dialog, "No")->isVisible(), question);
        EXPECT_EQ(Gui::control<QPushButton>(dialog, "Command1")->isVisible(), !question);
        EXPECT_EQ(Gui::control<QPushButton>(dialog, "Command2")->isVisible(), !question);
        return question;
    }
    void chooseAndAsk(const QString& name)
    {
        Gui::clickEntry(names(), name);
        // The beep count is taken before the click, so exactly one beep must come from raising the
        // question.
        const int beeps = ScriptedDialogs::beeps();
        Gui::click(dialog, "Command1"); // "Delete"
        EXPECT_TRUE(asking());
        EXPECT_EQ(ScriptedDialogs::beeps(), beeps + 1);
    }
    void answerYes()
    {
        // The single OK answers whichever message follows Yes, whether success or failure.
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(dialog, "Yes");
        EXPECT_FALSE(asking());
    }
};

TEST_F(DeleteListTest, ShowsTheNamesSortedWithoutPrefixUnderItsCaptions)
{
    // Blank lines and the separator split four lists, two with a prefix in the file.
    put({"zebra", "z", "1", Sep, "[F]Chat", "cat", "chat", Sep, "Apple", "a", "2", Sep, "[F]x", "w", "d"});
    openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Delete A Word List");
    EXPECT_EQ(Gui::control<QLabel>(dialog, "Label1")->text(), "To Delete A List:");
    EXPECT_EQ(Gui::control<QLabel>(dialog, "Label2")->text(),
              "Choose the List Name in the Box Below and Click the \"Delete\" Button.");
    EXPECT_EQ(Gui::control<QLabel>(dialog, "Sure")->text(), "Are you sure you want to permenantly delete this list?");
    // Case does not decide the order: "Apple" comes before "Chat" and "zebra". Foreign names show
    // without their prefix.
    EXPECT_EQ(Gui::entries(names()), QStringList({"[F]x", "Apple", "Chat", "zebra"}));
    EXPECT_FALSE(asking());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(DeleteListTest, YesTakesTheListOutOfTheFile)
{
    const struct {
        const char* label;
        Lines before;
        const char* shown;
        Lines after;
        QStringList left;
    } cases[] = {
        {"the first list: the next name becomes line 1", {"A", "a", "1", Sep, "B", "b", "2", Sep, "C", "c", "3"}, "A",
         {"B", "b", "2", Sep, "C", "c", "3"}, {"B", "C"}},
        {"a middle list", {"A", "a", "1", Sep, "B", "b", "2", Sep, "C", "c", "3"}, "B",
         {"A", "a", "1", Sep, "C", "c", "3"}, {"A", "C"}},
        {"the last remaining list", {"A", "a", "1"}, "A", {"No Lists"}, {}},
        {"a foreign first list under its bare name", {"[F]Chat", "cat", "chat", Sep, "B", "b", "2"}, "Chat",
         {"B", "b", "2"}, {"B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.before);
        openDialog();
        chooseAndAsk(c.shown);
        answerYes();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Deleted}));
        EXPECT_EQ(stored(), crlf(c.after));
        EXPECT_EQ(Gui::entries(names()), c.left);
        // ListFile's own reader, with prefixes removed, must agree with the box. The other tools
        // then see the same lists.
        EXPECT_EQ(ListFile::ReadListNames(listPath(), ListFile::NamePrefix::Remove), c.left)
            << "every tool then finds the lists left";
        dialog->Unload();
        ScriptedDialogs::reset();
    }
}

TEST_F(DeleteListTest, AfterADeletionNoListIsSelected)
{
    const Lines file = {"A", "a", "1", Sep, "B", "b", "2", Sep, "C", "c", "3"};
    for (const char* deleted : {"A", "B", "C"}) {
        SCOPED_TRACE(deleted);
        put(file);
        openDialog();
        chooseAndAsk(deleted);
        answerYes();
        // The deleted name's selection does not pass to a neighbour, so a second Delete cannot
        // remove a list the user never chose.
        EXPECT_TRUE(Gui::selectedEntries(names()).isEmpty());

        // A second "Delete" asks for a list instead of asking about one never chosen.
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(dialog, "Command1");
        EXPECT_FALSE(asking());
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Deleted, "You need to choose a list!"}));
        // Two names remain from three, whichever one was deleted.
        EXPECT_EQ(names()->count(), 2);
        dialog->Unload();
        ScriptedDialogs::reset();
    }
}

TEST_F(DeleteListTest, SeveralListsGoInOneOpening)
{
    put({"A", "a", "1", Sep, "[F]Birds", "b", "2", Sep, "C", "c", "3"});
    openDialog();
    // The dialog stays open after each deletion, and the next choice works on the file as
    // rewritten.
    chooseAndAsk("A");
    answerYes();
    chooseAndAsk("C");
    answerYes();
    EXPECT_EQ(stored(), crlf({"[F]Birds", "b", "2"}));
    chooseAndAsk("Birds");
    answerYes();
    EXPECT_EQ(stored(), crlf({"No Lists"}));
    EXPECT_EQ(names()->count(), 0);
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Deleted, Deleted, Deleted}));
}

// The list box keeps the focus while the question shows: the selection may move by a click or a key.
TEST_F(DeleteListTest, YesDeletesTheListTheQuestionAskedAbout)
{
    const struct {
        const char* label;
        std::function<void(QListWidget*)> meanwhile;
        QStringList selected;
    } cases[] = {
        {"another name clicked", [](QListWidget* box) { Gui::clickEntry(box, "B"); }, {"B"}},
        {"Down pressed", [](QListWidget* box) { Gui::pressKey(box, Qt::Key_Down); }, {"B"}},
        {"the choice undone", [](QListWidget* box) { box->clearSelection(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put({"A", "a", "1", Sep, "B", "b", "2", Sep, "C", "c", "3"});
        openDialog();
        chooseAndAsk("A");
        // This runs while the question shows. Whatever it does to the selection, Yes still deletes
        // "A", the list the question was raised for.
        c.meanwhile(names());
        ASSERT_EQ(Gui::selectedEntries(names()), c.selected);
        answerYes();
        EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Deleted}));
        EXPECT_EQ(stored(), crlf({"B", "b", "2", Sep, "C", "c", "3"}));
        EXPECT_EQ(Gui::entries(names()), QStringList({"B", "C"}));
        dialog->Unload();
        ScriptedDialogs::reset();
    }
}

// Another program on the same linked file saved a list while the dialog was open: it stays.
TEST_F(DeleteListTest, AListSavedMeanwhileByAnotherProgramSurvivesTheDeletion)
{
    put({"A", "a", "1", Sep, "B", "b", "2"});
    openDialog();
    chooseAndAsk("A");
    // The file changes on disk between the question and Yes. The rewrite must start from this
    // newer content, not from what was read at opening.
    put({"A", "a", "1", Sep, "B", "b", "2", Sep, "New", "n", "3"});
    answerYes();
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Deleted}));
    EXPECT_EQ(stored(), crlf({"B", "b", "2", Sep, "New", "n", "3"}));
}

// The list is no longer in the file (deleted by the other program): the dialog says so, writes
// nothing, and no longer shows it.
TEST_F(DeleteListTest, AListGoneMeanwhileIsReportedAndNothingIsWritten)
{
    put({"A", "a", "1", Sep, "B", "b", "2"});
    openDialog();
    chooseAndAsk("A");
    const Lines changed = {"B", "b", "2", Sep, "C", "c", "3"};
    put(changed);
    answerYes();
    // When the named list has gone, no rewrite happens. The box drops "A" but does not pick up "C"
    // from the changed file.
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList{ListFile::failureMessage(ListFile::Status::ListNotFound, listPath())});
    EXPECT_EQ(stored(), crlf(changed));
    EXPECT_EQ(Gui::entries(names()), QStringList({"B"}));
}

TEST_F(DeleteListTest, AFileLockedByAnotherCopyIsReportedAndTheNameStays)
{
    const Lines file = {"A", "a", "1", Sep, "B", "b", "2"};
    put(file);
    openDialog();
    chooseAndAsk("A");
    {
        // The lock is held only inside this block, while Yes is clicked.
        const LockHeldElsewhere otherCopy(listPath());
        answerYes();
    }
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList{RefusalTexts::busy(listPath())});
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_EQ(Gui::entries(names()), QStringList({"A", "B"}));
}

TEST_F(DeleteListTest, NoAndMissingChoicesDeleteNothing)
{
    const Lines file = {"A", "a", "1", Sep, "B", "b", "2"};
    put(file);
    openDialog();
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1"); // "Delete" with no name chosen
    EXPECT_FALSE(asking());
    // Without a chosen name there is no question and so no beep, only the request for a list.
    EXPECT_EQ(ScriptedDialogs::beeps(), 0);

    chooseAndAsk("A");
    // No closes the question without a message and without touching the file.
    Gui::click(dialog, "No");
    EXPECT_FALSE(asking());

    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"You need to choose a list!"}));
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_EQ(Gui::entries(names()), QStringList({"A", "B"}));
}

TEST_F(DeleteListTest, AFailedWriteIsReportedAndTheNameStays)
{
    const Lines file = {"A", "a", "1", Sep, "B", "b", "2", Sep, "C", "c", "3"};
    put(file);
    openDialog();
    chooseAndAsk("A");
    {
        // The size limit applies only inside this block, so the rewrite fails while the next
        // deletion runs without it.
        const FileSizeLimit full(8);
        answerYes();
    }
    ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
    EXPECT_EQ(ScriptedDialogs::messages().first(), ListFile::failureMessage(ListFile::Status::WriteFailed, listPath()));
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_EQ(Gui::entries(names()), QStringList({"A", "B", "C"}));

    // The next deletion writes what is left.
    chooseAndAsk("B");
    answerYes();
    // The failed deletion left "A" in place, and only "B" is gone now.
    EXPECT_EQ(stored(), crlf({"A", "a", "1", Sep, "C", "c", "3"}));
}

TEST_F(DeleteListTest, FinishedClosesTheDialog)
{
    put({"A", "a", "1"});
    openDialog();
    const QPointer<DeleteList> open = dialog;
    Gui::click(dialog, "Command2");
    // The dialog is deleted, not merely hidden, and closing it leaves the file as written.
    EXPECT_TRUE(Gui::waitFor([&] { return open.isNull(); }));
    EXPECT_EQ(stored(), crlf({"A", "a", "1"}));
}

TEST_F(DeleteListTest, AnotherWindowOfTheProgramClosesIt)
{
    put({"A", "a", "1", Sep, "B", "b", "2"});
    openDialog();
    const QPointer<DeleteList> open = dialog;
    ASSERT_TRUE(Gui::waitFor([&] { return open->isActiveWindow(); }));
    // Raising the question moves the focus to the Yes and No buttons. The dialog must still close
    // once focus leaves for another window.
    chooseAndAsk("A"); // the focus moves inside it, to the buttons it shows
    Gui::click(dialog, "No");
    // Moving the focus inside the dialog does not count as another window becoming active.
    EXPECT_FALSE(open->isUnloaded());
    manager()->activateWindow();
    EXPECT_TRUE(Gui::waitFor([&] { return open.isNull() || open->isUnloaded(); }));
    EXPECT_EQ(stored(), crlf({"A", "a", "1", Sep, "B", "b", "2"}));
}

} // namespace
