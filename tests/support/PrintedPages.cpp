/*
 * Turns recorded print jobs into text, with one header line per job, one line per page and one per
 * drawing operation, through describe() and the small formatters above it.
 */
#include "support/PrintedPages.h"

#include "support/FixtureCase.h"

namespace {

QString number(double value)
{
    // Fifteen significant digits with trailing zeros dropped, so 16.0 gives "16" and 0.5 gives
    // "0.5".
    return QString::number(value, 'g', 15);
}

QString point(const QPointF& p)
{
    return QLatin1Char('(') + number(p.x()) + QLatin1String(", ") + number(p.y()) + QLatin1Char(')');
}

QString pen(const PrintOp& op)
{
    return QLatin1String("  width ") + QString::number(op.drawWidth)
           + (op.drawStyle == PrintDrawStyle::Dash ? QLatin1String(" dash") : QLatin1String(" solid"));
}

QString describe(const PrintOp& op)
{
    switch (op.kind) {
    case PrintOp::Kind::Line:
        return QLatin1String("line ") + point(op.from) + QLatin1String(" to ") + point(op.to) + pen(op);
    case PrintOp::Kind::Box:
        return QLatin1String("box ") + point(op.from) + QLatin1String(" to ") + point(op.to) + pen(op);
    case PrintOp::Kind::Text: {
        QString line = QLatin1String("text ") + point(op.from) + QLatin1Char(' ') + quotedText(op.text) + QLatin1String("  ")
                       + op.fontName + QLatin1Char(' ') + number(op.fontSize);
        if (op.fontBold)
            line += QLatin1String(" bold");
        if (op.fontUnderline)
            line += QLatin1String(" underline");
        return line;
    }
    case PrintOp::Kind::RichText:
        return QLatin1String("rich text ") + quotedText(op.text);
    }
    // An unknown kind yields an empty text, so its line holds only the indent.
    return QString();
}

QString plural(int count, const char* one, const char* many)
{
    // Zero takes the plural: "0 copies".
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

QString readableForm(const QList<PrintJob>& jobs)
{
    QString form;
    for (qsizetype j = 0; j < jobs.size(); ++j) {
        const PrintJob& job = jobs[j];
        form += QStringLiteral("job %1: %2, %3, %4, %5\n")
                    .arg(j + 1)
                    .arg(job.printerName.isEmpty() ? QStringLiteral("default printer") : quotedText(job.printerName))
                    .arg(plural(job.copies, "copy", "copies"))
                    .arg(job.orientation == PrintOrientation::Landscape ? QStringLiteral("landscape")
                                                                         : QStringLiteral("portrait"))
                    .arg(plural(job.pageCount, "page", "pages"));
        // Pages count from 1, and the operations are expected in page order, since an operation of
        // an earlier page is written under the current one.
        int page = 0;
        for (const PrintOp& op : job.ops) {
            // A page without any drawing still gets its line.
            while (page < op.page)
                form += QStringLiteral("page %1\n").arg(++page);
            form += QLatin1String("  ") + describe(op) + QLatin1Char('\n');
        }
        // Adds the pages after the last drawn one, up to pageCount; with operations on pages 1 and
        // 3 of 3, the lines are page 1, its operation, page 2, page 3, its operation.
        while (page < job.pageCount)
            form += QStringLiteral("page %1\n").arg(++page);
    }
    return form;
}
