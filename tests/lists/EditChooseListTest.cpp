/*
 * Tests the dialog that picks a list to view or edit. Each test writes the list file with put()
 * and opens EditChooseList. A name picked by click, double-click or keys enables OK (Command1).
 * Confirming stores the bare name and the words-only flag in SharedState, then closes both the
 * dialog and the management screen and opens one EditList. editorsOpen() counts the editors among
 * all open forms, so the tests can see that one opened, or none.
 */
#include "lists/EditChooseList.h"

#include "ListToolFixture.h"
#include "platform/Dialogs.h"
#include "lists/EditList.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

const char* const Sep = "<New List>";

class EditChooseListTest : public ListToolTest
{
protected:
    static int editorsOpen()
    {
        int open = 0;
        for (Form* form : Form::openForms())
            open += qobject_cast<EditList*>(form) != nullptr;
        return open;
    }
};

TEST_F(EditChooseListTest, ListsTheNamesSortedWithoutPrefix)
{
    put({"zebra", "z", "1", Sep, "[F]Chat", "cat", "chat", Sep, "apple", "a", "2", Sep, "[S]x", "w", "d"});
    auto* dialog = open<EditChooseList>();
    EXPECT_EQ(dialog->windowTitle(), "View/Edit Vocabulary List");
    EXPECT_EQ(Gui::control<QGroupBox>(dialog, "Frame2")->title(), "Choose a List to View or Edit");
    // Foreign names show without their prefix, and the sorting ignores case.
    EXPECT_EQ(Gui::entries(box(dialog, "TheLists")), QStringList({"[S]x", "apple", "Chat", "zebra"}));
    EXPECT_FALSE(Gui::control<QPushButton>(dialog, "Command1")->isEnabled());
    Gui::clickEntry(box(dialog, "TheLists"), "Chat");
    EXPECT_TRUE(Gui::control<QPushButton>(dialog, "Command1")->isEnabled());
}

TEST_F(EditChooseListTest, OkWithoutAChoiceAsksForOne)
{
    put({"A", "a", "1"});
    auto* dialog = open<EditChooseList>();
    // OK is enabled by hand to reach a state with no choice behind an enabled OK.
    Gui::control<QPushButton>(dialog, "Command1")->setEnabled(true); // once clicked, the choice can be undone
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"You need to choose a list!"}));
    EXPECT_EQ(ScriptedDialogs::beeps(), 1);
    EXPECT_EQ(editorsOpen(), 0);
    // The dialog stays open and is still the one found.
    EXPECT_EQ(Form::find<EditChooseList>(), dialog);
}

TEST_F(EditChooseListTest, AChosenListTakesTheManagementScreensPlace)
{
    const struct {
        const char* label;
        Lines file;
        const char* chosen;
        bool wordsOnly;
        bool doubleClick;
    } cases[] = {
        {"a foreign first list, by OK", {"[F]Chat", "cat", "chat", Sep, "B", "b", "-----"}, "Chat", false, false},
        {"a words-only list in another case", {"A", "a", "1", Sep, "spelling", "b", "-----"}, "spelling", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.file);
        const QPointer<Form> management = manager();
        const QPointer<EditChooseList> dialog = open<EditChooseList>();
        if (c.doubleClick) {
            Gui::doubleClickEntry(box(dialog, "TheLists"), c.chosen);
        } else {
            Gui::clickEntry(box(dialog, "TheLists"), c.chosen);
            Gui::click(dialog, "Command1");
        }
        // The name is stored bare, without the "[F]" prefix it has in the file.
        EXPECT_EQ(shared().CurrentListName, c.chosen);
        EXPECT_EQ(shared().WordsOnlyList, c.wordsOnly);
        EXPECT_TRUE(Gui::waitFor([&] { return dialog.isNull() && management.isNull(); }));
        auto* editor = Form::find<EditList>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editorsOpen(), 1);
        editor->Unload();
    }
}

TEST_F(EditChooseListTest, AListPickedWithTheKeyboardOpensByOkOrEnter)
{
    const struct {
        const char* label;
        QList<Qt::Key> keys;
        // Qt::Key_unknown serves as the marker for "click OK instead of pressing a key".
        Qt::Key confirm; // none: the click of OK
        const char* chosen;
    } cases[] = {
        {"Home and Down, then OK", {Qt::Key_Home, Qt::Key_Down}, Qt::Key_unknown, "Birds"},
        {"a first letter, then Enter", {Qt::Key_Z}, Qt::Key_Return, "zebra"},
        {"End and Up, then the keypad's Enter", {Qt::Key_End, Qt::Key_Up}, Qt::Key_Enter, "Birds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The sorted box reads apple, Birds, zebra. Home then Down and End then Up both land on
        // "Birds", and Z jumps to "zebra".
        put({"zebra", "z", "1", Sep, "apple", "a", "2", Sep, "Birds", "b", "-----"});
        const QPointer<EditChooseList> dialog = open<EditChooseList>();
        for (const Qt::Key key : c.keys)
            Gui::pressKey(box(dialog, "TheLists"), key);
        EXPECT_TRUE(Gui::control<QPushButton>(dialog, "Command1")->isEnabled());
        if (c.confirm == Qt::Key_unknown)
            Gui::click(dialog, "Command1");
        else
            Gui::pressKey(box(dialog, "TheLists"), c.confirm);
        EXPECT_EQ(shared().CurrentListName, c.chosen);
        EXPECT_TRUE(Gui::waitFor([&] { return dialog.isNull(); }));
        auto* editor = Form::find<EditList>();
        ASSERT_NE(editor, nullptr);
        editor->Unload();
    }
}

TEST_F(EditChooseListTest, EnterWithNoListPickedDoesNothing)
{
    put({"A", "a", "1"});
    const QPointer<EditChooseList> dialog = open<EditChooseList>();
    Gui::pressKey(box(dialog, "TheLists"), Qt::Key_Return);
    // Deferred deletes are flushed so a dialog scheduled for deletion by Enter would already be
    // gone here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_FALSE(dialog->isUnloaded());
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
    EXPECT_EQ(editorsOpen(), 0);
}

TEST_F(EditChooseListTest, CancelLeavesTheManagementScreen)
{
    put({"A", "a", "1"});
    const QPointer<Form> management = manager();
    const QPointer<EditChooseList> dialog = open<EditChooseList>();
    Gui::click(dialog, "Command2");
    EXPECT_TRUE(Gui::waitFor([&] { return dialog.isNull(); }));
    // Cancel closes only the dialog, and no editor is opened.
    EXPECT_FALSE(management.isNull());
    EXPECT_EQ(editorsOpen(), 0);
}

// The delete dialog likewise (DeleteListTest).
TEST_F(EditChooseListTest, AnotherWindowOfTheProgramClosesIt)
{
    put({"A", "a", "1", Sep, "B", "b", "2"});
    const QPointer<EditChooseList> dialog = open<EditChooseList>();
    ASSERT_TRUE(Gui::waitFor([&] { return dialog->isActiveWindow(); }));
    Gui::clickEntry(box(dialog, "TheLists"), "B"); // the focus moves inside it
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    // A message box of the program's own becoming active does not close the dialog, while the
    // management screen does.
    MsgBox(QStringLiteral("a box of its own"));
    EXPECT_FALSE(dialog->isUnloaded());
    manager()->activateWindow();
    EXPECT_TRUE(Gui::waitFor([&] { return dialog.isNull() || dialog->isUnloaded(); }));
    EXPECT_EQ(editorsOpen(), 0);
}

} // namespace
