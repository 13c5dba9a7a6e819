#include "shell/ProgramFiles.h"

#include "lists/ListBackup.h"
#include "platform/files/FilePlace.h"
#include "platform/files/FileReplacement.h"
#include "platform/files/FolderEntries.h"

#include <QFile>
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

// The shipped file's ".new" is a regular file, not a link, whatever it leads to, and nothing at all
// stands at its ".dat" name, not even a link that leads nowhere.
bool awaitsSupply(int folder, const char* name)
{
    const QByteArray base(name);
    return FolderEntries::isRegularFile(folder, base + ".new") && FolderEntries::isFree(folder, base + ".dat");
}

} // namespace

void supplyShippedDefaults(const QString& folder)
{
    const Descriptor at = FolderEntries::open(folder);
    if (!at.isOpen())
        return;
    // A link that another account puts at a ".new" name after the look moves as a link, which no
    // read of the ".dat" name then follows (FilePlace).
    for (const char* name : ShippedFiles)
        if (awaitsSupply(at.get(), name))
            FileReplacement::renameAsNew(at.get(), QByteArray(name) + ".new", QByteArray(name) + ".dat");
}

bool SettingsCannotBeSupplied(const QString& folder)
{
    const Descriptor at = FolderEntries::open(folder);
    return at.isOpen() && awaitsSupply(at.get(), "kezdata");
}

void EnsureWorksheetsFolder(const QString& folder)
{
    const Descriptor at = FolderEntries::open(folder);
    if (at.isOpen())
        FolderEntries::makeFolder(at.get(), "worksheets");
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
    const Descriptor at = FolderEntries::open(folder);
    if (!at.isOpen())
        return;
    // A folder that cannot be listed whole keeps its files for the next time.
    for (const QString& name : FolderEntries::regularFiles(at.get()).value_or(QStringList()))
        if (isTempWorksheet(name))
            FolderEntries::removeRegularFile(at.get(), QFile::encodeName(name));
}

} // namespace ProgramFiles
