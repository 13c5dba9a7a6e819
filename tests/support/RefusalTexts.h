#pragma once

#include <QString>

// What the program says when a change of the file at the path, a file reached by no link, was
// refused, spelled out as the teacher reads it, for the tests of the windows that say it.
namespace RefusalTexts {

// Another copy of the program holds the lock of the file's folder.
QString busy(const QString& path);
// The lock file of the file's folder cannot be used.
QString lockBlocked(const QString& path);
// The folder's file system cannot keep the other accounts' access to the file.
QString noAccessList(const QString& path);

} // namespace RefusalTexts
