#pragma once

#include "lists/ListFile.h"

#include <QString>
#include <QStringList>

// Gathers the pairs of the lists a merge joins.
namespace ListMerge {

struct Collected
{
    ListFile::Status status = ListFile::Status::Ok;
    QString missingNameLine; // with ListNotFound: the first list the file no longer holds
    ListFile::WordEntries entries;
};

// The pairs of the lists under those name lines, list after list in the order given, each in file
// order, from one reading of the file. A list the file no longer holds, or a file that cannot be
// read, gives no pairs.
Collected collect(const QString& listFilePath, const QStringList& nameLines);

} // namespace ListMerge
