#include "lists/ListFile.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Lists = 500;
constexpr int WordsPerList = 40;

// A teacher's large file: 500 lists of 40 words, every tenth one a foreign-language list.
class LargeListFile final
{
public:
    LargeListFile()
    {
        QStringList lines;
        for (int list = 1; list <= Lists; ++list) {
            if (list > 1)
                lines += QStringLiteral("<New List>");
            lines += list % 10 == 0 ? QStringLiteral("[F]French %1").arg(list)
                                    : QStringLiteral("Unit %1 words").arg(list);
            for (int word = 1; word <= WordsPerList; ++word) {
                lines += QStringLiteral("word%1x%2").arg(list).arg(word);
                lines += QStringLiteral("the meaning of word %1 in list %2").arg(word).arg(list);
            }
        }
        TextFile::writeLines(path(), lines);
    }

    QString path() const { return m_dir.path() + QStringLiteral("/thelists.dat"); }

private:
    QTemporaryDir m_dir;
};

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
        const QString first = ListFile::ReadListNames(file.path(), ListFile::NamePrefix::Keep).first();
        const ListFile::WordEntries entries =
            ListFile::ReadList(file.path(), first, ListFile::ListMatch::NameLine).entries;
        state.ResumeTiming();
        if (ListFile::ReplaceList(file.path(), first, first, entries) != ListFile::Status::Ok) {
            state.SkipWithError("the list file could not be written");
            break;
        }
    }
}
BENCHMARK(BM_ReplaceList)->Unit(benchmark::kMillisecond);

} // namespace
