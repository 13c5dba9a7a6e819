/*
 * Tests the bingo run, which either prints the call sheet and each card to a recording printer
 * backend or writes them all into one RTF file that a recording shell opens in the word processor.
 * Each test loads 24 numbered words and sets the card count in the shared state, then builds the
 * call sheet into the fixture's rich text box before running. The run's callback appends each
 * finished card's number to `done`. Printer failures are injected by job number, and failed writes
 * come from a program folder placed under a plain file or from a file-size limit. A final test
 * checks page-break marker replacement on its own.
 */
#include "cards/BingoRun.h"

#include "BingoTestWords.h"
#include "cards/BingoCard.h"
#include "cards/BingoCardText.h"
#include "cards/CallSheet.h"
#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "platform/Shell.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class BingoRun : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The returned backend is kept so that tests can read the recorded jobs and make later
        // jobs fail.
        recording = &RecordingPrinterBackend::install();
        useBingoWords(numberedWords(24));
    }
    void TearDown() override
    {
        // A fresh recording backend is installed again so that this test's jobs and failure
        // setting are not left in place.
        RecordingPrinterBackend::install();
        ProgramFolderTest::TearDown();
    }

    // The call sheet has to be in the box before the run, because its text becomes the first
    // printed job. The card count is narrowed to int16_t, the type of the shared field.
    BingoRunResult runDirect(int cards)
    {
        shared().BingoCardCount = int16_t(cards);
        BuildCallSheet(box, shared());
        return PrintBingoRun(box, Printer::current(), shared(), [this](int k) { done << k; });
    }

    // Builds the call sheet the same way as runDirect. The run then writes it and the cards to a
    // file, whose path comes back in result.file.
    BingoRunResult runHandOff(int cards)
    {
        shared().BingoCardCount = int16_t(cards);
        BuildCallSheet(box, shared());
        return HandBingoRunToWordProcessor(box, shared(), [this](int k) { done << k; });
    }

    // Collects the text of every operation in a job, so that two cards can be compared by content.
    static QStringList textsOf(const PrintJob& job)
    {
        QStringList texts;
        for (const PrintOp& op : job.ops)
            texts << op.text;
        return texts;
    }

    // Returns an empty string if the file cannot be opened. The bytes are read as Latin-1, so
    // every byte maps to one character.
    static QString fileText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    RecordingPrinterBackend* recording = nullptr;
    RichTextBox box;
    // Card numbers in the order the run reported them finished.
    QList<int> done;
};

TEST_F(BingoRun, DirectPrintIsAPortraitCallSheetAndALandscapeJobPerCard)
{
    // Starting in landscape proves that the run switches itself back to portrait for the call
    // sheet.
    Printer::current().setOrientation(PrintOrientation::Landscape); // as an earlier card run leaves it
    const BingoRunResult result = runDirect(3);
    EXPECT_EQ(result.outcome, BingoRunResult::Outcome::Printed);
    EXPECT_EQ(result.cardsPrinted, 3);
    EXPECT_EQ(done, QList<int>({1, 2, 3}));

    const QList<PrintJob>& jobs = recording->jobs();
    // There is one call sheet job plus one job per card, so 3 cards give 4 jobs.
    ASSERT_EQ(jobs.size(), 4);
    EXPECT_EQ(jobs[0].orientation, PrintOrientation::Portrait);
    ASSERT_FALSE(jobs[0].ops.isEmpty());
    EXPECT_EQ(jobs[0].ops[0].kind, PrintOp::Kind::RichText);
    EXPECT_TRUE(jobs[0].ops[0].text.startsWith(QStringLiteral("Vocabulary Bingo\nTeacher Call Sheet")));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(jobs[k].orientation, PrintOrientation::Landscape);
        EXPECT_EQ(jobs[k].pageCount, 1);
    }
    EXPECT_NE(textsOf(jobs[1]), textsOf(jobs[2])) << "each card is filled afresh";
}

