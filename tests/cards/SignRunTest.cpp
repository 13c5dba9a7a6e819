/*
 * Tests sign printing: SignWordSize picks a font size for a word, ComposeSign lays a sign into a
 * rich text box, and PrintSigns prints one job per word. Each test starts with reset shared state,
 * a fresh recording backend and a landscape printer, and TearDown installs another recorder so a
 * backend that a test installs does not outlive it. widthAt measures with the current printer's
 * font settings, so it leaves that printer set to the font it measured. signLines reads back each
 * paragraph's text and character format from the composed document for the checks.
 */
#include "cards/SignRun.h"

#include "BingoTestWords.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/RichTextBox.h"
#include "setup/SignFormat.h"
#include "state/SharedState.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class Signs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        recording = &RecordingPrinterBackend::install();
        // Landscape is set because the nine-tenths bound comes from the printer's ScaleWidth,
        // which depends on the orientation.
        Printer::current().setOrientation(PrintOrientation::Landscape);
    }
    void TearDown() override { RecordingPrinterBackend::install(); }

    Printer& printer() { return Printer::current(); }

    // The width of the word in the bold face at the size, against the share of the page it may take.
    double widthAt(const QString& word, const QString& font, int size)
    {
        printer().setFontName(font);
        printer().setFontBold(true);
        printer().setFontSize(size);
        return printer().TextWidth(word);
    }

    RecordingPrinterBackend* recording = nullptr;
    // One box is shared by every ComposeSign call in a test, and each call's result is read from
    // it.
    RichTextBox box;
};

struct SizedWord
{
    const char* word;
    const char* font;
};

// Google Test calls this to name a parameter in failure output, as in "cat" in Arial.
void PrintTo(const SizedWord& sized, std::ostream* os)
{
    *os << '"' << sized.word << "\" in " << sized.font;
}

class SignWordSizes : public Signs, public ::testing::WithParamInterface<SizedWord>
{
};

TEST_P(SignWordSizes, TakeTheLargestSizeUnderNineTenthsOfTheWidth)
{
    const QString word = QString::fromUtf8(GetParam().word);
    const QString font = QString::fromUtf8(GetParam().font);
    const double widest = 0.9 * printer().ScaleWidth();
    const int size = SignWordSize(printer(), word, font);
    ASSERT_GE(size, 1);
    ASSERT_LE(size, 120);
    // Together these bound the choice from both sides: the chosen size fits strictly under the
    // limit, and one point more does not, unless the size is already at the 120-point cap.
    EXPECT_LT(widthAt(word, font, size), widest);
    if (size < 120) {
        EXPECT_GE(widthAt(word, font, size + 1), widest);
    }
}

INSTANTIATE_TEST_SUITE_P(Words, SignWordSizes,
                         ::testing::Values(SizedWord{"antidisestablishment", "Times New Roman"},
                                           SizedWord{"photosynthesis", "Courier New"},
                                           SizedWord{"WWWWWWWWWWWWWWWWWW", "Arial"}));

TEST_F(Signs, AShortWordIs120PointAndOneThatFitsNowhereIsOnePoint)
{
    EXPECT_EQ(SignWordSize(printer(), QStringLiteral("cat"), QStringLiteral("Times New Roman")), 120);
    EXPECT_GT(SignWordSize(printer(), QStringLiteral("photosynthesis"), QStringLiteral("Times New Roman")), 40);
    // Four thousand W characters fit at no size, so the result falls to the 1-point floor rather
    // than below it.
    EXPECT_EQ(SignWordSize(printer(), QString(4000, QLatin1Char('W')), QStringLiteral("Times New Roman")), 1);
}

// One paragraph of a composed sign as a test reads it.
struct SignLine
{
    QString text;
    double size;
    bool bold;
    bool italic;
    bool underline;
    QColor color;
    QString font;
};

QList<SignLine> signLines(const QTextDocument& document)
{
    QList<SignLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's length counts its closing separator, so a length above 1 means it has text and
        // the first fragment's format is read. Empty spacer lines carry their size only in the
        // block's own character format.
        const QTextCharFormat f = block.length() > 1 ? block.begin().fragment().charFormat() : block.charFormat();
        EXPECT_TRUE(block.blockFormat().alignment() & Qt::AlignHCenter) << block.text().toStdString();
        // A foreground with no brush is read as black, the default text colour.
        lines.append({block.text(), f.fontPointSize(), f.fontWeight() == QFont::Bold, f.fontItalic(),
                      f.fontUnderline(), f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color(),
                      f.fontFamilies().toStringList().value(0)});
    }
    return lines;
}

