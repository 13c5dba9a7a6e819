#include "generation/ColorPictureSets.h"

#include "generation/RegionFile.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/windows/FileFilter.h"

#include <QFileInfo>

namespace {

// The set's file of that name as the folder holds it, in whatever case (a set listed by "Boat.CS"
// has "Boat.JPG"), the name in its own case first; the name as it is when the folder holds none.
QString setFile(const QString& folder, const QString& fileName)
{
    const QStringList files = FileFilter::listedFiles(folder, {});
    if (!files.contains(fileName))
        for (const QString& file : files)
            if (file.compare(fileName, Qt::CaseInsensitive) == 0)
                return folder + QLatin1Char('/') + file;
    return folder + QLatin1Char('/') + fileName;
}

} // namespace

namespace ColorPictureSets {

QString folder()
{
    return ProgramFolder::file(QStringLiteral("cs"));
}

QStringList names(const QString& folder)
{
    QStringList names;
    for (const QString& file : FileFilter::listedFiles(folder, {QStringLiteral("*.cs")}))
        names.append(file.chopped(3));
    return names;
}

QString drawingFile(const QString& folder, const QString& name)
{
    return setFile(folder, name + QStringLiteral(".jpg"));
}

QString colouredFile(const QString& folder, const QString& name)
{
    return setFile(folder, name + QStringLiteral("C.jpg"));
}

QString regionFile(const QString& folder, const QString& name)
{
    return setFile(folder, name + QStringLiteral(".cs"));
}

QString picturePath(const QString& folder, const QString& name)
{
    return drawingFile(folder, name.trimmed());
}

QString unusableSetMessage(const QString& folder, const QString& name)
{
    QString unreadable;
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
