/*
 * Counts a PDF's page objects and collects their media boxes by searching the raw text with
 * regular expressions, reading the bytes as Latin-1 so each byte is one character.
 */
#include "support/PdfPages.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

PdfPages readPdf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString pdf = QString::fromLatin1(file.readAll());
    PdfPages pages;
    // The [^s] keeps /Type /Pages out of the count.
    pages.count = int(pdf.count(QRegularExpression("/Type\\s*/Page[^s]")));
    auto boxes = QRegularExpression("/MediaBox\\s*\\[([^\\]]*)\\]").globalMatch(pdf);
    while (boxes.hasNext()) {
        QStringList numbers;
        for (const QString& number : boxes.next().captured(1).split(' ', Qt::SkipEmptyParts))
            numbers << QString::number(qRound(number.toDouble()));
        pages.mediaBoxes << numbers.join(' ');
    }
    return pages;
}
