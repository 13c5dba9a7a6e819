/*
 * Tests the Printer drawing interface against two backends. One is a recording backend that keeps
 * each finished job with its ops, page count, copies, orientation and printer name. The other
 * writes one PDF file per job into a folder. A job is built in order: settings and drawing calls,
 * an optional NewPage, then EndDoc, which closes the job and reports success; RichTextBox::print
 * runs a whole job by itself. The fixture installs a fresh recording backend before each test and
 * replaces it afterwards, so jobs never carry over. The PDF tests read saved files through readPdf
 * and use fault helpers to block the folder, fill the disk, kill the process mid-write, plant
 * another account's link, or take the file name first.
 */
#include "platform/Dialogs.h"
#include "platform/printing/Printer.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/printing/SystemPrinter.h"
#include "platform/richtext/RichTextBox.h"
#include "support/FileFaults.h"
#include "support/PdfPages.h"
#include "support/SystemCallTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/syscall.h>

#include <optional>

#include <gtest/gtest.h>

namespace {

class PrinterTest : public ::testing::Test
{
protected:
    // install() hands back the backend it just installed, and the test reads that backend's
    // finished jobs through this pointer; TearDown installs another one, so the next test starts
    // with no jobs.
    void SetUp() override { recording = &RecordingPrinterBackend::install(); }
    void TearDown() override { Printer::install(std::make_unique<RecordingPrinterBackend>()); }

    // Printer::current() is the printer whose jobs reach the installed recording backend, as the
    // job checks in each test show.
    Printer& printer() { return Printer::current(); }

    RecordingPrinterBackend* recording = nullptr;
};

// Text that takes more than one page.
QString pagesOfLines()
{
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines << QString("line %1").arg(i);
    return lines.join('\n');
}

} // namespace

// Each drawing call becomes one op that carries the settings current at that moment. The Line
// keeps Solid even though Dash is set before the Box, and the text op takes its place from
// CurrentX and CurrentY.
TEST_F(PrinterTest, RecordsEveryOperationWithItsSettings)
{
    Printer& p = printer();
    p.setScaleMode(PrintScaleMode::Pixels);
    p.setOrientation(PrintOrientation::Portrait);
    p.setDrawWidth(5);
    p.setDrawStyle(PrintDrawStyle::Solid);
    p.Line(10, 20, 30, 40);
    p.setDrawStyle(PrintDrawStyle::Dash);
    p.Box(1, 2, 3, 4);
    p.setFontName("Times New Roman");
    p.setFontSize(16);
    p.setFontUnderline(true);
    p.setFontBold(true);
    p.setCurrentX(100);
    p.setCurrentY(200);
    p.Print("Word:");
    // The job appears in the recording only once EndDoc has closed it.
    ASSERT_TRUE(p.EndDoc());

    ASSERT_EQ(recording->jobs().size(), 1);
    const PrintJob& job = recording->jobs()[0];
    EXPECT_EQ(job.pageCount, 1);
    EXPECT_EQ(job.copies, 1);
    // Settings calls add no ops, so only Line, Box and Print count here: three in all.
    ASSERT_EQ(job.ops.size(), 3);
    EXPECT_EQ(job.ops[0].kind, PrintOp::Kind::Line);
    EXPECT_EQ(job.ops[0].from, QPointF(10, 20));
    EXPECT_EQ(job.ops[0].to, QPointF(30, 40));
    EXPECT_EQ(job.ops[0].drawWidth, 5);
    EXPECT_EQ(job.ops[0].drawStyle, PrintDrawStyle::Solid);
    EXPECT_EQ(job.ops[1].kind, PrintOp::Kind::Box);
    EXPECT_EQ(job.ops[1].drawStyle, PrintDrawStyle::Dash);
    EXPECT_EQ(job.ops[2].kind, PrintOp::Kind::Text);
    EXPECT_EQ(job.ops[2].text, "Word:");
    EXPECT_EQ(job.ops[2].from, QPointF(100, 200));
    EXPECT_EQ(job.ops[2].fontName, "Times New Roman");
    EXPECT_EQ(job.ops[2].fontSize, 16);
    EXPECT_TRUE(job.ops[2].fontBold);
    EXPECT_TRUE(job.ops[2].fontUnderline);
}

