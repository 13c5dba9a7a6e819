#include "generation/MazeDrawing.h"
#include "generation/MazePath.h"
#include "generation/WordMazeForm.h"
#include "platform/Clipboard.h"
#include "state/SharedState.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Thirty five-letter words, diagonal steps allowed.
void prepareThirtyWords(bool pathLettersOnly)
{
    resetSharedState();
    SharedState& s = shared();
    s.ActivityCode = Activity::Maze;
    s.WordCount = 30;
    for (int k = 1; k <= 30; ++k)
        s.Words[k] = QStringLiteral("w%1").arg(k, 4, 10, QLatin1Char('0'));
    s.MazeAllowDiagonals = true;
    s.MazePathLettersOnly = pathLettersOnly;
}

// Laying the path alone, every attempt it takes; "attempts" is the mean per maze, "most" the
// largest number seen, "failed" the mazes that no attempt laid.
void BM_MazeLayThirtyWords(benchmark::State& state)
{
    prepareThirtyWords(true);
    int64_t attempts = 0;
    int most = 0;
    int failed = 0;
    for (auto _ : state) {
        const MazePath path = layMazePath(shared());
        failed += path.laid ? 0 : 1;
        attempts += path.attempts;
        most = std::max(most, path.attempts);
    }
    state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
    state.counters["most"] = most;
    state.counters["failed"] = failed;
}
BENCHMARK(BM_MazeLayThirtyWords)->Unit(benchmark::kMillisecond);

// The maze window from its load to its unload: laid, drawn, copied to the clipboard (its 1-ms
// timer included). Argument 1: only the path's letters; 0: random letters in every empty cell.
void BM_MazeWindowThirtyWords(benchmark::State& state)
{
    prepareThirtyWords(state.range(0) == 1);
    int failed = 0;
    for (auto _ : state) {
        if (!WordMazeForm::makeMaze(nullptr))
            ++failed;
        state.PauseTiming();
        benchmark::DoNotOptimize(Clipboard::picture().width());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["failed"] = failed;
}
BENCHMARK(BM_MazeWindowThirtyWords)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
