/*
 * Builds paths into the shipped data folder fixed at build time and reads a file's lines,
 * recording a test failure and returning an empty list when reading fails.
 */
#include "ShippedFiles.h"

#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

namespace ShippedFiles {

QString path(const QString& name)
{
    return QStringLiteral(TESSIVO_SHIPPED_DIR) + QLatin1Char('/') + name;
}

QStringList lines(const QString& name)
{
    const auto read = TextFile::readLines(path(name));
    EXPECT_TRUE(read.has_value()) << name.toStdString() << " cannot be read";
    return read.value_or(QStringList());
}

} // namespace ShippedFiles