TEST_F(PrinterTest, PrintMovesToTheStartOfTheNextLine)
{
    Printer& p = printer();
    p.setScaleMode(PrintScaleMode::Pixels);
    p.setFontSize(12);
    p.setCurrentX(500);
    p.setCurrentY(1000);
    // In Pixels mode a pixel is 1/600 inch, so 12 points is 12/72 inch, or 100 dots. The checks
    // keep one line's height between 100 and 200 dots, which leaves room for line spacing above
    // the font size.
    const double lineHeight = p.TextHeight("L1");
    EXPECT_GT(lineHeight, 12 * 600 / 72.0); // a 12-point line at 600 dots an inch
    EXPECT_LT(lineHeight, 2 * 12 * 600 / 72.0);
    p.Print("L1");
    // After Print, X goes back to 0 whatever it was, and Y moves down by exactly one line height.
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(p.CurrentY(), 1000 + lineHeight);
    // Setting X moves only the start of the next text; Y stays where the last Print left it, so L2
    // starts at (700, 1000 + lineHeight).
    p.setCurrentX(700);
    p.Print("L2");
    p.EndDoc();
    const QList<PrintOp>& ops = recording->jobs()[0].ops;
    EXPECT_EQ(ops[1].from, QPointF(700, 1000 + lineHeight));
}

TEST_F(PrinterTest, MeasuresTextAndThePrintableArea)
{
    Printer& p = printer();
    p.setScaleMode(PrintScaleMode::Pixels);
    p.setOrientation(PrintOrientation::Portrait);
    // Printable area in pixels: 8 by 10.5 inches at 600 dots an inch gives 4800 by 6300, and
    // landscape swaps the two.
    EXPECT_EQ(p.ScaleWidth(), 8 * 600);
    EXPECT_EQ(p.ScaleHeight(), 10.5 * 600);
    p.setOrientation(PrintOrientation::Landscape);
    EXPECT_EQ(p.ScaleWidth(), 10.5 * 600);
    EXPECT_EQ(p.ScaleHeight(), 8 * 600);

    p.setFontName("Times New Roman");
    p.setFontSize(20);
    // Width grows with the number of characters and is close to linear in font size: doubling 20
    // points to 40 must double the width to within 10%.
    const double narrow = p.TextWidth("cat");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(p.TextWidth("catalogue"), narrow);
    p.setFontSize(40);
    EXPECT_NEAR(p.TextWidth("cat"), 2 * narrow, narrow * 0.1);

    // Twips are 1440 to the inch, and the landscape orientation set earlier still holds, so the
    // width is 10.5 × 1440 = 15120.
    p.setScaleMode(PrintScaleMode::Twips);
    EXPECT_EQ(p.ScaleWidth(), 10.5 * 1440);
}

TEST_F(PrinterTest, EachEndDocIsAJobOfItsOwn)
{
    Printer& p = printer();
    p.setScaleMode(PrintScaleMode::Pixels);
    // EndDoc with nothing drawn still returns true, but it records no job.
    EXPECT_TRUE(p.EndDoc()); // nothing drawn: nothing printed
    EXPECT_TRUE(recording->jobs().isEmpty());

    p.setOrientation(PrintOrientation::Landscape);
    p.Line(0, 0, 1, 1);
    // NewPage starts page 2 of the same job. Pages count from 1, so the second Line reports page 2
    // and the job has 2 pages.
    p.NewPage();
    p.Line(0, 0, 2, 2);
    p.EndDoc();
    // Orientation is recorded with each job, so changing it after EndDoc affects only the second
    // job.
    p.setOrientation(PrintOrientation::Portrait);
    p.Print("second job");
    p.EndDoc();

    ASSERT_EQ(recording->jobs().size(), 2);
    EXPECT_EQ(recording->jobs()[0].pageCount, 2);
    EXPECT_EQ(recording->jobs()[0].orientation, PrintOrientation::Landscape);
    EXPECT_EQ(recording->jobs()[0].ops[1].page, 2);
    EXPECT_EQ(recording->jobs()[1].pageCount, 1);
    EXPECT_EQ(recording->jobs()[1].orientation, PrintOrientation::Portrait);
}

TEST_F(PrinterTest, ChosenPrinterAndCopiesHoldForTheNextJobOnly)
{
    Printer& p = printer();
    PrinterChoice choice;
    choice.printerName = "Office";
    choice.copies = 3;
    // use() sets the printer name and copies for the next EndDoc only; the job after it goes back
    // to an empty name and 1 copy.
    p.use(choice);
    p.Print("x");
    p.EndDoc();
    p.Print("y");
    p.EndDoc();
    ASSERT_EQ(recording->jobs().size(), 2);
    EXPECT_EQ(recording->jobs()[0].printerName, "Office");
    EXPECT_EQ(recording->jobs()[0].copies, 3);
    EXPECT_EQ(recording->jobs()[1].printerName, "");
    EXPECT_EQ(recording->jobs()[1].copies, 1);
}

