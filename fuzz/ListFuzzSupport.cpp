/*
 * Helpers shared by the list fuzz targets: a fatal check, one list file path in a temporary folder
 * made on first use and kept for the process, and readers of that file.
 */
#include "ListFuzzSupport.h"

#include "platform/files/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

const QString& listPath()
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + QStringLiteral("/thelists.dat");
    return path;
}

QByteArray stored()
{
    QFile file(listPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList storedLines()
{
    return TextFile::readLines(listPath()).value_or(QStringList());
}
