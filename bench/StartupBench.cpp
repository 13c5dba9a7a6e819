#include "QuietDialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/windows/Form.h"
#include "platform/windows/Program.h"
#include "shell/SplashBack.h"
#include "shell/ZlSplash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder made from the shipped one: text files copied, picture folders linked.
class BenchFolder
{
public:
    BenchFolder()
    {
        const QDir shipped(QStringLiteral(TESSIVO_SHIPPED_DIR));
        for (const QFileInfo& entry : shipped.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = m_dir.filePath(entry.fileName());
            if (entry.isDir())
                QFile::link(entry.absoluteFilePath(), target);
            else
                QFile::copy(entry.absoluteFilePath(), target);
        }
        ProgramFolder::set(m_dir.path());
        Dialogs::install(std::make_unique<QuietDialogs>());
    }

    bool hasSettings() const
    {
        return QFile::exists(m_dir.filePath(QStringLiteral("kezdata.dat")))
            || QFile::exists(m_dir.filePath(QStringLiteral("kezdata.new")));
    }

private:
    QTemporaryDir m_dir;
};

void unloadAll()
{
    for (Form* form : Form::openForms())
        form->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The program's start without the splash's 2.5 s: the backdrop with its display checks, the
// splash brought up by the backdrop's first tick, then the title screen with its reset.
void startUpToTitle()
{
    auto* backdrop = new SplashBack;
    backdrop->Show();
    while (!Form::find<ZlSplash>())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Form::find<ZlSplash>()->CloseSplash();
    QCoreApplication::processEvents();
}

void BM_StartUpToTitle(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.hasSettings()) {
        state.SkipWithError("the shipped program folder has no settings file");
        return;
    }
    for (auto _ : state) {
        startUpToTitle();
        state.PauseTiming();
        unloadAll();
        state.ResumeTiming();
    }
}
// The first run is the program's first start in this process: fonts and pictures not cached yet.
BENCHMARK(BM_StartUpToTitle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond);

// A return to the title screen: the load with its whole reset.
void BM_TitleLoad(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.hasSettings()) {
        state.SkipWithError("the shipped program folder has no settings file");
        return;
    }
    for (auto _ : state) {
        Program::ShowTitle();
        state.PauseTiming();
        unloadAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TitleLoad)->Unit(benchmark::kMillisecond);

} // namespace