TEST_F(PrinterTest, AFailedJobIsReported)
{
    // With the recording backend set to fail, EndDoc returns false, and RichTextBox::print passes
    // that failure on as false.
    recording->setFailing(true);
    printer().Print("lost");
    EXPECT_FALSE(printer().EndDoc());
    RichTextBox box;
    box.setText("lost too");
    EXPECT_FALSE(box.print(printer(), false));
}

TEST(PdfPrinterTest, EachJobIsAPdfWithItsPagesAndOrientation)
{
    // The "printouts" subfolder does not exist yet; the two PDFs counted in it below show the
    // backend creates it. QTemporaryDir removes everything when the test ends.
    QTemporaryDir dir;
    const QString folder = dir.filePath("printouts");
    auto backend = std::make_unique<PdfPrinterBackend>(folder);
    // The raw pointer is taken before the unique_ptr moves into the Printer, which then holds the
    // backend; it is used only to ask for lastFile after each job.
    PdfPrinterBackend* pdf = backend.get();
    Printer printer(std::move(backend));
    printer.setScaleMode(PrintScaleMode::Pixels);

    printer.setOrientation(PrintOrientation::Landscape);
    printer.setDrawWidth(20);
    // A 20-pixel-thick line from 10% to 90% of the printable width, plus a letter, so the single
    // landscape page is not empty.
    printer.Line(0.1 * printer.ScaleWidth(), 100, 0.9 * printer.ScaleWidth(), 100);
    printer.setFontSize(30);
    printer.Print("B");
    ASSERT_TRUE(printer.EndDoc());
    const QString landscapeFile = pdf->lastFile();

    printer.setOrientation(PrintOrientation::Portrait);
    RichTextBox box;
    box.setText(pagesOfLines());
    // print(false) prints the whole text as one job of its own; no EndDoc call is needed.
    ASSERT_TRUE(box.print(printer, false));
    const QString portraitFile = pdf->lastFile();

    EXPECT_NE(landscapeFile, portraitFile);
    EXPECT_EQ(QDir(folder).entryList({"*.pdf"}).size(), 2);
    const PdfPages landscape = readPdf(landscapeFile);
    EXPECT_EQ(landscape.count, 1);
    // MediaBox is given in PDF points, 72 to the inch: letter paper is 612 by 792 upright and 792
    // by 612 on its side.
    EXPECT_EQ(landscape.mediaBoxes, QStringList{"0 0 792 612"});
    const PdfPages portrait = readPdf(portraitFile);
    // pagesOfLines needs more than one page, and every page must carry its own MediaBox.
    EXPECT_GE(portrait.count, 2);
    EXPECT_EQ(portrait.mediaBoxes.size(), portrait.count);
    EXPECT_EQ(portrait.mediaBoxes.value(0), "0 0 612 792");
}

// The PDF backend makes no copies itself: the file holds the job's pages once per copy, each copy
// starting with the first page's orientation, for pages drawn and documents alike.
TEST(PdfPrinterTest, AJobHoldsEveryCopyAskedFor)
{
    QTemporaryDir dir;
    auto backend = std::make_unique<PdfPrinterBackend>(dir.path());
    PdfPrinterBackend* pdf = backend.get();
    Printer printer(std::move(backend));
    PrinterChoice three;
    three.copies = 3;

    printer.use(three);
    // Orientation can change between pages inside one job: page 1 is landscape and page 2
    // portrait.
    printer.setOrientation(PrintOrientation::Landscape);
    printer.Print("first page");
    printer.setOrientation(PrintOrientation::Portrait);
    printer.NewPage();
    printer.Line(0, 0, 100, 100);
    ASSERT_TRUE(printer.EndDoc());
    const PdfPages drawn = readPdf(pdf->lastFile());
    // 2 pages × 3 copies = 6 pages, and the landscape, portrait pair repeats once per copy.
    EXPECT_EQ(drawn.count, 6);
    EXPECT_EQ(drawn.mediaBoxes, QStringList({"0 0 792 612", "0 0 612 792", "0 0 792 612", "0 0 612 792",
                                             "0 0 792 612", "0 0 612 792"}));

    RichTextBox box;
    box.setText(pagesOfLines());
    ASSERT_TRUE(box.print(printer, false));
    // This job has one copy, because the three-copy choice ended with the previous job; use(three)
    // is set again before the next print.
    const int onePrint = readPdf(pdf->lastFile()).count;
    printer.use(three);
    ASSERT_TRUE(box.print(printer, false));
    EXPECT_EQ(readPdf(pdf->lastFile()).count, 3 * onePrint);
    // Three jobs ran, so three files: the drawn job and the two document prints.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}).size(), 3) << "one file a job";
}

