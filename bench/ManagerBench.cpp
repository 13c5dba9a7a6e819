#include "LargeListFile.h"
#include "lists/MakeNewList.h"
#include "platform/Dialogs.h"
#include "platform/Program.h"
#include "platform/ProgramFolder.h"
#include "ProgramWindows.h"
#include "shell/Manager.h"
#include "state/SharedState.h"

#include <QCoreApplication>
#include <QFile>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// Says Yes (or OK) to every question, as the teacher would to go on.
class YesToEverything final : public Dialogs
{
public:
    MsgAnswer message(const QString&, MsgButtons buttons, MsgIcon, const QString&) override
    {
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::OK;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep() override {}
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<PrinterChoice> printer(const PrinterDialogRequest&) override { return std::nullopt; }
};

// The large list file as the program's own, in a program folder of its own (the backup goes there).
class ManagementFolder final
{
public:
    ManagementFolder()
    {
        const QString shipped = QStringLiteral(TESSIVO_SHIPPED_DIR);
        QFile::copy(shipped + QStringLiteral("/kezdata.new"), m_lists.folder() + QStringLiteral("/kezdata.dat"));
        QFile::link(shipped + QStringLiteral("/images"), m_lists.folder() + QStringLiteral("/images"));
        ProgramFolder::set(m_lists.folder());
        shared().ListFilePath = m_lists.path();
        Dialogs::install(std::make_unique<YesToEverything>());
        QFile file(m_lists.path());
        file.open(QIODevice::ReadOnly);
        m_bytes = file.readAll();
    }

    // The list file as it was at the start.
    void restoreListFile() const
    {
        QFile file(m_lists.path());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(m_bytes);
    }

private:
    LargeListFile m_lists;
    QByteArray m_bytes;
};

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
    Program::setMaker(Program::Window::Manager, [] { return nullptr; });
    shared().NewListName = QStringLiteral("Farm animals");
    shared().WordsOnlyList = false;
    shared().LanguageCode.clear();
    for (auto _ : state) {
        state.PauseTiming();
        folder.restoreListFile();
        auto* window = new MakeNewList;
        window->Show();
        auto* word = window->findChild<QLineEdit*>(QStringLiteral("TheWord"));
        auto* meaning = window->findChild<QLineEdit*>(QStringLiteral("TheMeaning"));
        auto* add = window->findChild<QAction*>(QStringLiteral("Add Word"));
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
    auto* backup = manager->findChild<QPushButton*>(QStringLiteral("Command8"));
    backup->click();
    auto* button = manager->findChild<QPushButton*>(QLatin1String(command));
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
