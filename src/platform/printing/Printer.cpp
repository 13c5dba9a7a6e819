/*
 * Converts drawing calls given in scale units into printer pixels. Each call is recorded as a
 * PrintOp in the current job and painted through a QPainter on the device the backend gives. A job
 * opens at the first drawing call, which fixes the chosen printer, the copies and the orientation.
 * EndDoc closes the painter, hands the job to the backend and clears all job state. When the
 * backend leaves copies to the printer, the paint steps are kept and replayed once for each extra
 * copy.
 */
#include "platform/printing/Printer.h"

#include "platform/Dialogs.h"
#include "platform/files/FilePlace.h"
#include "platform/printing/PrinterBackends.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// A function-local static, so the printer is built on first use; install() replaces it, and the
// old Printer's destructor ends any painter still active.
std::unique_ptr<Printer>& installed()
{
    static std::unique_ptr<Printer> printer;
    return printer;
}

QPageLayout::Orientation pageOrientation(PrintOrientation orientation)
{
    return orientation == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The text of each page of a laid-out document, line by line.
QStringList pageTexts(QTextDocument& document, int pageCount)
{
    QStringList pages(pageCount);
    QList<bool> started(pageCount, false); // an empty first line still counts
    const double pageHeight = document.pageSize().height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int page = std::clamp(int((blockRect.top() + line.y()) / pageHeight), 0, pageCount - 1);
            QString text = block.text().mid(line.textStart(), line.textLength());
            // Object replacement characters, which stand in for embedded objects such as images,
            // are dropped from the page's text.
            text.remove(QChar::ObjectReplacementCharacter);
            if (started[page])
                pages[page] += QLatin1Char('\n');
            started[page] = true;
            pages[page] += text;
        }
    }
    return pages;
}

PrintOp makeOp(PrintOp::Kind kind, QPointF from, QPointF to, const QString& text = QString())
{
    PrintOp op;
    op.kind = kind;
    op.from = from;
    op.to = to;
    op.text = text;
    return op;
}

} // namespace

Printer::Printer(std::unique_ptr<PrinterBackend> backend)
    : m_backend(std::move(backend))
{
}

Printer::~Printer()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

Printer& Printer::current()
{
    if (!installed())
        installed() = std::make_unique<Printer>(std::make_unique<PdfPrinterBackend>());
    return *installed();
}

void Printer::install(std::unique_ptr<PrinterBackend> backend)
{
    installed() = std::make_unique<Printer>(std::move(backend));
}

PrinterBackend& Printer::backend() const
{
    return *m_backend;
}

QString Printer::startupFontName()
{
    return QStringLiteral("Arial");
}

QString Printer::fileFolderAdvice(const QString& folder)
{
    const FilePlace place(folder);
    const QString link = QDir::toNativeSeparators(place.refusedLink());
    // The order matters: a refused link with no folder that others may change is reported as
    // another account's link. Only after that is the open folder that holds the link named, and
    // otherwise the advice is general.
    if (!place.refusedLink().isEmpty() && place.folderOthersMayChange().isEmpty())
        return QStringLiteral("The folder is reached through %1, a link that belongs to another account, which "
                              "Tessivo does not follow: remove the link, or ask the person who made it to remove it")
            .arg(link);
    if (!place.refusedLink().isEmpty())
        return QStringLiteral("The folder is reached through %1, a link within the folder %2, which another account "
                              "may change, so Tessivo does not follow it: choose the folder itself instead of the "
                              "link, or keep the link in one of your own folders that no other account may change")
            .arg(link, QDir::toNativeSeparators(place.folderOthersMayChange()));
    return QStringLiteral("Check that the folder can be written to and that the disk is not full");
}

void Printer::use(const PrinterChoice& choice)
{
    m_nextPrinterName = choice.printerName;
    // At least one copy. The name and copies wait for the next beginIfNeeded, and EndDoc clears
    // them, so they serve one job only.
    m_nextCopies = std::max(1, choice.copies);
}

