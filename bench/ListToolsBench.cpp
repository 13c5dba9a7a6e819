#include "ManagementFolder.h"
#include "ProgramWindows.h"
#include "lists/AddWord.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/EditList.h"
#include "lists/MergeForm.h"
#include "platform/windows/Program.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

// The list tools over the large list file, as the teacher uses them from the management screen.

void unloadAll()
{
    for (Form* form : Form::openForms())
        form->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A list in the middle of the file, in the middle of the sorted list boxes too.
const QString MiddleList = QStringLiteral("Unit 251 words");

// From the chooser's opening (the names read and sorted into its box) to the editor showing the
// chosen list's words.
void BM_ListEditorOpens(benchmark::State& state)
{
    const ManagementFolder folder;
    for (auto _ : state) {
        auto* chooser = new EditChooseList;
        chooser->Show();
        Gui::clickEntry(Gui::control<QListWidget>(chooser, "TheLists"), MiddleList);
        Gui::click(chooser, "Command1");
        state.PauseTiming();
        auto* editor = Form::find<EditList>();
        if (!editor || Gui::control<QListWidget>(editor, "WordList")->count() != LargeListFile::WordsPerList) {
            state.SkipWithError("the editor did not show the list");
            break;
        }
        unloadAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListEditorOpens)->Unit(benchmark::kMillisecond);

// "Save and Quit" of the list with a word added; the management screen that follows is left out
// (BM_ManagerLoad times it).
void BM_ListEditorSavesAnEdit(benchmark::State& state)
{
    const ManagementFolder folder;
    Program::setMaker(Program::Window::Manager, [] { return nullptr; });
    for (auto _ : state) {
        state.PauseTiming();
        folder.restoreListFile();
        shared().CurrentListName = MiddleList;
        shared().WordsOnlyList = false;
        auto* editor = new EditList;
        editor->Show();
        Gui::control<QAction>(editor, "Add Word")->trigger();
        auto* add = Form::find<AddWord>();
        Gui::control<QLineEdit>(add, "Text1")->setText(QStringLiteral("newword"));
        Gui::control<QLineEdit>(add, "Text2")->setText(QStringLiteral("a word added in the editor"));
        Gui::click(add, "Command1");
        auto* save = Gui::control<QAction>(editor, "Save and Quit");
        state.ResumeTiming();
        save->trigger();
        state.PauseTiming();
        if (!editor->isUnloaded()) {
            state.SkipWithError("the list was not saved");
            break;
        }
        unloadAll();
        state.ResumeTiming();
    }
    registerProgramWindows();
}
BENCHMARK(BM_ListEditorSavesAnEdit)->Unit(benchmark::kMillisecond);

// The delete dialog's opening (the file's lines read, the names sorted into its box), then one
// list chosen and deleted with "Delete" and "Yes".
void BM_DeleteListOpensAndDeletesOne(benchmark::State& state)
{
    const ManagementFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        folder.restoreListFile();
        state.ResumeTiming();
        auto* dialog = new DeleteList;
        dialog->Show();
        auto* names = Gui::control<QListWidget>(dialog, "TheLists");
        Gui::clickEntry(names, MiddleList);
        Gui::click(dialog, "Command1");
        Gui::click(dialog, "Yes");
        state.PauseTiming();
        if (names->count() != LargeListFile::Lists - 1) {
            state.SkipWithError("the list was not deleted");
            break;
        }
        unloadAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteListOpensAndDeletesOne)->Unit(benchmark::kMillisecond);

// The merge dialog's opening, 20 lists chosen with clicks, "OK", a new name, and their 800 words
// appended.
void BM_MergeTwentyLists(benchmark::State& state)
{
    const ManagementFolder folder(QStringLiteral("Twenty units"));
    for (auto _ : state) {
        state.PauseTiming();
        folder.restoreListFile();
        state.ResumeTiming();
        auto* dialog = new MergeForm;
        dialog->Show();
        auto* lists = Gui::control<QListWidget>(dialog, "TheLists");
        for (int row = 0; row < 20 * 20; row += 20)
            Gui::clickEntry(lists, lists->item(row)->text());
        Gui::click(dialog, "Command1");
        state.PauseTiming();
        if (!dialog->isUnloaded()) {
            state.SkipWithError("nothing was merged");
            break;
        }
        unloadAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeTwentyLists)->Unit(benchmark::kMillisecond);

} // namespace
