/*
 * Picks a printer backend at install time: Qt's printer for the system default, or the PDF backend
 * when the system has no default printer. The Qt backend uses one QPrinter for page geometry, jobs
 * and measuring. Each beginJob sets the printer name, copy count and orientation anew.
 */
#include "platform/SystemPrinter.h"

#include "platform/Printer.h"
#include "platform/PrinterBackends.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

QPageLayout::Orientation pageOrientation(PrintOrientation orientation)
{
    return orientation == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The system's printers through Qt's printing.
class QPrinterBackend final : public PrinterBackend
{
public:
    QPrinterBackend()
        : m_printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution)
    {
    }

    int resolution() const override { return m_printer.resolution(); }

    // Shifting the full page by the printable area's top-left puts the origin at the printable
    // corner, so the paper begins at minus the margins.
    QRectF paperRect(PrintOrientation orientation) const override
    {
        QPageLayout layout = m_printer.pageLayout();
        layout.setOrientation(pageOrientation(orientation));
        const QRect full = layout.fullRectPixels(resolution());
        const QRect paint = layout.paintRectPixels(resolution());
        return QRectF(full.translated(-paint.topLeft()));
    }

    QSizeF printableSize(PrintOrientation orientation) const override
    {
        QPageLayout layout = m_printer.pageLayout();
        layout.setOrientation(pageOrientation(orientation));
        return layout.paintRectPixels(resolution()).size();
    }

    QPagedPaintDevice* beginJob(const PrintJob& job) override
    {
        // An empty name means the default printer, and the copy count is passed to the printer
        // itself.
        m_printer.setPrinterName(job.printerName.isEmpty() ? QPrinterInfo::defaultPrinter().printerName()
                                                           : job.printerName);
        m_printer.setCopyCount(job.copies);
        m_printer.setPageOrientation(pageOrientation(job.orientation));
        m_printer.setDocName(QStringLiteral("Tessivo"));
        return &m_printer;
    }

    bool endJob(const PrintJob&) override { return m_printer.printerState() != QPrinter::Error; }

    QPaintDevice* metricsDevice() const override { return const_cast<QPrinter*>(&m_printer); }

private:
    QPrinter m_printer;
};

} // namespace

namespace SystemPrinter {

void install()
{
    // The PDF backend gets an empty folder here, so it writes into the program folder's printouts.
    if (QPrinterInfo::defaultPrinter().isNull())
        Printer::install(std::make_unique<PdfPrinterBackend>());
    else
        Printer::install(std::make_unique<QPrinterBackend>());
}

} // namespace SystemPrinter
