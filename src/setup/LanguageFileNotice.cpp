#include "setup/LanguageFileNotice.h"

#include <QDir>

QString languageFileNotice(const QString& path, ShownInstead shown)
{
    const QString defaults = shown == ShownInstead::Captions ? QStringLiteral("Default captions are")
                                                              : QStringLiteral("Default captions and directions are");
    return QStringLiteral("The language file %1 could not be read, or it is damaged. %2 shown instead.")
        .arg(QDir::toNativeSeparators(path), defaults);
}
