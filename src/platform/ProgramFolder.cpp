/*
 * The folder is taken from the executable's directory on first use unless set() gave one; setting
 * an empty string brings that fallback back.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString& folder()
{
    static QString f;
    return f;
}
}

namespace ProgramFolder {

QString path()
{
    if (folder().isEmpty())
        folder() = QCoreApplication::applicationDirPath();
    return folder();
}

void set(const QString& f)
{
    folder() = f;
}

QString file(const QString& name)
{
    return path() + QLatin1Char('/') + name;
}

} // namespace ProgramFolder