PrintScaleMode Printer::ScaleMode() const { return m_scaleMode; }
void Printer::setScaleMode(PrintScaleMode mode) { m_scaleMode = mode; }
PrintOrientation Printer::Orientation() const { return m_orientation; }
void Printer::setOrientation(PrintOrientation orientation) { m_orientation = orientation; }
int Printer::DrawWidth() const { return m_drawWidth; }
// Settings are bounded as they are set: a pen at least one pixel wide, and a font size from 1 to
// 1638 points.
void Printer::setDrawWidth(int width) { m_drawWidth = std::max(1, width); }
PrintDrawStyle Printer::DrawStyle() const { return m_drawStyle; }
void Printer::setDrawStyle(PrintDrawStyle style) { m_drawStyle = style; }
QString Printer::FontName() const { return m_fontName; }
void Printer::setFontName(const QString& name) { m_fontName = name; }
double Printer::FontSize() const { return m_fontSize; }
void Printer::setFontSize(double points) { m_fontSize = std::clamp(points, 1.0, 1638.0); }
bool Printer::FontBold() const { return m_fontBold; }
void Printer::setFontBold(bool on) { m_fontBold = on; }
bool Printer::FontUnderline() const { return m_fontUnderline; }
void Printer::setFontUnderline(bool on) { m_fontUnderline = on; }
// The position is kept in pixels and converted in the scale in force when it is read, so changing
// ScaleMode changes what CurrentX reports.
double Printer::CurrentX() const { return fromPixels(m_x); }
void Printer::setCurrentX(double x) { m_x = toPixels(x); }
double Printer::CurrentY() const { return fromPixels(m_y); }
void Printer::setCurrentY(double y) { m_y = toPixels(y); }

double Printer::toPixels(double value) const
{
    // Twips are 1440 to the inch: at 600 dots per inch, 1440 twips give 600 pixels and 720 give
    // 300. Pixels mode passes values through unchanged.
    return m_scaleMode == PrintScaleMode::Pixels ? value : value * m_backend->resolution() / 1440.0;
}

double Printer::fromPixels(double value) const
{
    return m_scaleMode == PrintScaleMode::Pixels ? value : value * 1440.0 / m_backend->resolution();
}

double Printer::ScaleWidth() const
{
    return fromPixels(m_backend->printableSize(m_orientation).width());
}

double Printer::ScaleHeight() const
{
    return fromPixels(m_backend->printableSize(m_orientation).height());
}

QRectF Printer::PaperRect() const
{
    return m_backend->paperRect(m_orientation);
}

int Printer::Resolution() const
{
    return m_backend->resolution();
}

QFont Printer::font() const
{
    QFont f(m_fontName);
    f.setPointSizeF(m_fontSize);
    f.setBold(m_fontBold);
    f.setUnderline(m_fontUnderline);
    return f;
}

double Printer::TextWidth(const QString& text) const
{
    // Measured on the job's device when a job is open, otherwise on the backend's metrics device.
    // The widest of the lines split on LF wins, so "ab\nabcd" measures as "abcd".
    const QFontMetricsF metrics(font(), m_device ? static_cast<QPaintDevice*>(m_device) : m_backend->metricsDevice());
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return fromPixels(widest);
}

double Printer::TextHeight(const QString& text) const
{
    const QFontMetricsF metrics(font(), m_device ? static_cast<QPaintDevice*>(m_device) : m_backend->metricsDevice());
    // One line spacing per line: "a\nb" is two spacings tall, and empty text is one.
    return fromPixels(metrics.lineSpacing() * (text.count(QLatin1Char('\n')) + 1));
}

void Printer::beginIfNeeded()
{
    if (m_inJob)
        return;
    // A job is opened once. The pending printer name and copies and the current orientation are
    // fixed into it, and drawing begins on page 1.
    m_inJob = true;
    m_job = PrintJob{};
    m_job.printerName = m_nextPrinterName;
    m_job.copies = m_nextCopies;
    m_job.orientation = m_orientation;
    m_job.pageCount = 1;
    m_device = m_backend->beginJob(m_job);
    // A backend may give no device; then there is no painter and ops are only recorded, as also
    // happens when the painter cannot begin on the device.
    if (m_device) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_device))
            m_painter.reset();
        else // Qt's PDF engine would otherwise store pictures as JPEG
            m_painter->setRenderHint(QPainter::LosslessImageRendering);
    }
}

void Printer::record(PrintOp op)
{
    // Each op carries its page and the pen and font settings in force when it was drawn.
    op.page = m_job.pageCount;
    op.drawWidth = m_drawWidth;
    op.drawStyle = m_drawStyle;
    op.fontName = m_fontName;
    op.fontSize = m_fontSize;
    op.fontBold = m_fontBold;
    op.fontUnderline = m_fontUnderline;
    m_job.ops.append(op);
}

QPen Printer::pen() const
{
    return QPen(Qt::black, m_drawWidth, m_drawStyle == PrintDrawStyle::Dash ? Qt::DashLine : Qt::SolidLine,
                Qt::RoundCap);
}

void Printer::paint(std::function<void(QPainter&)> step)
{
    if (!m_painter)
        return;
    step(*m_painter);
    // Steps are kept only when more than one copy is wanted and the backend leaves copies to the
    // printer.
    if (m_job.copies > 1 && !m_backend->makesCopies())
        m_steps.append(std::move(step));
}

