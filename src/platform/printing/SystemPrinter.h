#pragma once

#include "platform/printing/Printer.h"

#include <QPrinter>

// The system's printers through Qt's printing, at the program's printer resolution whatever the
// device's own, so that a card measured in pixels has the size it has in a PDF file.
class SystemPrinterBackend final : public PrinterBackend
{
public:
    SystemPrinterBackend();

    int resolution() const override;
    QRectF paperRect(PrintOrientation orientation) const override;
    QSizeF printableSize(PrintOrientation orientation) const override;
    QPagedPaintDevice* beginJob(const PrintJob& job) override;
    bool endJob(const PrintJob& job) override;
    QPaintDevice* metricsDevice() const override;

private:
    QPageLayout layout(PrintOrientation orientation) const;

    QPrinter m_printer;
};

// Chooses the program's printer: the system's default printer when one is installed, otherwise
// PDF files in the program folder's printouts folder.
namespace SystemPrinter {

void install();

} // namespace SystemPrinter
