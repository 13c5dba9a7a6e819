#pragma once

#include <QString>
#include <QStringList>

// The program folder the build made, with the data as shipped.
namespace ShippedFiles {

QString path(const QString& name);
// The lines of a shipped text file; fails the test when it cannot be read.
QStringList lines(const QString& name);

} // namespace ShippedFiles
