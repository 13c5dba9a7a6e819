/*
 * Walks one path through the management screen's list tools, from the title screen through
 * editing, merging, building and deleting lists, with a scripted reply to every dialog. The list
 * file's bytes are checked after the edit and again after the rest. The walk ends by loading the
 * edited list through the wizard, to show that the changes reach the activity state. Modal tools
 * are answered by handlers registered with Gui::answerModal before the click that opens them.
 * Message and input boxes take replies queued in ScriptedDialogs beforehand.
 */
#include "ListFileFixture.h"
#include "lists/BuildListForm.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/EditWord.h"
#include "lists/MergeForm.h"
#include "platform/windows/Program.h"
#include "shell/Manager.h"
#include "shell/Title.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ScriptedDialogs.h"
#include "support/WizardWalk.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

const char* const Sep = "<New List>";

// The teacher's road through every list tool from the management screen, then into the wizard.
class ListToolsWalkTest : public ListFileTest
{
protected:
    static Manager* managementScreen()
    {
        // Waits for the management screen after a step that brings it back; the EXPECT records a
        // missing screen, and each caller's ASSERT stops the walk.
        Manager* manager = Gui::waitForWindow<Manager>();
        EXPECT_NE(manager, nullptr);
        return manager;
    }
};

TEST_F(ListToolsWalkTest, EveryToolFromTheManagementScreenThenTheWizard)
{
    // Three lists: "Pets" with two pairs, the foreign "[S]Colores", and "Old" whose single pair is
    // x/y.
    put({"Pets", "dog", "perro", "cat", "gato", Sep, "[S]Colores", "red", "rojo", "blue", "azul", Sep, "Old", "x",
         "y"});
    Program::ShowTitle();
    Title* title = Gui::waitForWindow<Title>();
    ASSERT_NE(title, nullptr);
    Gui::click(title, "Vocabulary Lists && Options");
    Manager* manager = managementScreen();
    ASSERT_NE(manager, nullptr);

    // Edit "Pets": one word changed, one added, the list renamed, then saved.
    Gui::answerModal<EditChooseList>([](EditChooseList* dialog) {
        // The chooser that "Command4" opens is modal, so this handler is registered before that
        // click; double-clicking "Pets" picks the list to edit.
        Gui::doubleClickEntry(Gui::control<QListWidget>(dialog, "TheLists"), "Pets");
    });
    Gui::click(manager, "Command4");
    EditList* editor = Gui::waitForWindow<EditList>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Form::find<Manager>(), nullptr) << "the editor takes the screen's place";
    // Selecting "cat" first makes "Edit Word" open the word dialog on that pair; the handler
    // changes only its meaning.
    Gui::clickEntry(Gui::control<QListWidget>(editor, "WordList"), "cat");
    Gui::answerModal<EditWord>([](EditWord* dialog) {
        Gui::control<QLineEdit>(dialog, "TheMeaning")->setText(QStringLiteral("gatito"));
        Gui::click(dialog, "Command1");
    });
    Gui::click(editor, "Edit Word");
    // The queued input reply answers the box that "Rename List" shows; the OK reply after it
    // answers the question that "Save and Quit" asks.
    ScriptedDialogs::answerInput(QStringLiteral("Animals"));
    Gui::click(editor, "Rename List");
    ScriptedDialogs::answerMessage(MsgAnswer::OK); // "Save changes to list?"
    Gui::click(editor, "Save and Quit");
    manager = managementScreen();
    ASSERT_NE(manager, nullptr);
    // The edited list is written after the other lists rather than in its old place, under its new
    // name and with the changed meaning.
    EXPECT_EQ(stored(), crlf({"[S]Colores", "red", "rojo", "blue", "azul", Sep, "Old", "x", "y", Sep, "Animals", "dog",
                              "perro", "cat", "gatito"}));

    // Merge the foreign list and the edited one.
    Gui::answerModal<MergeForm>([](MergeForm* dialog) {
        // Entries read as the list name followed by its word count in brackets. The replies are
        // queued in the order the boxes come: Yes to the foreign-list warning, then the merged
        // list's name, then OK to the report of the merge.
        auto* lists = Gui::control<QListWidget>(dialog, "TheLists");
        ScriptedDialogs::answerMessage(MsgAnswer::Yes); // a foreign list's words become a normal list
        Gui::clickEntry(lists, "[S]Colores(2 words)");
        Gui::clickEntry(lists, "Animals(2 words)");
        ScriptedDialogs::answerInput(QStringLiteral("Everything"));
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(dialog, "Command1");
    });
    Gui::click(manager, "Command11");
    // Unlike the editor, the merge dialog leaves the same management screen open behind it.
    EXPECT_EQ(Form::find<Manager>(), manager);

    // Build a list of two words from two lists.
    ScriptedDialogs::answerInput(QStringLiteral("Mixed"));
    Gui::answerModal<BuildListForm>([](BuildListForm* dialog) {
        // Each round picks a list, then one of its words, and "Command3" takes that pair; the
        // stored "Mixed" list later holds x/y then dog/perro. The Yes reply is queued for the
        // question the build asks before it creates the list.
        for (const auto& [list, word] : {std::pair{"Old", "x"}, {"Animals", "dog"}}) {
            Gui::clickEntry(Gui::control<QListWidget>(dialog, "TheLists"), QString::fromLatin1(list));
            Gui::clickEntry(Gui::control<QListWidget>(dialog, "List2"), QString::fromLatin1(word));
            Gui::click(dialog, "Command3");
        }
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        Gui::click(dialog, "Command2");
    });
    Gui::click(manager, "Command12");

    // Delete the old list.
    Gui::answerModal<DeleteList>([](DeleteList* dialog) {
        // Picks "Old" and runs the dialog's delete steps; the OK answers the report that the list
        // was deleted.
        Gui::clickEntry(Gui::control<QListWidget>(dialog, "TheLists"), "Old");
        Gui::click(dialog, "Command1");
        ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(dialog, "Yes");
        Gui::click(dialog, "Command2");
    });
    Gui::click(manager, "Command2");
    // Merged and built lists are appended in the order they were made; "Old" is gone, and
    // "Animals" keeps the place it got from the edit.
    EXPECT_EQ(stored(), crlf({"[S]Colores", "red", "rojo", "blue", "azul", Sep, "Animals", "dog", "perro", "cat",
                              "gatito", Sep, "Everything", "red", "rojo", "blue", "azul", "dog", "perro", "cat",
                              "gatito", Sep, "Mixed", "x", "y", "dog", "perro"}));
    // Every message box of the walk in order, one for each step that asked or reported.
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({"Save changes to list?",
                           "If you merge words from a foreign language list, the new resulting word list will not be "
                           "seen by the program as a foreign language list (It will be treated like a normal list.) "
                           "Do you wish to continue?",
                           "The selected lists have been merged into the new list \"Everything\". The original lists "
                           "are also still intact.",
                           "Are you sure you would like to create this new vocabulary list?",
                           "The list was successfully deleted."}));

    // Back on the title screen, the wizard loads the edited list.
    Gui::click(manager, "Return to Main Screen");
    title = Gui::waitForWindow<Title>();
    ASSERT_NE(title, nullptr);
    // The title window is unloaded before WizardWalk drives the wizard to the Cloze options for
    // "Animals".
    title->Unload();
    WizardWalk::toActivityOptions(Activity::Cloze, QStringLiteral("Animals"));
    EXPECT_EQ(shared().WordCount, 2);
    // With WordCount 2, index 2 holds the second pair, so these arrays count from 1: "cat" with
    // its edited meaning "gatito".
    EXPECT_EQ(shared().Words[2], "cat");
    EXPECT_EQ(shared().Definitions[2], "gatito");
}

} // namespace
