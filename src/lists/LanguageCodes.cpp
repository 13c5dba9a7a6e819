/*
 * Reads the language code file in three-line records of code, caption A and caption B. It can read
 * every record up to MaxRecords, look up the two captions that follow a code, or cut a language's
 * name from caption B.
 */
#include "lists/LanguageCodes.h"

#include "platform/ProgramFolder.h"
#include "platform/files/TextFile.h"

namespace LanguageCodes {

QString filePath()
{
    return ProgramFolder::file(QStringLiteral("flcodelist.dat"));
}

QList<LanguageRecord> readRecords(const QString& path)
{
    QList<LanguageRecord> records;
    const QStringList lines = TextFile::readLines(path).value_or(QStringList());
    // i + 2 < size makes sure all three lines of a record exist before it is read.
    for (qsizetype i = 0; i + 2 < lines.size() && records.size() < MaxRecords; i += 3)
        records.append({lines.at(i), lines.at(i + 1), lines.at(i + 2)});
    return records;
}

std::optional<LanguageCaptions> findCaptions(const QString& code, const QString& path)
{
    const QStringList lines = TextFile::readLines(path).value_or(QStringList());
    // Any line can match, not only the first line of a record.
    const qsizetype at = lines.indexOf(code);
    if (at < 0)
        return std::nullopt;
    // value() gives an empty string for a line past the end of the file.
    return LanguageCaptions{lines.value(at + 1), lines.value(at + 2)};
}

QString languageName(const QString& captionB)
{
    // Blanks before the name are passed over; the name ends at the first blank or hyphen.
    qsizetype start = 0;
    while (start < captionB.size() && captionB.at(start) == QLatin1Char(' '))
        ++start;
    qsizetype end = start;
    while (end < captionB.size() && captionB.at(end) != QLatin1Char(' ') && captionB.at(end) != QLatin1Char('-'))
        ++end;
    // For example, "  Spanish-Words" gives start 2, and the scan stops at the hyphen, so the
    // result is "Spanish".
    return captionB.mid(start, end - start);
}

} // namespace LanguageCodes
