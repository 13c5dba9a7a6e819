/*
 * Times reading every list name, looking for a name that no list carries, and replacing a list,
 * each over a LargeListFile written once before its loop.
 */
#include "LargeListFile.h"
#include "lists/ListFile.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReadListNames(benchmark::State& state)
{
    const LargeListFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(ListFile::ReadListNames(file.path(), ListFile::NamePrefix::Remove));
}
BENCHMARK(BM_ReadListNames)->Unit(benchmark::kMillisecond);

void BM_ListNameExists(benchmark::State& state)
{
    const LargeListFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(ListFile::ListNameExists(file.path(), QStringLiteral("A New Name")));
}
BENCHMARK(BM_ListNameExists)->Unit(benchmark::kMillisecond);

// Saving the first list from the editor: it moves to the end, so every round finds a new one.
void BM_ReplaceList(benchmark::State& state)
{
    const LargeListFile file;
    for (auto _ : state) {
        state.PauseTiming();
        // The name keeps its prefix and is matched against the whole name line, because the lists
        // rotate: after nine rounds "[F]French 10" comes first.
        const QString first = ListFile::ReadListNames(file.path(), ListFile::NamePrefix::Keep).first();
        const ListFile::WordEntries entries =
            ListFile::ReadList(file.path(), first, ListFile::ListMatch::NameLine).entries;
        state.ResumeTiming();
        if (ListFile::ReplaceList(file.path(), first, first, entries).status != ListFile::Status::Ok) {
            state.SkipWithError("the list file could not be written");
            // SkipWithError does not end the loop by itself, so break stops after the first failed
            // write.
            break;
        }
    }
}
BENCHMARK(BM_ReplaceList)->Unit(benchmark::kMillisecond);

} // namespace
