#pragma once

#include <QString>
#include <QStringList>

// The pages of a PDF file and their media boxes ("0 0 612 792" for a letter page in portrait), as
// the file states them.
struct PdfPages
{
    int count = 0;
    QStringList mediaBoxes;
};

PdfPages readPdf(const QString& path);
