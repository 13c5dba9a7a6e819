#pragma once

#include "platform/files/Descriptor.h"
#include "platform/files/FileAttributes.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <optional>

class FilePlace;

// How every file of the program is written: into a temporary file beside it, every write checked,
// which is synced and renamed over it, never in place, so that a kill, a size limit or a full disk
// never leaves the file cut short; the folder is synced after the rename, so that a power cut does
// not bring back the file a save replaced. The writer and the start-up clean-up share here the one
// definition of the temporary file.
namespace FileReplacement {

enum class Result {
    Written,
    // The new file could not be written; the old one is left as it was.
    Unwritten,
    // The way to the file goes through a link that FilePlace does not follow: nothing was written.
    RefusedLink,
    // The folder is sticky and the file another account's, so only that account may replace it,
    // though the file itself could be written: nothing was written.
    OwnerOnlyFolder,
    // Another account's save needs an access-control list to keep the former owner's or group's
    // access, and the folder's file system takes none (FileAttributes::take): nothing was written.
    NoAccessList,
};

// Puts the bytes in place of the regular file at the path, or makes it; a link is followed by
// FilePlace's rule and stays a link.
// The new file keeps the old one's permission bits, never its set-id bits (the bytes may be
// another account's), its owner and group where we may set them, and its extended attributes, its
// access-control list included, so that a save never leaves it more open than it was. Where
// another account saves it, so that the owner or the group cannot be kept, each gets an entry of
// its own in the new file's access-control list with the access it had, and the group that the
// new file takes gets no more than every other account had (FileAttributes::take). A file system
// that takes no such list refuses the save (NoAccessList) unless the permission bits keep that
// access already: the group and other bits give the former owner its access, and the former
// group's bits are the other bits.
// A file made anew takes the umask's permission bits. A copy of another file takes the access
// that CopyOf says instead. Unwritten when it could not be written: the old file is left whole
// and the temporary file removed. A file we may not write is refused, as is one in a folder that
// cannot be written. Old temporary files of the file that a kill left in the folder go
// (removeUnfinished's rule).
// What a write came to and, where it was refused (RefusedLink, OwnerOnlyFolder, NoAccessList),
// what a command says, in the words of the walk that the write made: another walk could meet
// another link. The other results' messages are the command's own.
struct Saved
{
    Result result = Result::Unwritten;
    std::optional<QString> refusal;
};
// A file written as a copy of another, which is no more open than that file, as the read of it
// found its access: made anew, it gives no account but its owner more than the source does
// (FileAttributes::narrowest), and stays readable and writable by its owner, so that a later copy
// can replace it. A file that it replaces keeps its own access (a list file restored), or gives
// no one more than both it and the source did (a backup, never more open than the list it copies
// nor than itself before).
struct CopyOf
{
    enum class Replaced { KeepsItsAccess, NoWiderThanBoth };
    FileAttributes::Access source;
    Replaced replaced = Replaced::KeepsItsAccess;
};
Saved write(const QString& path, const QByteArray& bytes, const std::optional<CopyOf>& copy = std::nullopt);
// The same at a place already found, so that the folder written is the one the caller locked.
Saved write(const FilePlace& place, const QByteArray& bytes, const std::optional<CopyOf>& copy = std::nullopt);

// Puts the bytes in the folder as a new file, under the first of the names `name(1)`, `name(2)`,
// ... `name(MaxNewNames)` that no file has, written as write() does; it never replaces a file, not
// even one that another process makes under that name meanwhile. The new file takes the umask's
// permission bits. Its path, or an empty string when it could not be written (nor where the folder
// is reached through a link that is not followed, nor where every name is taken); then nothing is
// left.
inline constexpr int MaxNewNames = 1000;
QString writeNew(const QString& folder, const std::function<QString(int n)>& name, const QByteArray& bytes);

// A temporary file is hidden and carries the name of its file, the program's mark and sixteen
// random letters or digits (".thelists.dat.tessivo-saving-" and the letters), a name no person
// gives a file; a file's name is cut short there, before a character, where the whole would pass
// a name's 255 bytes. A kill before the rename leaves it behind. Removes from the folder those
// left for the file names that `written` accepts (a long one through its file in the folder: the
// leftovers of long names that begin with the same 222 bytes are alike, and go with either) and
// for the folder's lock file (FolderLock), and of those only the ones that this user owns, that no
// write holds (locks) and that have not changed for a minute. No other file is touched.
void removeUnfinished(const QString& folder, const std::function<bool(const QString& name)>& written);

// A new temporary file for the file of that name in the folder (open for *at() calls), made with
// the mode less the umask, beside it under the hidden name above: locked until it goes, so that no
// clean-up takes it for a leftover, and removed at the end of its scope unless it was renamed
// meanwhile. The writes above make theirs so, and so does the lock file where it cannot be made
// without a name (FolderLock).
class Temporary final
{
public:
    Temporary(int folder, const QByteArray& fileName, mode_t mode);
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool isOpen() const { return m_fd.isOpen(); }
    int fd() const { return m_fd.get(); }
    const QByteArray& name() const { return m_name; }
    // Whether its name still leads to it: no other process removed or replaced it meanwhile.
    bool isNamed() const;

private:
    int m_folder;
    Descriptor m_fd;
    QByteArray m_name;
};

// Gives the entry at `name` in the folder the name `target` unless something has it (false,
// EEXIST). Where the file system cannot rename so (a network folder), a second link to the entry
// itself, never to what a link leads to, does the same under that name, and `name` stays, for
// its Temporary to remove or for renameAsNew().
bool placeAsNew(int folder, const QByteArray& name, const QByteArray& target);

// From now on a write past a file-size limit (ulimit -f, a quota set that way) fails as on a full
// disk instead of ending the program. The program and the tests call it at their start.
void letWritesFailPastFileSizeLimit();

// Gives the entry at `name` in the folder (opened for *at() calls) the name `newName`, unless
// anything stands there, even a link that leads nowhere: the rename never replaces and never
// copies. Where the file system cannot rename so (a network folder), a second link under the new
// name and the removal of the old name do the same; an entry that another process put at the old
// name meanwhile stays. False, with errno set, when nothing moved.
bool renameAsNew(int folder, const QByteArray& name, const QByteArray& newName);

} // namespace FileReplacement
