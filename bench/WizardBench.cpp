/*
 * Times two set-up screens: the list chooser over a generated file of 200 lists of 50 words, and
 * the word-picking screen loading 1000 words. Each screen is made, and later unloaded and deleted,
 * with timing paused, so only showing it and filling it is timed.
 */
#include "platform/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "setup/ChooseList.h"
#include "setup/PickWords.h"
#include "state/SharedState.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The DeferredDelete events are sent at once, so the screen is gone before the next round makes
// another.
void destroyLater(Form* screen)
{
    screen->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list choice over 200 lists of 50 words: from the window's show until its names are shown
// (the timed span holds the 1 ms of its timer as well).
void BM_ChooseListShowsNames(benchmark::State& state)
{
    ProgramFolder::set(QStringLiteral(TESSIVO_SHIPPED_DIR));
    QTemporaryDir dir;
    QStringList lines;
    for (int list = 1; list <= 200; ++list) {
        if (list > 1)
            lines += QStringLiteral("<New List>");
        lines += QStringLiteral("Unit %1").arg(list);
        for (int word = 1; word <= 50; ++word)
            lines << QStringLiteral("word%1x%2").arg(list).arg(word)
                  << QStringLiteral("what word %1 of unit %2 means").arg(word).arg(list);
    }
    // The generated file sits in a temporary folder while the program folder stays the shipped
    // one; ListFilePath points the chooser at that file.
    shared().ListFilePath = dir.path() + QStringLiteral("/thelists.dat");
    TextFile::writeLines(shared().ListFilePath, lines);

    for (auto _ : state) {
        state.PauseTiming();
        auto* screen = new ChooseList;
        auto* names = screen->findChild<QListWidget*>(QStringLiteral("TheLists"));
        state.ResumeTiming();
        screen->Show();
        // Show returns before the names are in, so events are processed until the box is visible;
        // that is where the timed span ends.
        while (!names->isVisible())
            QCoreApplication::processEvents();
        state.PauseTiming();
        benchmark::DoNotOptimize(names->count());
        destroyLater(screen);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChooseListShowsNames)->Unit(benchmark::kMillisecond);

// The word marking's load with a list of 1000 words.
void BM_PickWordsLoadsThousandWords(benchmark::State& state)
{
    ProgramFolder::set(QStringLiteral(TESSIVO_SHIPPED_DIR));
    for (auto _ : state) {
        state.PauseTiming();
        // The words are set again each round, with timing paused, so every load starts from the
        // same 1000 words whatever the previous load left.
        SharedState& s = shared();
        s.ActivityCode = Activity::SpellingQuiz;
        s.WordCount = SharedState::MaxWords;
        for (int i = 1; i <= SharedState::MaxWords; ++i) {
            s.Words[i] = QStringLiteral("word%1").arg(i);
            s.Definitions[i] = QStringLiteral("the meaning of word %1").arg(i);
        }
        auto* screen = new PickWords;
        state.ResumeTiming();
        screen->Show();
        state.PauseTiming();
        destroyLater(screen);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickWordsLoadsThousandWords)->Unit(benchmark::kMillisecond);

} // namespace
