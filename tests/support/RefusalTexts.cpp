/*
 * Builds the refusal messages the tests compare against, word for word, from the refused file's
 * path.
 */
#include "support/RefusalTexts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Paths appear with the platform's native separators, which are backslashes on Windows.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The folder is the absolute path of the file's parent, so a relative path is resolved against the
// current directory.
QString folderOf(const QString& path)
{
    return shown(QFileInfo(path).absolutePath());
}

} // namespace

namespace RefusalTexts {

QString busy(const QString& path)
{
    return "Another copy of Tessivo is changing a file in the folder " + folderOf(path)
        + " at this moment, so your change of the file " + shown(path)
        + " was not made and the file was left as it was. Please try again in a moment.";
}

QString lockBlocked(const QString& path)
{
    // The lock file sits directly in the file's folder, and its name appears twice in the text
    // with the same separators.
    const QString lockFile = shown(QFileInfo(path).absolutePath() + "/.tessivo-lock");
    return "The lock file " + lockFile
        + ", which copies of Tessivo take in turn to change the files of its folder, cannot be used by this "
          "account, so your change of the file "
        + shown(path)
        + " was not made and the file was left as it was. Please ask the person who looks after the folder to make "
        + lockFile + " a plain file that every account may write, or to remove it while no copy of Tessivo runs.";
}

QString noAccessList(const QString& path)
{
    return "The file system of the folder " + folderOf(path) + " cannot keep the other accounts' access to the file "
        + shown(path) + " when you save it, so your change of it was not made and the file was left as it was.";
}

} // namespace RefusalTexts
