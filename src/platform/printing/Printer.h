#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Printing (platform/printing): the printer the windows and the rich text draw on, its back ends
// (the system printer, PDF files, the recording one of the tests). It calls the file layer and the
// single services of platform (the dialogs' seam, the program folder), never a window.

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPen;
class QTextDocument;
struct PrinterChoice;

enum class PrintOrientation { Portrait, Landscape };
enum class PrintScaleMode { Twips, Pixels };
enum class PrintDrawStyle { Solid, Dash };

// One drawing operation of a print job, in printer pixels measured from the top left corner of
// the printable area, as the recording backend keeps it.
struct PrintOp
{
    enum class Kind { Line, Box, Text, RichText };

    Kind kind = Kind::Line;
    int page = 1;          // 1-based page of the job
    QPointF from;          // line start, box corner, text position (left, top)
    QPointF to;            // line end, opposite box corner
    QString text;          // printed text; for RichText the plain text of the page
    int drawWidth = 1;
    PrintDrawStyle drawStyle = PrintDrawStyle::Solid;
    QString fontName;
    double fontSize = 0;
    bool fontBold = false;
    bool fontUnderline = false;
};

struct PrintJob
{
    QString printerName;   // empty: the default printer
    int copies = 1;
    PrintOrientation orientation = PrintOrientation::Portrait; // of the first page
    int pageCount = 0;
    QList<PrintOp> ops;
};

// Where the pages of a job go. A backend hands out a paged paint device for each job (or none,
// when it only keeps the operations) and gives the page geometry.
class PrinterBackend
{
public:
    virtual ~PrinterBackend() = default;

    // Dots per inch of the device; every Printer coordinate in pixels is in these dots.
    virtual int resolution() const = 0;
    // The paper in dots, with the printable area's top left corner at (0, 0).
    virtual QRectF paperRect(PrintOrientation orientation) const = 0;
    // The printable area's size in dots.
    virtual QSizeF printableSize(PrintOrientation orientation) const = 0;

    // Starts a job: the device to paint its first page on, or nullptr for a backend that draws
    // nothing. The device stays the backend's.
    virtual QPagedPaintDevice* beginJob(const PrintJob& job) = 0;
    // Called after the painter is closed; false when the job could not be printed.
    virtual bool endJob(const PrintJob& job) = 0;
    // A device for font metrics when beginJob gives none.
    virtual QPaintDevice* metricsDevice() const = 0;
    // The folder in which the jobs become files instead of paper; empty for a printer.
    virtual QString fileFolder() const { return QString(); }
    // Whether the backend makes a job's copies itself; otherwise the printer paints the job's
    // pages once for every copy.
    virtual bool makesCopies() const { return true; }
};

// The printer as the card and sign printers use it: a scale in pixels, an orientation, a pen
// width and style, lines, box outlines, text at a position, font settings, text measures, the
// printable size, new pages, and EndDoc, which ends one print job. The job starts with the first
// drawing; EndDoc without any drawing prints nothing.
class Printer final
{
public:
    // Every backend prints at this resolution, so that a drawing in pixels has one size on paper
    // and in a PDF file.
    static constexpr int DotsPerInch = 600;

    explicit Printer(std::unique_ptr<PrinterBackend> backend);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The program's printer. Until a backend is installed it saves jobs as PDF files in the
    // program folder's printouts folder.
    static Printer& current();
    static void install(std::unique_ptr<PrinterBackend> backend);

    PrinterBackend& backend() const;

    // The face a printer starts with, before any font name is set.
    static QString startupFontName();
    // What a message about a job that could not be saved in the file folder asks the teacher to
    // check, or to do where the folder is reached through a link that is not followed, without a
    // full stop.
    static QString fileFolderAdvice(const QString& folder);

    // The printer and copies chosen in the printer dialog, for the next job only.
    void use(const PrinterChoice& choice);

    PrintScaleMode ScaleMode() const;
    void setScaleMode(PrintScaleMode mode);
    PrintOrientation Orientation() const;
    void setOrientation(PrintOrientation orientation);
    int DrawWidth() const;
    void setDrawWidth(int width);
    PrintDrawStyle DrawStyle() const;
    void setDrawStyle(PrintDrawStyle style);

    QString FontName() const;
    void setFontName(const QString& name);
    double FontSize() const;
    void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);

    double CurrentX() const;
    void setCurrentX(double x);
    double CurrentY() const;
    void setCurrentY(double y);

    // The printable area in scale units.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    void Line(double x1, double y1, double x2, double y2);
    // The outline of the rectangle between two corners.
    void Box(double x1, double y1, double x2, double y2);
    // Prints the text with its top left corner at the current position, then moves the position
    // to the left edge, one text line lower.
    void Print(const QString& text);
    void NewPage();
    // Ends the job; false when it could not be printed.
    bool EndDoc();

    // Paints a document over as many pages as it needs, each page's content inside the given
    // rectangle (in pixels of the printable area). The document is laid out for this printer and
    // kept until the job ends, to be painted again for each copy.
    void PrintDocument(std::unique_ptr<QTextDocument> document, const QRectF& contentRect);
    // The paper in pixels of the printable area, for margins measured from the paper's edge.
    QRectF PaperRect() const;
    int Resolution() const;

private:
    void beginIfNeeded();
    double toPixels(double value) const;
    double fromPixels(double value) const;
    QFont font() const;
    void record(PrintOp op);
    QPen pen() const;
    // Paints on the job's device, and keeps the step while the job's copies are the printer's to
    // paint.
    void paint(std::function<void(QPainter&)> step);
    void paintCopies();

    std::unique_ptr<PrinterBackend> m_backend;
    PrintScaleMode m_scaleMode = PrintScaleMode::Twips;
    PrintOrientation m_orientation = PrintOrientation::Portrait;
    int m_drawWidth = 1;
    PrintDrawStyle m_drawStyle = PrintDrawStyle::Solid;
    QString m_fontName = startupFontName();
    double m_fontSize = 10;
    bool m_fontBold = false;
    bool m_fontUnderline = false;
    double m_x = 0;
    double m_y = 0;
    QString m_nextPrinterName;
    int m_nextCopies = 1;

    bool m_inJob = false;
    PrintJob m_job;
    QPagedPaintDevice* m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    QList<std::function<void(QPainter&)>> m_steps;
    std::vector<std::unique_ptr<QTextDocument>> m_documents;
};
