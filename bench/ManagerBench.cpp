/*
 * Times the management screen's load, saving a new 40-word list, and the backup and restore
 * buttons, all over a ManagementFolder. Windows are unloaded, and their deletions run, with timing
 * paused, so no round inherits a window from the one before it.
 */
#include "ManagementFolder.h"
#include "lists/MakeNewList.h"
#include "platform/windows/Program.h"
#include "ProgramWindows.h"
#include "shell/Manager.h"
#include "state/SharedState.h"

#include <QCoreApplication>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// Sending the DeferredDelete events right after Unload deletes any window scheduled for deletion
// before the next round.
void unload(Form* window)
{
    window->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ManagerLoad(benchmark::State& state)
{
    const ManagementFolder folder;
    for (auto _ : state) {
        auto* manager = new Manager;
        manager->Show();
        state.PauseTiming();
        unload(manager);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ManagerLoad)->Unit(benchmark::kMillisecond);

// "Save and Quit" of a new list of 40 words, into the large file; the management screen that
// follows is left out (BM_ManagerLoad times it).
void BM_MakeNewListSavesFortyWords(benchmark::State& state)
{
    const ManagementFolder folder;
    // The Manager maker returns nullptr, so saving opens no management screen;
    // registerProgramWindows at the end puts the program's makers back.
    Program::setMaker(Program::Window::Manager, [] { return nullptr; });
    shared().NewListName = QStringLiteral("Farm animals");
    shared().WordsOnlyList = false;
    shared().LanguageCode.clear();
    for (auto _ : state) {
        state.PauseTiming();
        // Each round saves into the original 500-list file, not into a file that earlier rounds
        // made longer.
        folder.restoreListFile();
        auto* window = new MakeNewList;
        window->Show();
        auto* word = window->findChild<QLineEdit*>(QStringLiteral("TheWord"));
        auto* meaning = window->findChild<QLineEdit*>(QStringLiteral("TheMeaning"));
        auto* add = window->findChild<QAction*>(QStringLiteral("Add Word"));
        // The forty words are typed and added with timing paused; only "Save and Quit" is timed.
        for (int i = 1; i <= LargeListFile::WordsPerList; ++i) {
            word->setText(QStringLiteral("animal%1").arg(i));
            meaning->setText(QStringLiteral("what animal %1 is").arg(i));
            add->trigger();
        }
        auto* save = window->findChild<QAction*>(QStringLiteral("Save and Quit"));
        state.ResumeTiming();
        save->trigger();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    registerProgramWindows();
}
BENCHMARK(BM_MakeNewListSavesFortyWords)->Unit(benchmark::kMillisecond);

// "Backup Lists" (Command8) or "Restore Backup Lists" (Command9), from the click to the success message.
void managerCommand(benchmark::State& state, const char* command)
{
    const ManagementFolder folder;
    auto* manager = new Manager;
    manager->Show();
    // One untimed backup before the loop means Restore has a backup to read.
    auto* backup = manager->findChild<QPushButton*>(QStringLiteral("Command8"));
    backup->click();
    auto* button = manager->findChild<QPushButton*>(QLatin1String(command));
    // Each round clicks the same button on the one window, and QuietDialogs answers the success
    // message at once.
    for (auto _ : state)
        button->click();
    unload(manager);
}

void BM_Backup(benchmark::State& state)
{
    managerCommand(state, "Command8");
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

void BM_Restore(benchmark::State& state)
{
    managerCommand(state, "Command9");
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond);

} // namespace
