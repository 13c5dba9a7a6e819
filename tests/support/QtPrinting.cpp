/*
 * Gives GoogleTest readable printers for Qt strings, bytes and rectangles, so failed comparisons
 * show the values themselves.
 */
#include "support/QtPrinting.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"';
    for (const char c : bytes) {
        if (c == '\r')
            *out << "\\r";
        else if (c == '\n')
            *out << "\\n";
        else
            *out << c;
    }
    *out << '"';
}

void PrintTo(const QRect& rect, std::ostream* out)
{
    // An integer rectangle prints through its QRectF form, so both look the same.
    PrintTo(QRectF(rect), out);
}

void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << '(' << rect.left() << ", " << rect.top() << ' ' << rect.width() << " x " << rect.height() << ')';
}
