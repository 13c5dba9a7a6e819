#include "setup/ColorPictureSets.h"

#include "generation/RegionFile.h"
#include "platform/FolderEntries.h"
#include "platform/Pictures.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

#include <algorithm>

namespace ColorPictureSets {

QString folder()
{
    return ProgramFolder::file(QStringLiteral("cs"));
}

QStringList names(const QString& folder)
{
    QStringList names;
    const Descriptor at = FolderEntries::open(folder);
    if (!at.isOpen())
        return names;
    for (const QString& file : FolderEntries::regularFiles(at.get()))
        if (file.endsWith(QLatin1String(".cs"), Qt::CaseInsensitive))
            names.append(file.chopped(3));
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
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
