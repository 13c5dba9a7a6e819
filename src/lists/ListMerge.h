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
// order. A list the file's lines no longer hold gives no pairs at all.
Collected collect(const QStringList& fileLines, const QStringList& nameLines);

} // namespace ListMerge
