/*
 * Drives the system's printers through a single QPrinter held at the program's fixed resolution,
 * and at start-up chooses between it and the PDF backend. Page geometry comes from the printer's
 * current page layout turned to the orientation asked for. beginJob points the QPrinter at the
 * job's printer, copy count and orientation, then hands it out as the paint device. endJob reports
 * whether the printer ended in its error state, and the same QPrinter also serves as the metrics
 * device.
 */
#include "platform/printing/SystemPrinter.h"

#include "platform/printing/PrinterBackends.h"

#include <QPrinterInfo>

namespace {

QPageLayout::Orientation pageOrientation(PrintOrientation orientation)
{
    return orientation == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

SystemPrinterBackend::SystemPrinterBackend()
    : m_printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution)
{
    m_printer.setResolution(Printer::DotsPerInch);
}

int SystemPrinterBackend::resolution() const
{
    return m_printer.resolution();
}

QPageLayout SystemPrinterBackend::layout(PrintOrientation orientation) const
{
    QPageLayout pageLayout = m_printer.pageLayout();
    pageLayout.setOrientation(pageOrientation(orientation));
    return pageLayout;
}

QRectF SystemPrinterBackend::paperRect(PrintOrientation orientation) const
{
    const QPageLayout pageLayout = layout(orientation);
    // Both rectangles are in pixels at the printer's resolution, so they can be compared directly.
    const QRect full = pageLayout.fullRectPixels(resolution());
    const QRect paint = pageLayout.paintRectPixels(resolution());
    // Moves the full page so the corner of the printable area becomes the origin: a paint
    // rectangle starting at (150, 150) puts the paper at (-150, -150).
    return QRectF(full.translated(-paint.topLeft()));
}

QSizeF SystemPrinterBackend::printableSize(PrintOrientation orientation) const
{
    return layout(orientation).paintRectPixels(resolution()).size();
}

QPagedPaintDevice* SystemPrinterBackend::beginJob(const PrintJob& job)
{
    // An empty printer name in the job means the system's default printer.
    m_printer.setPrinterName(job.printerName.isEmpty() ? QPrinterInfo::defaultPrinter().printerName()
                                                       : job.printerName);
    // A printer of its own may come with its own resolution.
    m_printer.setResolution(Printer::DotsPerInch);
    m_printer.setCopyCount(job.copies);
    m_printer.setPageOrientation(pageOrientation(job.orientation));
    m_printer.setDocName(QStringLiteral("Tessivo"));
    return &m_printer;
}

bool SystemPrinterBackend::endJob(const PrintJob&)
{
    return m_printer.printerState() != QPrinter::Error;
}

QPaintDevice* SystemPrinterBackend::metricsDevice() const
{
    // The interface asks for a const method that returns a non-const device, hence the const_cast.
    return const_cast<QPrinter*>(&m_printer);
}

namespace SystemPrinter {

void install()
{
    // With no default printer, jobs are saved as PDF files in the backend's default folder.
    if (QPrinterInfo::defaultPrinter().isNull())
        Printer::install(std::make_unique<PdfPrinterBackend>());
    else
        Printer::install(std::make_unique<SystemPrinterBackend>());
}

} // namespace SystemPrinter