TEST_F(Signs, AWordAndDefinitionSignReadsSpacerWordBlankAndDefinition)
{
    useBingoWords({"cat", "volcano"});
    SharedState& s = shared();
    s.SignContent = SignFormat::WordAndDefinition;
    s.WordFontName = QStringLiteral("Courier New");
    // Colours are given with red in the low byte, as the expected QColors below show: 0xFF reads
    // as red and 0xFF0000 as blue.
    s.WordFontColor = 0xFF;     // red
    s.DefinitionFontColor = 0xFF0000; // blue
    // The last argument picks the word by a position counted from one; 2 gives "volcano", as the
    // lines below show.
    ComposeSign(box, printer(), s, 2);

    // Expected layout: an empty 80-point spacer, then the word bold and underlined at its fitted
    // size. After it comes an empty 50-point line, then the definition bold and italic at 50
    // points in Times New Roman, since only the word's font was changed.
    const QList<SignLine> lines = signLines(*box.document());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].text, "");
    EXPECT_EQ(lines[0].size, 80);
    EXPECT_EQ(lines[1].text, "volcano");
    EXPECT_EQ(lines[1].size, SignWordSize(printer(), "volcano", "Courier New"));
    EXPECT_TRUE(lines[1].bold);
    EXPECT_TRUE(lines[1].underline);
    EXPECT_FALSE(lines[1].italic);
    EXPECT_EQ(lines[1].font, "Courier New");
    EXPECT_EQ(lines[1].color, QColor(255, 0, 0));
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(lines[2].size, 50);
    EXPECT_EQ(lines[3].text, "means volcano");
    EXPECT_EQ(lines[3].size, 50);
    EXPECT_TRUE(lines[3].bold);
    EXPECT_TRUE(lines[3].italic);
    EXPECT_FALSE(lines[3].underline);
    EXPECT_EQ(lines[3].font, "Times New Roman");
    EXPECT_EQ(lines[3].color, QColor(0, 0, 255));
}

TEST_F(Signs, ContentOneOfThePartsOnly)
{
    useBingoWords({"cat"});
    shared().SignContent = SignFormat::WordOnly;
    ComposeSign(box, printer(), shared(), 1);
    // The leading newline is the spacer line, and the trailing one is the empty line that would
    // precede a definition.
    EXPECT_EQ(box.Text(), "\ncat\n");

    shared().SignContent = SignFormat::DefinitionOnly;
    ComposeSign(box, printer(), shared(), 1);
    EXPECT_EQ(box.Text(), "\nmeans cat");
    const QList<SignLine> lines = signLines(*box.document());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size, 50) << "no 80-point spacer above the definition";
    EXPECT_TRUE(lines[1].italic);
}

TEST_F(Signs, EachWordIsALandscapeJobOfOnePage)
{
    useBingoWords(numberedWords(20));
    // Portrait is set first to show that PrintSigns sets landscape itself for each job.
    printer().setOrientation(PrintOrientation::Portrait);
    const SignRunResult result = PrintSigns(box, printer(), shared());
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.signsPrinted, 20);
    ASSERT_EQ(recording->jobs().size(), 20);
    for (int i = 0; i < 20; ++i) {
        const PrintJob& job = recording->jobs()[i];
        EXPECT_EQ(job.orientation, PrintOrientation::Landscape);
        EXPECT_EQ(job.pageCount, 1);
        ASSERT_EQ(job.ops.size(), 1);
        EXPECT_EQ(job.ops[0].text, QStringLiteral("\nw%1\n\nmeans w%1").arg(i + 1));
        // Inside half-inch margins of the 11 x 8.5 inch page, whose printable area starts a quarter inch in.
        EXPECT_EQ(job.ops[0].from, QPointF(150, 150));
        EXPECT_EQ(job.ops[0].to, QPointF(6150, 4650));
    }
}

TEST_F(Signs, StopsAtTheFirstSignThatCouldNotBePrinted)
{
    useBingoWords(numberedWords(5));
    // With the third job set to fail, the run stops there and reports the two signs already
    // printed.
    recording->failAfter(2);
    const SignRunResult result = PrintSigns(box, printer(), shared());
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.signsPrinted, 2);
}

TEST_F(Signs, APrintedSignIsALandscapePdfPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A reference is kept before ownership moves into Printer::install, so the file it wrote can
    // be found afterwards.
    auto backend = std::make_unique<PdfPrinterBackend>(dir.path());
    PdfPrinterBackend& pdf = *backend;
    Printer::install(std::move(backend));
    useBingoWords({"cat"});
    ASSERT_TRUE(PrintSigns(box, Printer::current(), shared()).complete);

    QFile file(pdf.lastFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(file.readAll());
    // The pattern "[^s]" skips the /Pages tree node, so exactly one page object must be present.
    EXPECT_EQ(content.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    const QRegularExpressionMatch box = QRegularExpression("/MediaBox\\s*\\[([^\\]]*)\\]").match(content);
    ASSERT_TRUE(box.hasMatch());
    QStringList numbers;
    for (const QString& number : box.captured(1).split(' ', Qt::SkipEmptyParts))
        numbers << QString::number(qRound(number.toDouble()));
    // A MediaBox of 792 by 612 points is 11 by 8.5 inches at 72 points an inch, a landscape letter
    // page.
    EXPECT_EQ(numbers.join(' '), "0 0 792 612");
}

} // namespace
