#include "document/QuizForm.h"
#include "generation/PleaseWait.h"
#include "platform/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "state/ColorClue.h"
#include "state/SharedState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace {

QString numberedWord(int k)
{
    return QStringLiteral("vocabulary%1").arg(k);
}

// 1000 words with definitions and a heading with both blanks lines, as the set-up leaves them.
void prepareThousandWords(Activity::Code activityCode, QString (*wordFor)(int))
{
    ProgramFolder::set(QStringLiteral(TESSIVO_SHIPPED_DIR));
    resetSharedState();
    SharedState& s = shared();
    s.ActivityCode = activityCode;
    s.WordCount = SharedState::MaxWords;
    for (int k = 1; k <= SharedState::MaxWords; ++k) {
        s.Words[k] = wordFor(k);
        s.Definitions[k] = QStringLiteral("the meaning of vocabulary word number %1").arg(k);
    }
    s.GiveDefinitions = true;
    s.LetterPattern = 0;
    s.ClozeEveryLetters = 1;
    s.ClozeBlanksAtATime = 2;
    s.WorksheetHeading = QStringLiteral("Unit 1 Worksheet");
    s.WorksheetDirections = QStringLiteral("Follow the directions.");
    s.HeadingBlanksLine1 = QStringLiteral("Name:____________________________                    Date:______");
    s.HeadingBlanksLine2 = QStringLiteral("Class:______________________________");
}

// The process's peak resident memory so far, in megabytes.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// The frame's tick: heading, items, answer key and the worksheet window shown (the one-second
// wait before it is not part of the figure).
void timeTicks(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* wait = new PleaseWait;
        wait->Show();
        state.ResumeTiming();
        wait->Timer1_Timer();
        state.PauseTiming();
        QuizForm* quiz = Form::find<QuizForm>();
        benchmark::DoNotOptimize(quiz->QuizBox()->length());
        quiz->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void generate(benchmark::State& state, Activity::Code activityCode, QString (*wordFor)(int) = numberedWord)
{
    prepareThousandWords(activityCode, wordFor);
    timeTicks(state);
}

// A program folder like the shipped one whose cs folder holds one set, "fifty": a blank drawing
// with fifty regions in ten columns and five rows, of the eight colours in turn.
QString fiftyRegionProgramFolder()
{
    static QTemporaryDir folder;
    const QDir shipped(QStringLiteral(TESSIVO_SHIPPED_DIR));
    for (const QString& entry : shipped.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != QLatin1String("cs"))
            QFile::link(shipped.filePath(entry), folder.filePath(entry));
    QDir(folder.path()).mkdir(QStringLiteral("cs"));
    QImage drawing(665, 449, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    drawing.save(folder.filePath(QStringLiteral("cs/fifty.jpg")), "JPG");
    QStringList records;
    for (int r = 0; r < 50; ++r)
        records << QString::number(r % 10 * 990 + 60) << QString::number(r / 10 * 1340 + 60) << QString::number(r % 8 + 1)
                << QStringLiteral("10");
    TextFile::writeLines(folder.filePath(QStringLiteral("cs/fifty.cs")), records);
    return folder.path();
}

void BM_ClozeWorksheetThousandWords(benchmark::State& state)
{
    generate(state, Activity::Cloze);
}
BENCHMARK(BM_ClozeWorksheetThousandWords)->Unit(benchmark::kMillisecond);

void BM_BlackOutWorksheetThousandWords(benchmark::State& state)
{
    generate(state, Activity::BlackOut);
}
BENCHMARK(BM_BlackOutWorksheetThousandWords)->Unit(benchmark::kMillisecond);

// 6 to 12 letters, put together from letter groups that the misspelling rules know.
QString spellingWord(int k)
{
    static const char* const groups[] = {"ph", "ou", "tion", "ck", "ee", "ai", "ll", "s", "n", "er", "gh", "y", "b", "ie"};
    const int length = 6 + k % 7;
    QString word;
    for (int g = k; word.size() < length; g = (g * 7 + 3) % 1009)
        word += QLatin1String(groups[g % std::size(groups)]);
    return word.left(length);
}

void BM_SpellingQuizThousandWords(benchmark::State& state)
{
    generate(state, Activity::SpellingQuiz, spellingWord);
}
BENCHMARK(BM_SpellingQuizThousandWords)->Unit(benchmark::kMillisecond);

// A thousand words on fifty regions: fifty definition clues in two columns; the picture window's own
// 10-ms wait is part of the figure.
void BM_ColorInWorksheetFiftyRegions(benchmark::State& state)
{
    static const QString folder = fiftyRegionProgramFolder();
    prepareThousandWords(Activity::ColorIn, numberedWord);
    ProgramFolder::set(folder);
    SharedState& s = shared();
    s.ColorPictureName = QStringLiteral("fifty");
    s.ColorPicturePath = folder + QStringLiteral("/cs/fifty.jpg");
    s.ColorClueType = ColorClue::Definition;
    timeTicks(state);
}
BENCHMARK(BM_ColorInWorksheetFiftyRegions)->Unit(benchmark::kMillisecond);

void BM_DictionaryHuntThousandWords(benchmark::State& state)
{
    generate(state, Activity::DictionaryHunt);
}
BENCHMARK(BM_DictionaryHuntThousandWords)->Unit(benchmark::kMillisecond);

// The most words the riddle takes.
void BM_RiddleBlackOutTwentyFiveWords(benchmark::State& state)
{
    prepareThousandWords(Activity::RiddleBlackOut, numberedWord);
    SharedState& s = shared();
    s.WordCount = 25;
    s.RiddleText = QStringLiteral("Why did the chicken cross the road?");
    s.RiddlePunchline = QStringLiteral("To get to the other side.");
    timeTicks(state);
}
BENCHMARK(BM_RiddleBlackOutTwentyFiveWords)->Unit(benchmark::kMillisecond);

// A strip window for every word; run it alone (--benchmark_filter=Handwriting) for its peak_MB.
void BM_HandwritingSheetThousandWordsWithTracingLetters(benchmark::State& state)
{
    prepareThousandWords(Activity::Handwriting, numberedWord);
    shared().ShowTracingLetters = true;
    shared().ShowTypedWord = true;
    timeTicks(state);
}
BENCHMARK(BM_HandwritingSheetThousandWordsWithTracingLetters)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
