#include "shell/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ProgramFiles {

void supplyShippedDefaults(const QString& folder)
{
    for (const char* name : {"kezdata", "thelists", "kez-langblanks"}) {
        const QString base = folder + QLatin1Char('/') + QLatin1String(name);
        const QString dat = base + QStringLiteral(".dat");
        const QString shipped = base + QStringLiteral(".new");
        if (!QFileInfo::exists(dat) && QFileInfo::exists(shipped))
            QFile::rename(shipped, dat);
    }
}

void EnsureWorksheetsFolder(const QString& folder)
{
    QDir dir(folder);
    if (!QFileInfo(dir.filePath(QStringLiteral("worksheets"))).isDir())
        dir.mkdir(QStringLiteral("worksheets"));
}

void DeleteTempWorksheets(const QString& folder)
{
    // Names match without regard to case: TEMP12.RTF is a temporary worksheet too.
    const QDir dir(folder, QStringLiteral("temp*.rtf"), QDir::Name, QDir::Files);
    for (const QString& name : dir.entryList())
        QFile::remove(dir.filePath(name));
}

} // namespace ProgramFiles