// firstFailingJob counts all jobs from 1, and job 1 is the call sheet. The other two fields are
// the result the run should report.
struct FailingJob
{
    int firstFailingJob;
    bool callSheetPrinted;
    int cardsPrinted;
};

void PrintTo(const FailingJob& failing, std::ostream* os)
{
    *os << "job " << failing.firstFailingJob << " fails";
}

class BingoRunPrinterFailure : public BingoRun, public ::testing::WithParamInterface<FailingJob>
{
};

TEST_P(BingoRunPrinterFailure, StopsAtTheJobThatFailed)
{
    // failAfter(n) lets n jobs succeed. With firstFailingJob 4, the call sheet and cards 1 and 2
    // are recorded and card 3 fails.
    recording->failAfter(GetParam().firstFailingJob - 1);
    const BingoRunResult result = runDirect(5);
    EXPECT_EQ(result.outcome, BingoRunResult::Outcome::PrinterFailed);
    EXPECT_EQ(result.callSheetPrinted, GetParam().callSheetPrinted);
    EXPECT_EQ(result.cardsPrinted, GetParam().cardsPrinted);
    EXPECT_EQ(done.size(), GetParam().cardsPrinted);
    EXPECT_EQ(recording->jobs().size(), GetParam().firstFailingJob - 1);
}

// Job 1 fails on the call sheet itself, job 2 fails on the first card, and job 4 fails on the
// third card after two cards have printed.
INSTANTIATE_TEST_SUITE_P(Jobs, BingoRunPrinterFailure,
                         ::testing::Values(FailingJob{1, false, 0}, FailingJob{2, true, 0}, FailingJob{4, true, 2}));

class BingoHandOff : public BingoRun, public ::testing::WithParamInterface<int>
{
};

TEST_P(BingoHandOff, WritesTheCallSheetAndAPagePerCardAndOpensIt)
{
    const int cards = GetParam();
    const BingoRunResult result = runHandOff(cards);
    EXPECT_EQ(result.outcome, BingoRunResult::Outcome::Opened);
    EXPECT_EQ(done.size(), cards);
    // The hand-off file is written directly in the program folder.
    EXPECT_EQ(QFileInfo(result.file).absolutePath(), QFileInfo(ProgramFolder::path()).absoluteFilePath());
    // The file name must be temp followed by a number from 1 to 1000, without leading zeros, and
    // then .rtf.
    EXPECT_TRUE(QFileInfo(result.file).fileName().contains(QRegularExpression("^temp([1-9][0-9]{0,2}|1000)\\.rtf$")));
    ASSERT_EQ(RecordingShell::calls().size(), 1);
    EXPECT_EQ(RecordingShell::calls()[0].target, result.file);
    EXPECT_TRUE(RecordingShell::calls()[0].maximised);

    // The first text line of an empty card is common to every card, so counting it counts cards.
    const QString letters = BingoCardText::lines(BingoCard())[0];
    const QString rtf = fileText(result.file);
    EXPECT_FALSE(rtf.contains(PageBreakMarker));
    // Every marker has become a page break. With N cards there are N breaks, one after the call
    // sheet and one after each card except the last.
    EXPECT_EQ(rtf.count(QStringLiteral("\r\n\\page\r\n")), cards);
    // The call sheet comes first; after the last page break only the last card follows.
    const qsizetype lastBreak = rtf.lastIndexOf(QStringLiteral("\\page"));
    EXPECT_LT(rtf.indexOf(QStringLiteral("Teacher Call Sheet")), rtf.indexOf(QStringLiteral("\\page")));
    EXPECT_EQ(rtf.mid(lastBreak).count(letters), 1);

    // Reloading the file checks that the RTF parses back into one letters paragraph per card.
    RichTextBox opened;
    ASSERT_TRUE(opened.loadFile(result.file));
    const QStringList paragraphs = opened.Text().split('\n');
    EXPECT_EQ(paragraphs.count(letters), cards);
}

