#include "shell/ProgramFiles.h"

#include "lists/ListBackup.h"
#include "platform/FilePlace.h"
#include "platform/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace ProgramFiles {

namespace {

// The data files shipped as ".new" that the program keeps as ".dat".
const char* const ShippedFiles[] = {"kezdata", "thelists", "kez-langblanks"};

// Only the names the program gives them (temp1.rtf to temp1000.rtf), in any case.
bool isTempWorksheet(const QString& name)
{
    static const QRegularExpression temporary(QStringLiteral("^temp[0-9]{1,4}\\.rtf$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return temporary.match(name).hasMatch();
}

// The ".dat" of a shipped file is missing while its ".new" is there.
bool awaitsSupply(const QString& folder, const char* name)
{
    const QString base = folder + QLatin1Char('/') + QLatin1String(name);
    return !QFileInfo::exists(base + QStringLiteral(".dat")) && QFileInfo::exists(base + QStringLiteral(".new"));
}

} // namespace

void supplyShippedDefaults(const QString& folder)
{
    for (const char* name : ShippedFiles) {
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

void RemoveUnfinishedWrites(const QString& folder, const QString& listFile)
{
    QStringList written{ListBackup::backupPath()};
    for (const char* name : ShippedFiles)
        written += folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".dat");
    if (!listFile.isEmpty())
        written += listFile;

    // The names written in each folder; a link is written where it points.
    const FilePlace program(folder);
    const QString programFolder = program.isFound() ? program.path() : QString();
    QMap<QString, QStringList> names{{programFolder, {}}};
    for (const QString& path : written) {
        const FilePlace place(path);
        if (place.isFound())
            names[place.folderPath()] += QFile::decodeName(place.name());
    }
    names.remove(QString());
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const bool inProgramFolder = it.key() == programFolder;
        FileReplacement::removeUnfinished(it.key(), [&](const QString& name) {
            return it.value().contains(name) || (inProgramFolder && isTempWorksheet(name));
        });
    }
}

void DeleteTempWorksheets(const QString& folder)
{
    const QDir dir(folder, QString(), QDir::Name, QDir::Files);
    for (const QString& name : dir.entryList())
        if (isTempWorksheet(name))
            QFile::remove(dir.filePath(name));
}

} // namespace ProgramFiles
