#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The program's text files: one value per line, Windows-1252, lines ended by CR LF.
namespace TextFile {

// Windows-1252 bytes to text; every byte value maps to a character and back.
QString decode(const QByteArray& bytes);
// Text to Windows-1252; a character outside the code page becomes '?'.
QByteArray encode(const QString& text);
// True when every character of the text has a Windows-1252 byte.
bool representable(const QString& text);
// The first character of the text that has no Windows-1252 byte (a letter such as "ł", an emoji
// as its whole pair of code units), or nullopt when the files can hold all of it.
std::optional<QString> firstUnstorableCharacter(const QString& text);
// What a window says when typed text holds a character the files cannot hold.
QString unstorableCharacterMessage(const QString& character);

// No data file of the program comes near this size; a larger file is not read.
inline constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// The text with blanks taken off both ends; a tab is part of a data file's value and stays.
QString trimBlanks(const QString& text);

// Splits on CR LF, LF or CR; a last line without an ending still counts; no trailing empty line.
QStringList splitLines(const QString& text);

// All lines of the file, blank ones included; nullopt when it cannot be read, is not a regular
// file (a pipe or a device would block or never end) or is larger than MaxFileSize.
std::optional<QStringList> readLines(const QString& path);

// Writes every line followed by CR LF into a temporary file beside the file and renames it over
// the file, which keeps its permission bits (and its owner and group where we may set them): on
// failure the old file is left whole, the temporary file is removed and false is returned. A file
// is never written in place, since a kill or a full disk would leave it cut short, so a file in a
// folder that cannot be written cannot be changed. A line holding a character outside the code
// page is a failure too; nothing is written. A link is followed and stays a link.
bool writeLines(const QString& path, const QStringList& lines);

// Adds lines at the end of the file (created when missing), the same way.
bool appendLines(const QString& path, const QStringList& lines);

// Where a write to the path puts its file: the file a link points to, otherwise the path itself.
QString writtenPath(const QString& path);

// The temporary file of a write is named as the file followed by ".saving-" and six letters or
// digits; a kill before the rename leaves it behind. Removes such leftovers from the folder for
// the file names that `written` accepts. One that a write still holds (another copy of the
// program is saving) is kept, and no other file is touched.
void removeUnfinishedWrites(const QString& folder, const std::function<bool(const QString& name)>& written);

} // namespace TextFile

// Read all lines, change them by index, write them all back.
class LineStore final
{
public:
    bool load(const QString& path);
    bool save() const;
    bool saveAs(const QString& path) const;

    const QString& path() const { return m_path; }
    QStringList& lines() { return m_lines; }
    const QStringList& lines() const { return m_lines; }
    int count() const { return m_lines.size(); }
    // An index past the end reads as an empty line.
    QString line(int index) const;
    // Setting past the end first pads the store with empty lines.
    void setLine(int index, const QString& value);

private:
    QString m_path;
    QStringList m_lines;
};
