#pragma once

#include "platform/files/FileReplacement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class FilePlace;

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

// All lines of the file, blank ones included; nullopt when it cannot be read (nor through a link
// that FilePlace does not follow), is not a regular file (a pipe or a device would block or never
// end) or is larger than MaxFileSize.
std::optional<QStringList> readLines(const QString& path);

// Whether a missing file is a file without lines or a failure.
enum class Missing { ReadsEmpty, Fails };
std::optional<QStringList> readLines(const QString& path, Missing missing);
// The same of a place already found, so that a caller that looked at it reads what it looked at.
std::optional<QStringList> readLines(const FilePlace& place);
std::optional<QStringList> readLines(const FilePlace& place, Missing missing);

// Writing. A data file may be shared: two copies of the program, or another program of the maker
// on a linked list file, a teacher at two machines on a shared folder. So a change is made on the
// file as it is when it writes, never on lines read earlier, under the FolderLock of the file's
// folder, held from the reading to the rename; another copy's lock is waited for a few seconds,
// then the write fails (Busy) and nothing is written, as it does where the lock file cannot be
// used (LockBlocked); where the file system offers no locks, or the folder cannot be written, the
// write goes ahead without. The bytes go through FileReplacement: a hidden temporary file beside
// the file, synced, given the old file's access and renamed over it, then the folder synced, so a
// kill, a full disk or a power cut never leaves the file cut short or a save undone; on failure
// the old file is left whole. Every line is followed by CR LF; a line holding a character outside
// the code page fails the write, and nothing is written. A link is followed by FilePlace's rule
// and stays a link; the folder locked is the one written.

// What a write came to.
enum class Outcome {
    Written,
    // The change found nothing to do, or refused: nothing was written.
    Unchanged,
    // The file is missing where the change needs it, or cannot be read: nothing was written.
    Unreadable,
    // The new file could not be written; the old one is left as it was.
    Unwritten,
    // Another copy of the program held the lock for longer than FolderLock::wait(): nothing was
    // written.
    Busy,
    // The folder's lock file cannot be opened or locked (FolderLock::State::Blocked): nothing was
    // written.
    LockBlocked,
    // The change began while this thread was making another one in a folder, a fault of the
    // program (FolderLock::State::Nested): nothing was written.
    Nested,
    // The way to the file goes through a link that FilePlace does not follow: nothing was read or
    // written.
    RefusedLink,
    // A sticky folder lets only the owner of the file replace it (FileReplacement): nothing was
    // written.
    OwnerOnlyFolder,
    // The folder's file system cannot keep the access of the file's former owner or group after
    // this account's save (FileReplacement): nothing was written.
    NoAccessList,
};

// What a change did with the lines it was given.
enum class Edit {
    None,
    // The lines are written anew, each followed by CR LF.
    Rewritten,
    // Lines were only added after those given: the file's own bytes stay as they were before them.
    Added,
};
using Change = std::function<Edit(QStringList& lines)>;

// What a write came to and, where it was refused before anything was written, for a reason that
// a window names in its own message (the folder's lock, a link, a sticky folder, a file system that
// cannot keep the other accounts' access), what the window says, in the words of the walk that the
// write made: another walk could meet another link.
struct Changed
{
    // From an outcome alone, as a write that was not refused ends.
    Changed(Outcome outcome, std::optional<QString> refusal = std::nullopt)
        : outcome(outcome)
        , refusal(std::move(refusal))
    {
    }

    Outcome outcome;
    std::optional<QString> refusal;
};

// Reads the file as it is now and writes back what the change makes of its lines. The change
// runs under the lock; it must not write a file itself.
Changed changeLines(const QString& path, Missing missing, const Change& change);

// Puts the lines in place of whatever the file holds, unread. A copy of another file takes the
// access that `copy` says (FileReplacement::CopyOf).
Changed replaceLines(const QString& path, const QStringList& lines,
                     const std::optional<FileReplacement::CopyOf>& copy = std::nullopt);

// replaceLines(), and whether the lines were written.
bool writeLines(const QString& path, const QStringList& lines);

// Adds lines at the end of the file (created when missing); false when nothing was added.
bool appendLines(const QString& path, const QStringList& lines);

} // namespace TextFile
