#include "shell/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ProgramFiles {

namespace {

// The ".dat" of a shipped file is missing while its ".new" is there.
bool awaitsSupply(const QString& folder, const char* name)
{
    const QString base = folder + QLatin1Char('/') + QLatin1String(name);
    return !QFileInfo::exists(base + QStringLiteral(".dat")) && QFileInfo::exists(base + QStringLiteral(".new"));
}

} // namespace

void supplyShippedDefaults(const QString& folder)
{
    for (const char* name : {"kezdata", "thelists", "kez-langblanks"}) {
        const QString base = folder + QLatin1Char('/') + QLatin1String(name);
        if (awaitsSupply(folder, name))
            QFile::rename(base + QStringLiteral(".new"), base + QStringLiteral(".dat"));
    }
}

bool SettingsCannotBeSupplied(const QString& folder)
{
    return awaitsSupply(folder, "kezdata");
}

void EnsureWorksheetsFolder(const QString& folder)
{
    QDir dir(folder);
    if (!QFileInfo(dir.filePath(QStringLiteral("worksheets"))).isDir())
        dir.mkdir(QStringLiteral("worksheets"));
}

void DeleteTempWorksheets(const QString& folder)
{
    // Only the names the program gives them (temp1.rtf to temp1000.rtf), in any case.
    static const QRegularExpression temporary(QStringLiteral("^temp[0-9]{1,4}\\.rtf$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder, QString(), QDir::Name, QDir::Files);
    for (const QString& name : dir.entryList())
        if (temporary.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
}

} // namespace ProgramFiles
