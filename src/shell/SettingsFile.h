#pragma once

#include "platform/files/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// kezdata.dat: one value per line, addressed by its 0-based line number. Lines 0 to 2 and
// everything after line 6 belong to nobody and are kept as they are.
namespace SettingsFile {

inline constexpr int ListFileLine = 3;
inline constexpr int AutoClipArtLine = 4;
inline constexpr int AutoClipArtPictureLine = 5;
inline constexpr int WorksheetLanguageLine = 6;

// The file of the program folder.
QString path();

struct Values
{
    QString listFilePath;
    bool autoClipArtOn = false;
    QString autoClipArtPicture;
};

// What the lines say. A line the file does not have reads as empty. While AutoClipArt is off
// the picture line is not looked at and previousPicture is handed back unchanged.
Values interpret(const QStringList& lines, const QString& programFolder, const QString& previousPicture);

// Reads the file and interprets it; nullopt when it is missing or cannot be read.
std::optional<Values> read(const QString& previousPicture);

// Reads every line as the file holds it now, sets the given ones (a line past the end pads the
// file with empty lines) and writes all of them back, each ended by CR LF, under the lock of
// TextFile::changeLines. Written, or else the file was missing, could not be read or written, or
// its folder's lock refused the change (another copy of the program held it, or the lock file
// cannot be used); it is then left as it was.
TextFile::Changed rewrite(const QList<std::pair<int, QString>>& changes);

// The teacher-management screen's changes, each a rewrite: the list file's path into line 3;
// AutoClipArt on with its picture into lines 4 and 5; AutoClipArt off into line 4.
TextFile::Changed linkListFile(const QString& listFilePath);
TextFile::Changed switchAutoClipArtOn(const QString& picturePath);
TextFile::Changed switchAutoClipArtOff();

// What to say when a rewrite failed: the file keeps its lines.
QString unwrittenMessage(const TextFile::Changed& changed);

// Whether line 4 switches AutoClipArt on ("AC ON" exactly); false when the file cannot be read.
// The picture is not looked at.
bool readAutoClipArtOn();

// What to say when a chosen file's path cannot be a line of the file exactly as it is (a line
// break, a character outside Windows-1252); nullopt when it can.
std::optional<QString> unstorablePathMessage(const QString& path);

} // namespace SettingsFile
