/*
 * Supplies a letter page geometry shared by two printer backends: one records finished jobs for
 * tests, the other draws each job into an in-memory PDF and saves it as a new file. Both report
 * the same fixed resolution and page rectangles from LetterPageGeometry. Each lazily builds a
 * one-pixel image that carries only that resolution, to serve as the device that measures text.
 * For the PDF backend, beginJob must come before endJob. beginJob makes the folder, removes
 * unfinished leftovers, takes the time stamp and opens the writer; endJob closes the writer and
 * saves the buffered bytes under a name no other file has.
 */
#include "platform/printing/PrinterBackends.h"

#include "platform/ProgramFolder.h"
#include "platform/files/FilePlace.h"
#include "platform/files/FileReplacement.h"
#include "platform/files/FolderEntries.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

// At 600 dots per inch this edge is 150 dots.
constexpr double kEdgeInches = 0.25;

// The names the jobs are saved under.
bool isPrintout(const QString& name)
{
    return name.startsWith(QLatin1String("printout_")) && name.endsWith(QLatin1String(".pdf"));
}

QImage metricsImage(int resolution)
{
    QImage image(1, 1, QImage::Format_RGB32);
    // QImage stores dots per meter, and an inch is 0.0254 m; 600 dpi gives qRound(23622.05) =
    // 23622.
    const int dotsPerMeter = qRound(resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace

QRectF LetterPageGeometry::paperRect(PrintOrientation orientation)
{
    // At 600 dpi in portrait the result is (-150, -150) with size 5100 by 6600, so the origin
    // falls on the corner of the printable area.
    const double edge = kEdgeInches * kResolution;
    const QSizeF paper = orientation == PrintOrientation::Portrait ? QSizeF(8.5 * kResolution, 11 * kResolution)
                                                                   : QSizeF(11 * kResolution, 8.5 * kResolution);
    return QRectF(QPointF(-edge, -edge), paper);
}

QSizeF LetterPageGeometry::printableSize(PrintOrientation orientation)
{
    const double edge = kEdgeInches * kResolution;
    // The edge is taken off both sides: 5100 - 300 by 6600 - 300 gives 4800 by 6300 in portrait.
    return paperRect(orientation).size() - QSizeF(2 * edge, 2 * edge);
}

RecordingPrinterBackend::RecordingPrinterBackend() = default;

RecordingPrinterBackend& RecordingPrinterBackend::install()
{
    // The reference is taken before the unique_ptr is moved into Printer::install, because after
    // the move backend holds nothing.
    auto backend = std::make_unique<RecordingPrinterBackend>();
    RecordingPrinterBackend& recording = *backend;
    Printer::install(std::move(backend));
    return recording;
}

int RecordingPrinterBackend::resolution() const
{
    return LetterPageGeometry::kResolution;
}

QRectF RecordingPrinterBackend::paperRect(PrintOrientation orientation) const
{
    return LetterPageGeometry::paperRect(orientation);
}

QSizeF RecordingPrinterBackend::printableSize(PrintOrientation orientation) const
{
    return LetterPageGeometry::printableSize(orientation);
}

QPagedPaintDevice* RecordingPrinterBackend::beginJob(const PrintJob&)
{
    // No device is returned, so nothing is drawn; the job is only recorded at endJob.
    return nullptr;
}

bool RecordingPrinterBackend::endJob(const PrintJob& job)
{
    // Example with failAfter(2): the count runs 2 to 1 to 0 and both jobs are recorded; the third
    // job sees 0, sets m_failing, drops the count to -1 and fails, and so does every later job
    // until setFailing(false). At -1 the count is left alone.
    if (m_jobsBeforeFailing == 0)
        m_failing = true;
    if (m_jobsBeforeFailing >= 0)
        --m_jobsBeforeFailing;
    if (m_failing)
        return false;
    m_jobs.append(job);
    return true;
}

QPaintDevice* RecordingPrinterBackend::metricsDevice() const
{
    // Built on first use and kept; m_metrics is mutable so this const accessor can fill it.
    if (m_metrics.isNull())
        m_metrics = metricsImage(resolution());
    return &m_metrics;
}

PdfPrinterBackend::PdfPrinterBackend(QString folder)
    : m_folder(std::move(folder))
{
}

PdfPrinterBackend::~PdfPrinterBackend() = default;

QString PdfPrinterBackend::fileFolder() const
{
    // An empty folder given at construction means the program folder's printouts folder.
    return m_folder.isEmpty() ? ProgramFolder::file(QStringLiteral("printouts")) : m_folder;
}

int PdfPrinterBackend::resolution() const
{
    return LetterPageGeometry::kResolution;
}

QRectF PdfPrinterBackend::paperRect(PrintOrientation orientation) const
{
    return LetterPageGeometry::paperRect(orientation);
}

QSizeF PdfPrinterBackend::printableSize(PrintOrientation orientation) const
{
    return LetterPageGeometry::printableSize(orientation);
}

bool PdfPrinterBackend::makesCopies() const
{
    return false;
}

QPagedPaintDevice* PdfPrinterBackend::beginJob(const PrintJob& job)
{
    const QString folder = fileFolder();
    // Made in the folder that holds it, as the walk found it: never where a link leads.
    const FilePlace place(folder);
    // A folder that cannot be found or made fails the job with no device, before any buffer
    // exists, so the matching endJob finds no m_pdf and returns false.
    if (!place.isFound() || !FolderEntries::makeFolder(place.folder(), place.name()))
        return nullptr;
    FileReplacement::removeUnfinished(folder, isPrintout);
    // The stamp is only precise to the second; the running number endJob adds keeps jobs within
    // the same second apart.
    m_stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // The job is kept in memory and saved whole at its end, so that a kill leaves no part of it.
    m_pdf = std::make_unique<QBuffer>();
    m_pdf->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_pdf.get());
    m_writer->setCreator(QStringLiteral("Tessivo"));
    m_writer->setResolution(resolution());
    const QPageLayout::Orientation orientation =
        job.orientation == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The page layout margins are in points, 72 to the inch, so the quarter inch is 18 points, the
    // same edge LetterPageGeometry gives in dots.
    const double edge = kEdgeInches * 72;
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(edge, edge, edge, edge),
                                        QPageLayout::Point));
    return m_writer.get();
}

bool PdfPrinterBackend::endJob(const PrintJob&)
{
    // The writer is destroyed first, since it writes into the buffer that is read next.
    m_writer.reset();
    if (!m_pdf)
        return false;
    const QByteArray pdf = m_pdf->data();
    m_pdf.reset();
    // A buffer with no bytes counts as a failed job, and no file is written.
    if (pdf.isEmpty())
        return false;
    // Made only when new, so that a job printed at the same moment elsewhere is never replaced.
    const auto name = [this](int n) {
        // Turns a number into a candidate name for writeNew: 7 gives printout_<stamp>_007.pdf.
        return QStringLiteral("printout_%1_%2.pdf").arg(m_stamp).arg(n, 3, 10, QLatin1Char('0'));
    };
    const QString saved = FileReplacement::writeNew(fileFolder(), name, pdf);
    // An empty path from writeNew means nothing was saved, and m_lastFile keeps the previous file.
    if (saved.isEmpty())
        return false;
    m_lastFile = saved;
    return true;
}

QPaintDevice* PdfPrinterBackend::metricsDevice() const
{
    if (m_metrics.isNull())
        m_metrics = metricsImage(resolution());
    return &m_metrics;
}
