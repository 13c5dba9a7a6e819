/*
 * Two printer backends share a US Letter page with a quarter-inch edge: one keeps each finished
 * job in a list and can be set to fail, the other draws each job into a new PDF file. Both measure
 * pages in dots at LetterPageGeometry::kResolution, with the origin at the top-left of the
 * printable area. A job runs as beginJob, then painting on the device it returns, then endJob; the
 * PDF backend holds its file and writer between those two calls.
 */
#include "platform/PrinterBackends.h"

#include "platform/ProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

constexpr double kEdgeInches = 0.25;

// At 300 dots per inch this gives qRound(300 / 0.0254) = 11811 dots per metre, so anything
// measuring text on the image sees the printer's resolution.
QImage metricsImage(int resolution)
{
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

} // namespace

// The paper starts one edge above and left of the origin: at 100 dots per inch it starts at (-25,
// -25) and is 850 by 1100 dots in portrait.
QRectF LetterPageGeometry::paperRect(PrintOrientation orientation)
{
    const double edge = kEdgeInches * kResolution;
    const QSizeF paper = orientation == PrintOrientation::Portrait ? QSizeF(8.5 * kResolution, 11 * kResolution)
                                                                   : QSizeF(11 * kResolution, 8.5 * kResolution);
    return QRectF(QPointF(-edge, -edge), paper);
}

QSizeF LetterPageGeometry::printableSize(PrintOrientation orientation)
{
    const double edge = kEdgeInches * kResolution;
    return paperRect(orientation).size() - QSizeF(2 * edge, 2 * edge);
}

RecordingPrinterBackend::RecordingPrinterBackend() = default;

// Ownership moves to Printer, so the returned reference stays valid only while Printer keeps this
// backend installed.
RecordingPrinterBackend& RecordingPrinterBackend::install()
{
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
    return nullptr;
}

// With a count of 2, two jobs are recorded; the third call sees 0, starts failing and drops the
// count to -1. From then on every job fails, and a negative count alone never starts failing.
bool RecordingPrinterBackend::endJob(const PrintJob& job)
{
    if (m_jobsBeforeFailing == 0)
        m_failing = true;
    if (m_jobsBeforeFailing >= 0)
        --m_jobsBeforeFailing;
    if (m_failing)
        return false;
    m_jobs.append(job);
    return true;
}

// Built on the first call only; the pointer is to the member, so it lives as long as the backend.
QPaintDevice* RecordingPrinterBackend::metricsDevice() const
{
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
    const QDir dir(fileFolder());
    if (!dir.mkpath(QStringLiteral(".")))
        return nullptr;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    auto file = std::make_unique<QFile>();
    // Tries printout_<stamp>_001.pdf, then _002 and so on, until one can be created.
    for (int n = 1;; ++n) {
        file->setFileName(
            dir.filePath(QStringLiteral("printout_%1_%2.pdf").arg(stamp).arg(n, 3, 10, QLatin1Char('0'))));
        // Made only when new, so that a job printed at the same moment elsewhere is never replaced.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!QFileInfo(file->fileName()).exists() && !QFileInfo(file->fileName()).isSymLink())
            return nullptr; // the folder cannot be written
    }
    m_file = std::move(file);
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setCreator(QStringLiteral("Tessivo"));
    m_writer->setResolution(resolution());
    const QPageLayout::Orientation orientation =
        job.orientation == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The layout below is in points, 72 per inch, so the edge is 18 points.
    const double edge = kEdgeInches * 72;
    m_writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientation, QMarginsF(edge, edge, edge, edge),
                                        QPageLayout::Point));
    return m_writer.get();
}

bool PdfPrinterBackend::endJob(const PrintJob&)
{
    // The writer is destroyed before the file it was built to write into.
    m_writer.reset();
    if (!m_file)
        return false;
    // Qt's PDF writer goes on past a failed write: a full disk shows in the file's own state,
    // which closing would clear.
    bool saved = m_file->flush() && m_file->error() == QFileDevice::NoError && m_file->size() > 0;
    m_file->close();
    saved = saved && m_file->error() == QFileDevice::NoError;
    // An empty file also counts as unsaved; a file that was not saved is removed, so m_lastFile
    // only ever names saved printouts.
    if (saved)
        m_lastFile = m_file->fileName();
    else
        m_file->remove();
    m_file.reset();
    return saved;
}

QPaintDevice* PdfPrinterBackend::metricsDevice() const
{
    if (m_metrics.isNull())
        m_metrics = metricsImage(resolution());
    return &m_metrics;
}
