// A screen reader can press a button of a list window while a box of the window's own is open over
// it. When that button closes the window, nothing more is asked, written or shown, and the window
// is destroyed only after the handler that opened the box has returned.

#include "ListToolFixture.h"
#include "lists/BuildListForm.h"
#include "lists/CreateList.h"
#include "lists/EditList.h"
#include "lists/MakeNewList.h"
#include "lists/MergeForm.h"
#include "platform/windows/Program.h"
#include "shell/Manager.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QAbstractButton>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <optional>

namespace {

using Kind = ScriptedDialogs::Shown::Kind;

// The line that parts one list from the next in the list file.
const char* const Sep = "<New List>";
// Two lists: Pets with two pairs and Farm with one. Every case ends by checking that the file
// still holds exactly these bytes, which proves that nothing was written.
const Lines Stored = {"Pets", "cat", "gato", "dog", "perro", Sep, "Farm", "cow", "vaca"};

// Counts manager windows, build windows and window titles from SetUp on, so a case can tell
// whether leaving a window opened another one.
class LeftUnderItsBoxTest : public ListToolTest
{
protected:
    void SetUp() override
    {
        ListToolTest::SetUp();
        put(Stored);
        // The counters sit in optionals so they are made after the base fixture has set up,
        // including the stored list file.
        m_managers.emplace(Program::Window::Manager);
        m_builds.emplace(Program::Window::BuildListForm);
        m_titles.emplace();
    }

    void TearDown() override
    {
        // They are destroyed in the reverse order they were made, and before the base fixture's
        // TearDown runs.
        m_titles.reset();
        m_builds.reset();
        m_managers.reset();
        ListToolTest::TearDown();
    }

    std::optional<Gui::WindowCounter> m_managers;
    std::optional<Gui::WindowCounter> m_builds;
    std::optional<Gui::TitleCounter> m_titles;
};

// Sets the shared state the editor reads when it is shown, so it opens on Pets with definitions.
// The caller holds the window only through a QPointer, which goes null once the window is deleted.
EditList* openEditor()
{
    shared().CurrentListName = QStringLiteral("Pets");
    shared().WordsOnlyList = false;
    auto* editor = new EditList;
    editor->Show();
    return editor;
}

// Opens a new list named Zoo with no language code, then types owl and buho and adds them, so the
// window holds one word when it is left.
MakeNewList* openNewList()
{
    shared().NewListName = QStringLiteral("Zoo");
    shared().WordsOnlyList = false;
    shared().LanguageCode.clear();
    auto* window = new MakeNewList;
    window->Show();
    window->findChild<QLineEdit*>(QStringLiteral("TheWord"))->setText(QStringLiteral("owl"));
    window->findChild<QLineEdit*>(QStringLiteral("TheMeaning"))->setText(QStringLiteral("buho"));
    Gui::click(window, "Add Word");
    return window;
}

// Answers a box as the teacher would who goes on: Yes or OK, or the text typed and OK.
void answerYes(QDialog* box, const QString& typed)
{
    // A box of any kind other than an input box or a message box is left unanswered. A message box
    // is answered with Yes if it has that button, and with OK otherwise.
    if (auto* input = qobject_cast<QInputDialog*>(box)) {
        input->setTextValue(typed);
        input->accept();
    } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
        QAbstractButton* yes = message->button(QMessageBox::Yes);
        (yes ? yes : message->button(QMessageBox::Ok))->click();
    }
}

} // namespace

