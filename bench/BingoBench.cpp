#include "cards/BingoRun.h"
#include "cards/CallSheet.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Keeps the file it was asked to open and opens nothing.
class KeptOpener final : public Shell::Opener
{
public:
    explicit KeptOpener(QString& opened)
        : m_opened(opened)
    {
    }
    int open(const QString& target, bool) override
    {
        m_opened = target;
        return Shell::Opened;
    }

private:
    QString& m_opened;
};

// 999 cards of a 24-word list for the word processor: the call sheet, the cards as text, the
// file saved and its markers made page breaks.
void BM_BingoCardsToWordProcessor(benchmark::State& state)
{
    QTemporaryDir folder;
    ProgramFolder::set(folder.path());
    QString opened;
    Shell::install(std::make_unique<KeptOpener>(opened));
    resetSharedState();
    SharedState& s = shared();
    s.WordCount = 24;
    for (int k = 1; k <= s.WordCount; ++k) {
        s.Words[k] = QStringLiteral("vocabulary%1").arg(k);
        s.Definitions[k] = QStringLiteral("the meaning of vocabulary word number %1").arg(k);
    }
    s.BingoCardCount = 999;
    qint64 bytes = 0;
    for (auto _ : state) {
        RichTextBox box;
        BuildCallSheet(box, s);
        const BingoRunResult result = HandBingoRunToWordProcessor(box, s, [](int) {});
        bytes = QFile(result.file).size();
        if (result.outcome != BingoRunResult::Outcome::Opened || opened != result.file)
            state.SkipWithError("the file was not handed over");
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    Shell::install(nullptr);
}
BENCHMARK(BM_BingoCardsToWordProcessor)->Unit(benchmark::kMillisecond);

} // namespace