INSTANTIATE_TEST_SUITE_P(Cards, BingoHandOff, ::testing::Values(1, 3));

TEST_F(BingoRun, HandOffWithoutAWordProcessorKeepsTheFile)
{
    // When the shell cannot open the file, the run reports that there is no word processor but the
    // file stays on disk.
    RecordingShell::setResult(Shell::Failed);
    const BingoRunResult result = runHandOff(2);
    EXPECT_EQ(result.outcome, BingoRunResult::Outcome::NoWordProcessor);
    EXPECT_TRUE(QFileInfo::exists(result.file));
}

TEST_F(BingoRun, AFileThatCannotBeWrittenIsNeitherRewrittenNorOpened)
{
    // A program folder below a plain file cannot hold files, whoever runs the test.
    ProgramFolder::set(file(QStringLiteral("kezdata.new")) + QStringLiteral("/below"));
    const BingoRunResult result = runHandOff(1);
    // The real folder is restored at once, before the checks, so that the teardown uses it.
    ProgramFolder::set(folder());
    EXPECT_EQ(result.outcome, BingoRunResult::Outcome::NotWritten);
    EXPECT_TRUE(RecordingShell::calls().isEmpty());
}

// A hand-off file past a file-size limit (ulimit -f, or a disk that fills), shorter than the
// buffers of a file class, over a longer file that an earlier run left under the same name: the
// earlier file stays whole and nothing is opened.
TEST_F(BingoRun, AHandOffCutShortLeavesTheEarlierFileWholeAndOpensNothing)
{
    // The same run again draws the same cards and the same name.
    Random::reset();
    // The first run supplies the name and size of the file that the repeated run will write.
    const QString path = runHandOff(2).file;
    const qint64 size = QFileInfo(path).size();
    ASSERT_LT(size, 16 * 1024);
    // The earlier file is over 20000 bytes, longer than the new one, so any in-place write that
    // truncated it or left part of it would show.
    const QByteArray earlier = "{\\rtf1 " + QByteArray(20000, 'x') + "}";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write(earlier), earlier.size());
    old.close();
    // The first run's shell call is cleared, so that the final check sees only the second run.
    RecordingShell::reset();

    Random::reset();
    // The box is emptied so that the second run builds its call sheet from the same starting point
    // as the first.
    box.clear();
    BingoRunResult result;
    {
        // The limit is half the real size, so a file of, say, 10000 bytes is cut off at 5000. The
        // scope lifts the limit before the checks read any files.
        const FileSizeLimit limit(rlim_t(size / 2));
        result = runHandOff(2);
    }
    ASSERT_EQ(result.file, path);
    EXPECT_EQ(result.outcome, BingoRunResult::Outcome::NotWritten);
    EXPECT_EQ(readBytes(QFileInfo(path).fileName()), earlier);
    EXPECT_TRUE(RecordingShell::calls().isEmpty());
    // Hidden files are listed too, so a leftover temporary file of any kind would appear next to
    // the hand-off file.
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*temp*")}, QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()})
        << "no temporary file is left";
}

TEST(BingoRunMarkers, OnlyWholeMarkerLinesBecomePageBreaks)
{
    // Only a line that is exactly "\par PPPPP", with optional spaces around it, becomes \page. Six
    // P's, a control word such as \b in front, or text in front all leave the line alone. The
    // final marker ends in a bare \n and still becomes \page, keeping its \n.
    EXPECT_EQ(ReplacePageBreakMarkers("{\\rtf1\r\n\\par PPPPP\r\n  \\par PPPPP  \r\n\\par PPPPPP\r\n\\par \\b PPPPP\r\n"
                                      "\\par x PPPPP\r\n\\par PPPPP\n}"),
              "{\\rtf1\r\n\\page\r\n\\page\r\n\\par PPPPPP\r\n\\par \\b PPPPP\r\n\\par x PPPPP\r\n\\page\n}");
}

} // namespace
