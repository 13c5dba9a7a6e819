#pragma once

#include "platform/files/FileAttributes.h"

#include <QString>
#include <QStringList>

#include <optional>

// The teacher's backup of the vocabulary list file: thelists.bak in the program folder, also when
// the list file is linked elsewhere. Backup copies the list file's lines to it and Restore copies
// them back. A copy reads its source whole, and its access, before the target is touched, and the
// target is written through TextFile, so a failed write leaves it as it was. Every backup is no
// more open than the list file it copies, nor than the backup it replaces; a restored list file
// keeps its own access (FileReplacement::CopyOf).
namespace ListBackup {

// thelists.bak of the program folder.
QString backupPath();

struct Copy
{
    enum class Status { Ready, SourceMissing, SourceUnreadable };
    Status status = Status::SourceMissing;
    // The source's lines, blank ones included, and who may do what with it, at the place its read
    // found.
    QStringList lines;
    FileAttributes::Access access;
    // The target holds lists and the source holds none: the copy would leave no list in either.
    bool losesLists = false;
    // What a window says where the way to the source went through a link that was not followed
    // (FilePlace), as the read found it.
    std::optional<QString> linkRefused;
};

// Reads the source of a copy onto the target.
Copy prepare(const QString& from, const QString& to);

} // namespace ListBackup