// The pages of the job once more for every copy after the first, each copy from a new sheet.
void Printer::paintCopies()
{
    if (!m_painter || m_steps.isEmpty())
        return;
    // Copies 2 to n each start on a new sheet in the job's first-page orientation and replay every
    // step, NewPage steps included, so every copy has the same pages; with three copies the loop
    // runs twice.
    for (int copy = 2; copy <= m_job.copies; ++copy) {
        m_device->setPageOrientation(pageOrientation(m_job.orientation));
        m_device->newPage();
        for (const auto& step : std::as_const(m_steps))
            step(*m_painter);
    }
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    beginIfNeeded();
    const QPointF from(toPixels(x1), toPixels(y1));
    const QPointF to(toPixels(x2), toPixels(y2));
    record(makeOp(PrintOp::Kind::Line, from, to));
    // The pen is captured now, so a replayed copy draws with this call's settings even if they
    // change later.
    paint([pen = pen(), from, to](QPainter& painter) {
        painter.setPen(pen);
        painter.drawLine(from, to);
    });
    m_x = to.x();
    m_y = to.y();
}

void Printer::Box(double x1, double y1, double x2, double y2)
{
    beginIfNeeded();
    const QPointF from(toPixels(x1), toPixels(y1));
    const QPointF to(toPixels(x2), toPixels(y2));
    record(makeOp(PrintOp::Kind::Box, from, to));
    paint([pen = pen(), box = QRectF(from, to).normalized()](QPainter& painter) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    });
    m_x = to.x();
    m_y = to.y();
}

void Printer::Print(const QString& text)
{
    beginIfNeeded();
    const QPointF at(m_x, m_y);
    record(makeOp(PrintOp::Kind::Text, at, at, text));
    const QFont f = font();
    const QFontMetricsF metrics(f, m_device ? static_cast<QPaintDevice*>(m_device) : m_backend->metricsDevice());
    paint([f, baseline = QPointF(at.x(), at.y() + metrics.ascent()), text](QPainter& painter) {
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(baseline, text);
    });
    m_x = 0;
    m_y += metrics.lineSpacing();
}

void Printer::NewPage()
{
    beginIfNeeded();
    // The page break is itself a step, so copies replay the breaks, and each new page takes the
    // orientation in force when NewPage was called.
    paint([device = m_device, orientation = pageOrientation(m_orientation)](QPainter&) {
        device->setPageOrientation(orientation);
        device->newPage();
    });
    ++m_job.pageCount;
    m_x = 0;
    m_y = 0;
}

bool Printer::EndDoc()
{
    if (!m_inJob)
        return true;
    bool painted = true;
    if (m_device) {
        // Copies are painted before the painter ends. painted is false when the painter never
        // began, but stays true for a backend that gives no device.
        paintCopies();
        painted = m_painter && m_painter->end();
    }
    m_painter.reset();
    // endJob runs only after the painter is closed, and the job fails if either step failed; all
    // job state and the one-job printer choice are cleared afterwards.
    const bool ok = m_backend->endJob(m_job) && painted;
    m_device = nullptr;
    m_steps.clear();
    m_documents.clear();
    m_inJob = false;
    m_job = PrintJob{};
    m_nextPrinterName.clear();
    m_nextCopies = 1;
    m_x = 0;
    m_y = 0;
    return ok;
}

void Printer::PrintDocument(std::unique_ptr<QTextDocument> document, const QRectF& contentRect)
{
    beginIfNeeded();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    // The document is laid out on the device that will paint it, so its page breaks and measures
    // match the paper; a document with no pages still takes one.
    layout->setPaintDevice(m_device ? static_cast<QPaintDevice*>(m_device) : m_backend->metricsDevice());
    document->setPageSize(contentRect.size());
    const int pages = std::max(1, document->pageCount());
    const QStringList texts = pageTexts(*document, pages);
    for (int page = 0; page < pages; ++page) {
        // The first page continues the job's current page, and each later page starts with
        // NewPage.
        if (page > 0)
            NewPage();
        record(makeOp(PrintOp::Kind::RichText, contentRect.topLeft(), contentRect.bottomRight(), texts[page]));
        const double pageHeight = contentRect.height();
        paint([layout, contentRect, pageHeight, page](QPainter& painter) {
            painter.save();
            // Each page shows its own slice of the laid-out document: for page 2 with pages 900
            // high, document y 1800 to 2700 is clipped and shifted up by 1800 into the content
            // rectangle.
            painter.translate(contentRect.left(), contentRect.top() - page * pageHeight);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, page * pageHeight, contentRect.width(), pageHeight);
            context.palette.setColor(QPalette::Text, Qt::black);
            painter.setClipRect(context.clip);
            layout->draw(&painter, context);
            painter.restore();
        });
    }
    // The step holds only the layout pointer, so the document is kept until EndDoc, because
    // paintCopies may still replay it.
    m_documents.push_back(std::move(document));
}
