#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the list fuzz targets share.

// Ends the run with a report when the condition fails.
void check(bool condition, const char* what);

// The vocabulary list file they work on: one in a temporary folder, for the whole run.
const QString& listPath();
// Its bytes; none when it is missing.
QByteArray stored();
// Its lines as the program reads them; none when it cannot be read.
QStringList storedLines();
