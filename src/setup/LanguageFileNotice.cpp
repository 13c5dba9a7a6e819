#include "setup/LanguageFileNotice.h"

#include <QDir>

QString languageFileNotice(const QString& path)
{
    return QStringLiteral("The language file %1 could not be read, or it is damaged. Default captions and "
                          "directions are shown instead.")
        .arg(QDir::toNativeSeparators(path));
}
