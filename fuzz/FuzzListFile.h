#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The vocabulary list file the fuzz targets work on: one in a temporary folder, for the whole run.
const QString& listPath();
// Its bytes; none when it is missing.
QByteArray stored();
// Its lines as the program reads them; none when it cannot be read.
QStringList storedLines();
