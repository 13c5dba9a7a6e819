#pragma once

#include <QString>
#include <QStringList>

// The shipped folder the build made: the data as shipped, in a folder the program never runs in.
namespace ShippedFiles {

QString path(const QString& name);
// The lines of a shipped text file; fails the test when it cannot be read.
QStringList lines(const QString& name);

} // namespace ShippedFiles
