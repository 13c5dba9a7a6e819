#pragma once

#include "platform/printing/Printer.h"

#include <QImage>

class QBuffer;
class QPdfWriter;

// A letter-size page at 600 dots per inch with a quarter-inch unprintable edge, as office
// printers have.
class LetterPageGeometry
{
public:
    static constexpr int kResolution = Printer::DotsPerInch;
    static QRectF paperRect(PrintOrientation orientation);
    static QSizeF printableSize(PrintOrientation orientation);
};

// Keeps every operation of every job and draws nothing. Tests install it.
class RecordingPrinterBackend final : public PrinterBackend
{
public:
    RecordingPrinterBackend();

    // Installs a fresh recording backend as the program's printer and returns it.
    static RecordingPrinterBackend& install();

    const QList<PrintJob>& jobs() const { return m_jobs; }
    void clear() { m_jobs.clear(); }
    // Makes the next jobs fail, as a printer that is off line.
    void setFailing(bool failing) { m_failing = failing; }
    // Lets `jobs` more jobs print, then makes the following ones fail.
    void failAfter(int jobs) { m_jobsBeforeFailing = jobs; }
    // Stands for a backend that saves the jobs as files in the folder.
    void setFileFolder(const QString& folder) { m_fileFolder = folder; }

    int resolution() const override;
    QRectF paperRect(PrintOrientation orientation) const override;
    QSizeF printableSize(PrintOrientation orientation) const override;
    QPagedPaintDevice* beginJob(const PrintJob& job) override;
    bool endJob(const PrintJob& job) override;
    QPaintDevice* metricsDevice() const override;
    QString fileFolder() const override { return m_fileFolder; }

private:
    QList<PrintJob> m_jobs;
    QString m_fileFolder;
    bool m_failing = false;
    int m_jobsBeforeFailing = -1; // -1: no failure planned
    mutable QImage m_metrics;
};

// Saves each job as a PDF file in a folder (the program folder's printouts folder when none is
// given), named by date, time and a running number so that no job replaces another, not even
// one of another copy of the program. The job is made in memory and saved at its end through
// FileReplacement::writeNew, so that a kill leaves no part of a PDF file; a job whose file
// cannot be made or written in full fails, and leaves no file. Each job takes away the leftovers
// of the jobs a kill stopped while they were saved.
class PdfPrinterBackend final : public PrinterBackend
{
public:
    explicit PdfPrinterBackend(QString folder = QString());
    ~PdfPrinterBackend() override;

    // The file of the last job that was saved.
    QString lastFile() const { return m_lastFile; }

    int resolution() const override;
    QRectF paperRect(PrintOrientation orientation) const override;
    QSizeF printableSize(PrintOrientation orientation) const override;
    QPagedPaintDevice* beginJob(const PrintJob& job) override;
    bool endJob(const PrintJob& job) override;
    QPaintDevice* metricsDevice() const override;
    QString fileFolder() const override;
    bool makesCopies() const override;

private:
    QString m_folder;
    QString m_lastFile;
    QString m_stamp;
    std::unique_ptr<QBuffer> m_pdf;
    std::unique_ptr<QPdfWriter> m_writer;
    mutable QImage m_metrics;
};
