#pragma once

#include <QString>

// The folder that holds the executable and the shipped data. Every data path is this folder
// plus a fixed name.
namespace ProgramFolder {

QString path();
// Tests point the program at a fresh temporary folder.
void set(const QString& folder);
// path() + "/" + name
QString file(const QString& name);

} // namespace ProgramFolder