// A job whose file cannot be made or written in full fails and leaves nothing in the folder.
TEST(PdfPrinterTest, AJobThatCannotBeSavedFailsAndLeavesNoFile)
{
    enum class Fault { FileInsteadOfFolder, UnwritableFolder, FullDisk };
    // Each fault gets a fresh temporary folder, printer and box, so one fault never affects
    // another.
    for (const Fault fault : {Fault::FileInsteadOfFolder, Fault::UnwritableFolder, Fault::FullDisk}) {
        // Failures are labelled with the fault's enum value: 0, 1 or 2.
        SCOPED_TRACE(int(fault));
        QTemporaryDir dir;
        const QString printouts = dir.filePath("printouts");
        if (fault == Fault::FileInsteadOfFolder) {
            // Puts a plain file at the folder's name; the file remains after blocker closes at the
            // end of this scope.
            QFile blocker(printouts);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(printouts));
        }
        Printer printer(std::make_unique<PdfPrinterBackend>(printouts));
        RichTextBox box;
        box.setText("a worksheet of its own");
        {
            // Each fault helper exists only around the print call and is destroyed when this block
            // ends, before the folder is listed.
            std::optional<UnwritableFolder> locked;
            std::optional<FileSizeLimit> full;
            if (fault == Fault::UnwritableFolder)
                locked.emplace(printouts);
            if (fault == Fault::FullDisk)
                full.emplace(2000);
            EXPECT_FALSE(box.print(printer, false));
        }
        // For the file-blocking case QDir(printouts) is a file, so the listing is empty. In the
        // other cases this finds no visible file left by the failed job.
        EXPECT_TRUE(QDir(printouts).entryList(QDir::Files).isEmpty());
    }
}

// A job is saved whole or not at all: a kill while it is being saved (here the moment a file would
// grow past 4 KB) leaves no PDF file that a teacher would open or print, only a hidden leftover,
// which a later job takes away once it is a minute old.
TEST(PdfPrinterTest, AJobKilledWhileItIsSavedLeavesNoPdf)
{
    QTemporaryDir dir;
    const QString printouts = dir.filePath("printouts");
    // Each call builds a new printer and backend on the same folder and prints the multi-page text
    // as one job.
    const auto printJob = [&] {
        Printer printer(std::make_unique<PdfPrinterBackend>(printouts));
        RichTextBox box;
        box.setText(pagesOfLines());
        return box.print(printer, false);
    };
    EXPECT_TRUE(killedWhileWriting(4096, [&] { printJob(); }));
    // The visible listing is empty; the hidden listing finds the one leftover, whose leading dot
    // keeps it out of QDir::Files without QDir::Hidden.
    EXPECT_EQ(QDir(printouts).entryList(QDir::Files), QStringList());
    const QStringList leftovers = QDir(printouts).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(leftovers.size(), 1);
    EXPECT_TRUE(leftovers.first().startsWith(".printout_")) << leftovers.first().toStdString();

    // A leftover that is still fresh survives the next job. lastChangedSecondsAgo then sets its
    // time 61 seconds back, past the one-minute age, so the following job removes it.
    ASSERT_TRUE(printJob());
    EXPECT_TRUE(QFileInfo::exists(QDir(printouts).filePath(leftovers.first()))) << "a job under way may still want it";
    lastChangedSecondsAgo(QDir(printouts).filePath(leftovers.first()), 61);
    ASSERT_TRUE(printJob());
    const QStringList left = QDir(printouts).entryList(QDir::Files | QDir::Hidden);
    // The two later jobs each left a PDF of at least two pages, and the leftover is gone.
    EXPECT_EQ(left.size(), 2);
    EXPECT_FALSE(left.contains(leftovers.first()));
    for (const QString& name : left)
        EXPECT_GE(readPdf(QDir(printouts).filePath(name)).count, 2) << name.toStdString();
}

