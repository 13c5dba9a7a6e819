/*
 * Times printing flash cards for a thousand-word words-only list in two ways: into PDF files in a
 * fresh temporary folder, and into a recording backend. Both build the same CardRun once, before
 * their loop, and make a new Printer each round with timing paused, so only CardSheets::print is
 * timed.
 */
#include "cards/CardSheets.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

// 1000 words of a words-only list: 250 sheets, every card with its grid.
CardRun thousandWordsOnly()
{
    CardRun run;
    for (int k = 1; k <= 1000; ++k) {
        run.words << QStringLiteral("vocab%1").arg(k);
        // Each word gets an empty definition so that both lists stay the same length, one entry
        // per card.
        run.definitions << QString();
    }
    run.wordsOnlyList = true;
    run.fontName = QStringLiteral("Times New Roman");
    run.wordSize = 22;
    run.definitionSize = 12;
    run.wordLabel = QStringLiteral("Word:");
    run.definitionLabel = QStringLiteral("Definition:");
    return run;
}

void BM_FlashCardsThousandWordsAsPdfFiles(benchmark::State& state)
{
    const CardRun run = thousandWordsOnly();
    std::optional<QTemporaryDir> dir;
    for (auto _ : state) {
        state.PauseTiming();
        dir.reset(); // the files of the last iteration are removed outside the timing
        dir.emplace();
        Printer printer(std::make_unique<PdfPrinterBackend>(dir->path()));
        state.ResumeTiming();
        // 250 is 1000 words at four cards a sheet; any other count ends the run with an error.
        if (CardSheets::print(CardGame::FlashCards, printer, run).sheetsPrinted != 250)
            state.SkipWithError("not every sheet was printed");
    }
}
BENCHMARK(BM_FlashCardsThousandWordsAsPdfFiles)->Unit(benchmark::kMillisecond);

void BM_FlashCardsThousandWordsRecorded(benchmark::State& state)
{
    const CardRun run = thousandWordsOnly();
    for (auto _ : state) {
        state.PauseTiming();
        Printer printer(std::make_unique<RecordingPrinterBackend>());
        state.ResumeTiming();
        // This variant checks no count, so DoNotOptimize keeps the result from being thrown away.
        benchmark::DoNotOptimize(CardSheets::print(CardGame::FlashCards, printer, run));
    }
}
BENCHMARK(BM_FlashCardsThousandWordsRecorded)->Unit(benchmark::kMillisecond);

} // namespace
