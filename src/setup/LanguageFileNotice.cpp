/*
 * Builds the notice a screen shows when a language file fails it. FilePlace's reason for refusing
 * the path leads when there is one; otherwise a general sentence names the path in native
 * separators. Either way, the notice ends by saying which defaults are shown.
 */
#include "setup/LanguageFileNotice.h"

#include "platform/files/FilePlace.h"

#include <QDir>

QString languageFileNotice(const QString& path, ShownInstead shown)
{
    const QString defaults = shown == ShownInstead::Captions ? QStringLiteral("Default captions are")
                                                              : QStringLiteral("Default captions and directions are");
    if (const auto refused = FilePlace::refusalMessage(path))
        return QStringLiteral("%1 %2 shown instead.").arg(*refused, defaults);
    return QStringLiteral("The language file %1 could not be read, or it is damaged. %2 shown instead.")
        .arg(QDir::toNativeSeparators(path), defaults);
}
