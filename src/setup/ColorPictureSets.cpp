/*
 * Builds the paths of a colour picture set's files from a folder and a set name, lists the sets a
 * folder holds, and checks that a set can be used. A set is known by its region file (name.cs),
 * beside a drawing (name.jpg) and a coloured picture (nameC.jpg). unusableSetMessage tries to read
 * the drawing and then the region file, and names the first one that fails.
 */
#include "setup/ColorPictureSets.h"

#include "generation/RegionFile.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace ColorPictureSets {

QString folder()
{
    return ProgramFolder::file(QStringLiteral("cs"));
}

QStringList names(const QString& folder)
{
    QStringList names;
    // Only files ending in .cs count as sets, sorted by name without regard to case; chopped(3)
    // drops the extension, so "cat.cs" gives "cat".
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.cs")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files)
        names.append(file.chopped(3));
    return names;
}

QString drawingFile(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".jpg");
}

QString colouredFile(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral("C.jpg");
}

QString regionFile(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".cs");
}

QString picturePath(const QString& folder, const QString& name)
{
    // The name is trimmed first, so " cat " still finds folder/cat.jpg.
    return drawingFile(folder, name.trimmed());
}

QString unusableSetMessage(const QString& folder, const QString& name)
{
    QString unreadable;
    // The drawing is tried before the region file, so the message names only the first unreadable
    // file; an empty result means both could be read.
    if (Pictures::load(picturePath(folder, name)).isNull())
        unreadable = picturePath(folder, name);
    else if (!RegionFile::read(regionFile(folder, name)))
        unreadable = regionFile(folder, name);
    else
        return QString();
    return QStringLiteral("The picture \"%1\" cannot be used: the file %2 cannot be read. Please choose another picture.")
        .arg(name, QFileInfo(unreadable).fileName());
}

} // namespace ColorPictureSets
