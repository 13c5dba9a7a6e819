#include "lists/EditChooseList.h"

#include "ListToolFixture.h"
#include "platform/Program.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace {

const char* const Sep = "<New List>";

class EditChooseListTest : public ListToolTest
{
protected:
    void SetUp() override
    {
        ListToolTest::SetUp();
        // The editor stands in: the test sees that it was asked for.
        Program::setMaker(Program::Window::EditList, [this]() -> Form* {
            ++editorsShown;
            return nullptr;
        });
    }

    int editorsShown = 0;
};

TEST_F(EditChooseListTest, ListsTheNamesSortedWithoutPrefix)
{
    put({"zebra", "z", "1", Sep, "[F]Chat", "cat", "chat", Sep, "apple", "a", "2", Sep, "[S]x", "w", "d"});
    auto* dialog = open<EditChooseList>();
    EXPECT_EQ(dialog->windowTitle(), "View/Edit Vocabulary List");
    EXPECT_EQ(Gui::control<QGroupBox>(dialog, "Frame2")->title(), "Choose a List to View or Edit");
    EXPECT_EQ(Gui::entries(box(dialog, "TheLists")), QStringList({"[S]x", "apple", "Chat", "zebra"}));
    EXPECT_FALSE(Gui::control<QPushButton>(dialog, "Command1")->isEnabled());
    Gui::clickEntry(box(dialog, "TheLists"), "Chat");
    EXPECT_TRUE(Gui::control<QPushButton>(dialog, "Command1")->isEnabled());
}

TEST_F(EditChooseListTest, OkWithoutAChoiceAsksForOne)
{
    put({"A", "a", "1"});
    auto* dialog = open<EditChooseList>();
    Gui::control<QPushButton>(dialog, "Command1")->setEnabled(true); // once clicked, the choice can be undone
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(dialog, "Command1");
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({"You need to choose a list!"}));
    EXPECT_EQ(ScriptedDialogs::beeps(), 1);
    EXPECT_EQ(editorsShown, 0);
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
        EXPECT_EQ(shared().CurrentListName, c.chosen);
        EXPECT_EQ(shared().WordsOnlyList, c.wordsOnly);
        EXPECT_TRUE(Gui::waitFor([&] { return dialog.isNull() && management.isNull(); }));
    }
    EXPECT_EQ(editorsShown, 2);
}

TEST_F(EditChooseListTest, CancelLeavesTheManagementScreen)
{
    put({"A", "a", "1"});
    const QPointer<Form> management = manager();
    const QPointer<EditChooseList> dialog = open<EditChooseList>();
    Gui::click(dialog, "Command2");
    EXPECT_TRUE(Gui::waitFor([&] { return dialog.isNull(); }));
    EXPECT_FALSE(management.isNull());
    EXPECT_EQ(editorsShown, 0);
}

} // namespace