// The printouts folder is made in the folder that holds it, never where a link leads: another
// account's link on the way to it, or at its name to a name not made yet, gives no folder and no
// job.
TEST(PdfPrinterTest, ThePrintoutsFolderIsNeverMadeWhereAnotherAccountsLinkLeads)
{
    QTemporaryDir dir;
    const QString shared = dir.filePath("teachers");
    // TeacherA owns privateFolder with mode 0700; the links below are made in the shared folder by
    // TeacherB.
    makeSharedFolder(shared);
    const QString privateFolder = dir.filePath("a-private");
    ASSERT_TRUE(QDir().mkdir(privateFolder));
    giveTo(TeacherA, privateFolder, 0700);
    // In the first case the link sits on the path: shared/program leads into privateFolder, so
    // printouts would be made inside it. In the second the link is printouts itself and leads to a
    // name not yet made inside privateFolder.
    const struct
    {
        const char* label;
        QString link;
        QString target;
        QString printouts;
    } cases[] = {
        {"on the way", shared + "/program", privateFolder, shared + "/program/printouts"},
        {"at its name", shared + "/printouts", privateFolder + "/printouts", shared + "/printouts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        makeLinkAs(TeacherB, c.target, c.link);

        EXPECT_EQ(asAccount(TeacherA, [&] {
                      PdfPrinterBackend backend(c.printouts);
                      // beginJob returning nullptr means no job could start; both cases must give
                      // 0 under TeacherA.
                      return backend.beginJob(PrintJob{}) == nullptr ? 0 : 1;
                  }),
                  0);

        // Nothing appears in privateFolder, hidden or system entries included, and the link is
        // still a link rather than replaced by a folder.
        EXPECT_EQ(QDir(privateFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList());
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
    }
}

// Another copy of the program saves a job under the same name just before this one is put in
// place: that file is kept, and this job takes the next number.
TEST(PdfPrinterTest, AJobNeverReplacesAFileSavedUnderItsNameMeanwhile)
{
    QTemporaryDir dir;
    QString taken;
    // Runs for each traced system call. For rename and link calls it reads the destination path:
    // argument 3 of renameat2 and linkat, argument 1 of link and rename.
    const auto takeTheName = [&](const SystemCall& call) {
        int argument = -1;
        if (call.number == SYS_renameat2 || call.number == SYS_linkat)
            argument = 3;
        else if (call.number == SYS_link || call.number == SYS_rename)
            argument = 1;
        QString name = argument < 0 ? QString() : call.pathArgument(argument);
        // Acts only once, on the first destination whose file name starts with "printout_"; every
        // later call returns here.
        if (!taken.isEmpty() || !QFileInfo(name).fileName().startsWith("printout_"))
            return;
        // A name of the *at() calls stands in the folder of the descriptor before it.
        taken = QFileInfo(name).isRelative() ? call.descriptorFile(argument - 1) + '/' + name : name;
        QFile other(taken);
        // NewOnly fails if the file exists, so this checks the name was still free when the hook
        // wrote the other file there.
        EXPECT_TRUE(other.open(QIODevice::NewOnly));
        other.write("another copy's job");
    };
    // traceSystemCalls runs the job under the trace and returns its value; 0 means EndDoc
    // succeeded.
    const int result = traceSystemCalls(
        [&] {
            Printer printer(std::make_unique<PdfPrinterBackend>(dir.path()));
            printer.Print("this job");
            return printer.EndDoc() ? 0 : 1;
        },
        takeTheName);
    EXPECT_EQ(result, 0);
    // The first name tried ends in _001.pdf, and the other file saved there is untouched.
    ASSERT_TRUE(taken.endsWith("_001.pdf")) << taken.toStdString();
    QFile other(taken);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "another copy's job");
    const QString next = QString(taken).replace("_001.pdf", "_002.pdf");
    // The job went to _002.pdf instead, and the folder holds just these two files, with no hidden
    // leftover.
    EXPECT_EQ(readPdf(next).count, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QFileInfo(taken).fileName(), QFileInfo(next).fileName()}));
}

TEST(SystemPrinterTest, OnePixelIsASixHundredthOfAnInch)
{
    // Without an installed printer Qt's printer writes PDF, whose own high resolution is 1200.
    SystemPrinterBackend backend;
    EXPECT_EQ(backend.resolution(), 600);
    // The default QPrinter's paper size is read in points and divided by 72 to give inches;
    // paperRect at 600 dots an inch must match it to within one dot.
    const QSizeF paperInches = QPrinter().pageLayout().fullRect(QPageLayout::Point).size() / 72;
    EXPECT_NEAR(backend.paperRect(PrintOrientation::Portrait).width(), paperInches.width() * 600, 1);
    EXPECT_NEAR(backend.paperRect(PrintOrientation::Portrait).height(), paperInches.height() * 600, 1);
    // Landscape printable width must not exceed the paper's long side and must be more than
    // 500/600 of it, so the unprintable borders take less than a sixth.
    EXPECT_LE(backend.printableSize(PrintOrientation::Landscape).width(), paperInches.height() * 600);
    EXPECT_GT(backend.printableSize(PrintOrientation::Landscape).width(), paperInches.height() * 500);
}