TEST_F(LeftUnderItsBoxTest, NothingFollowsTheBox)
{
    // These are written as "title: text", the form titledMessages records for each message box
    // shown.
    const QString leaveEditor = QStringLiteral("Quit?: Quit without saving changes?");
    const QString leaveNewList = QStringLiteral("Save?: Save this list before leaving?");
    const struct
    {
        const char* label;
        // Opens the window and readies it; the window's class is found by `isOpen`.
        std::function<Form*()> open;
        std::function<bool()> isOpen;
        const char* opensBox; // the button or command whose box is on the screen
        Kind box;
        const char* leaves;   // the window's own way out, pressed while the box is open
        QList<MsgAnswer> leavingAnswers;
        QStringList messages;
        // The number of manager windows the case shows while leaving: one for the editor and
        // new-list cases, none for the rest.
        int managersShown;
        const char* typed; // the answer to an input box left open after its window went
    } cases[] = {
        {"the merge window's name box, then its Cancel",
         [this]() -> Form* {
             auto* merge = open<MergeForm>();
             // Merge entries take the form "name(n words)" that ListBoxes::mergeEntry builds. Two
             // lists are picked before Command1 opens the name box.
             for (const char* entry : {"Farm(1 words)", "Pets(2 words)"})
                 Gui::clickEntry(box(merge, "TheLists"), QString::fromUtf8(entry));
             return merge;
         },
         [] { return Form::find<MergeForm>() != nullptr; }, "Command1", Kind::Input, "Command2", {}, {}, 0, "Merged"},
        {"the build window's question, then its Cancel",
         [this]() -> Form* {
             // This picks a source list and a word, then presses Command3, which readies the
             // window so that Command2 asks whether to create the list.
             shared().NewListName = QStringLiteral("Zoo");
             auto* build = open<BuildListForm>();
             Gui::clickEntry(box(build, "TheLists"), QStringLiteral("Pets"));
             Gui::clickEntry(box(build, "List2"), QStringLiteral("cat"));
             Gui::click(build, "Command3");
             return build;
         },
         [] { return Form::find<BuildListForm>() != nullptr; }, "Command2", Kind::Message, "Command1", {},
         {"Tessivo: Are you sure you would like to create this new vocabulary list?"}, 0, ""},
        {"the editor's rename box, then its Cancel", []() -> Form* { return openEditor(); },
         [] { return Form::find<EditList>() != nullptr; }, "Rename List", Kind::Input, "Cancel", {MsgAnswer::Yes},
         {leaveEditor}, 1, "Pets"},
        {"the editor's save question, then its Cancel", []() -> Form* { return openEditor(); },
         [] { return Form::find<EditList>() != nullptr; }, "Save and Quit", Kind::Message, "Cancel",
         {MsgAnswer::Yes}, {"Save and quit?: Save changes to list?", leaveEditor}, 1, ""},
        {"the new list's rename box, then its Quit", []() -> Form* { return openNewList(); },
         [] { return Form::find<MakeNewList>() != nullptr; }, "Rename List", Kind::Input, "Quit", {MsgAnswer::No},
         {leaveNewList}, 1, "Zoo"},
        {"the new list's save question, then its Quit", []() -> Form* { return openNewList(); },
         [] { return Form::find<MakeNewList>() != nullptr; }, "Save and Quit", Kind::Message, "Quit",
         {MsgAnswer::No}, {"Confirm Save: Are you sure you want to save this list?", leaveNewList}, 1, ""},
        {"the new list's Quit question, then Quit again", []() -> Form* { return openNewList(); },
         [] { return Form::find<MakeNewList>() != nullptr; }, "Quit", Kind::Message, "Quit", {MsgAnswer::No},
         {leaveNewList, leaveNewList}, 1, ""},
        {"the management screen's name box for a built list, then its Quit Management",
         []() -> Form* {
             // The management screen is built directly rather than through open<>, which the
             // fixture uses for the other forms.
             auto* management = new Manager;
             management->Show();
             return management;
         },
         [] { return Form::find<Manager>() != nullptr; }, "Command12", Kind::Input, "QuitButton", {}, {}, 0,
         "Zoo"},
        {"the create-list tip, then its Cancel",
         [this]() -> Form* {
             auto* create = open<CreateList>();
             // A name, Check2 and the second combo entry are set so that Command2 shows the tip
             // recorded in this case's messages.
             create->findChild<QLineEdit*>(QStringLiteral("NewName"))->setText(QStringLiteral("Zoo"));
             Gui::click(create, "Check2");
             create->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1);
             return create;
         },
         [] { return Form::find<CreateList>() != nullptr; }, "Command2", Kind::Message, "Command1", {},
         {"Tessivo: Tip: When creating your Foreign Language list, the \"word\" should be the English word and the "
          "\"definition\" should be the foreign language translation."},
         0, ""},
    };
    // The box is the window's own and closes with it, or it stands over another window (the
    // button was pressed while that one was active) and is answered after the window went.
    for (const bool answeredAfter : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            SCOPED_TRACE(answeredAfter ? "answered after the window went" : "closed with the window");
            // The QPointer turns null when the window is deleted, which the last check waits for.
            const QPointer<Form> window = c.open();
            ASSERT_TRUE(Gui::waitFor([&] { return window->isActiveWindow(); }));
            if (answeredAfter) {
                // The fixture's manager window is made active, so the box opens while that window,
                // not the case's own, is active.
                Form* other = manager();
                other->activateWindow();
                ASSERT_TRUE(Gui::waitFor([&] { return other->isActiveWindow(); }));
                // The create-list dialog closes when another window becomes active.
                if (!window || window->isUnloaded())
                    continue;
            }
            ScriptedDialogs::reset();
            const QString leaves = QString::fromUtf8(c.leaves);
            const QString typed = QString::fromUtf8(c.typed);
            // When a box of the case's kind appears, the handler presses the window's way out
            // while the box is still open. In the second pass it then answers the box as a teacher
            // going on would, after its window has gone; the later checks show that this answer
            // writes nothing and opens nothing.
            ScriptedDialogs::answerOnScreen(c.box, [window, leaves, answeredAfter, typed](QDialog* box) {
                Gui::click(window, leaves);
                if (answeredAfter)
                    answerYes(box, typed);
            });
            // These are replies to the questions the way out asks: Yes to quitting the editor
            // without saving, and No to saving the new list.
            for (const MsgAnswer answer : c.leavingAnswers)
                ScriptedDialogs::answerMessage(answer);
            // Earlier cases may have left manager windows counted, so only the growth during this
            // case is compared.
            const int managersBefore = m_managers->count();

            // The scripted handler runs inside this click, so the window has already been told to
            // leave by the time it returns.
            Gui::click(window, c.opensBox);
            EXPECT_FALSE(c.isOpen());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box stays open";
            EXPECT_EQ(ScriptedDialogs::titledMessages(), c.messages);
            EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
            EXPECT_EQ(stored(), crlf(Stored));
            EXPECT_EQ(m_managers->count() - managersBefore, c.managersShown);
            EXPECT_EQ(Form::find<MakeNewList>(), nullptr) << "no new-list window opens";
            EXPECT_EQ(m_builds->count(), 0) << "no build window opens";
            // Deletion comes after the handler that opened the box has returned, so it is waited
            // for rather than checked at once.
            EXPECT_TRUE(Gui::waitFor([&] { return window.isNull(); }));
        }
    }
}
