/*
 * Reads and changes the program folder's settings file, whose values sit at fixed line positions.
 * read loads the lines through TextFile and hands them to interpret, which works out the list file
 * path and the AutoClipArt switch and picture. rewrite is the one writer behind linkListFile and
 * the two AutoClipArt switches, and pads a short file before setting lines. The management screen
 * asks unstorablePathMessage before it calls linkListFile, so a chosen path is refused before
 * anything is written.
 */
#include "shell/SettingsFile.h"

#include "platform/ProgramFolder.h"
#include "platform/files/FilePlace.h"
#include "platform/files/TextFile.h"

#include <QDir>

namespace {

const QString DefaultListFile = QStringLiteral("*****");
const QString AutoClipArtOn = QStringLiteral("AC ON");
const QString AutoClipArtOff = QStringLiteral("AC OFF");
const QString DefaultPicture = QStringLiteral("default");

// An index past the end reads as an empty string, so a short or empty file gives empty values
// instead of failing.
QString lineAt(const QStringList& lines, int index)
{
    return index < lines.size() ? lines.at(index) : QString();
}

} // namespace

namespace SettingsFile {

QString path()
{
    return ProgramFolder::file(QStringLiteral("kezdata.dat"));
}

Values interpret(const QStringList& lines, const QString& programFolder, const QString& previousPicture)
{
    Values v;
    const QString listLine = lineAt(lines, ListFileLine);
    // Only a line equal to the marker exactly selects the program folder's thelists.dat; any other
    // text, an empty line included, is taken as the path itself.
    v.listFilePath = listLine == DefaultListFile ? programFolder + QStringLiteral("/thelists.dat") : listLine;

    v.autoClipArtOn = lineAt(lines, AutoClipArtLine) == AutoClipArtOn;
    // Returning here means the picture line and its file are never checked while the switch is
    // off.
    if (!v.autoClipArtOn) {
        v.autoClipArtPicture = previousPicture;
        return v;
    }

    // "default" is recognised only exactly as read; blanks around it make it a file name.
    QString picture = lineAt(lines, AutoClipArtPictureLine);
    // The test is lower-cased, so "Default" or "DEFAULT" also picks pencil.jpg; blanks are trimmed
    // only after it.
    if (picture.toLower() == DefaultPicture)
        picture = programFolder + QStringLiteral("/images/pencil.jpg");
    v.autoClipArtPicture = TextFile::trimBlanks(picture);
    // A picture that is missing or not a regular file turns AutoClipArt off for this reading only;
    // the file itself is not rewritten.
    if (!FilePlace(v.autoClipArtPicture).isRegularFile()) {
        v.autoClipArtOn = false;
        v.autoClipArtPicture.clear();
    }
    return v;
}

std::optional<Values> read(const QString& previousPicture)
{
    const auto lines = TextFile::readLines(path());
    if (!lines)
        return std::nullopt;
    return interpret(*lines, ProgramFolder::path(), previousPicture);
}

TextFile::Changed rewrite(const QList<std::pair<int, QString>>& changes)
{
    return TextFile::changeLines(path(), TextFile::Missing::Fails, [&](QStringList& lines) {
        for (const auto& [index, value] : changes) {
            while (lines.size() <= index)
                lines += QString();
            lines[index] = value;
        }
        return TextFile::Edit::Rewritten;
    });
}

TextFile::Changed linkListFile(const QString& listFilePath)
{
    return rewrite({{ListFileLine, listFilePath}});
}

TextFile::Changed switchAutoClipArtOn(const QString& picturePath)
{
    return rewrite({{AutoClipArtLine, AutoClipArtOn}, {AutoClipArtPictureLine, picturePath}});
}

TextFile::Changed switchAutoClipArtOff()
{
    return rewrite({{AutoClipArtLine, AutoClipArtOff}});
}

QString unwrittenMessage(const TextFile::Changed& changed)
{
    return changed.refusal.value_or(QStringLiteral("The settings file %1 cannot be written, so it was not changed.")
                                        .arg(QDir::toNativeSeparators(path())));
}

bool readAutoClipArtOn()
{
    const auto lines = TextFile::readLines(path());
    return lines && lineAt(*lines, AutoClipArtLine) == AutoClipArtOn;
}

std::optional<QString> unstorablePathMessage(const QString& path)
{
    const QString cannot = QStringLiteral("The settings file cannot hold the name of this file: it contains %1. "
                                          "Please choose a file whose name and folders' names do not.");
    // A CR or LF gets its own message; left in, it would split the path over two lines of the
    // file.
    if (path.contains(u'\r') || path.contains(u'\n'))
        return cannot.arg(QStringLiteral("a line break"));
    if (const auto character = TextFile::firstUnstorableCharacter(path))
        return cannot.arg(QStringLiteral("the character \"%1\"").arg(*character));
    return std::nullopt;
}

} // namespace SettingsFile
