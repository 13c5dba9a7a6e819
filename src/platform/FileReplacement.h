#pragma once

#include <QByteArray>
#include <QString>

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
    // The way to the file goes through another account's link (FilePlace): nothing was written.
    ForeignLink,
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
// A file made anew takes the permission bits and attributes of `likeFile` when that names a file,
// and stays writable by its owner, otherwise the umask's bits. Unwritten when it could not be
// written: the old file is left whole and the temporary file removed. A file we may not write is
// refused, as is one in a folder that cannot be written. Old temporary files of the file that a
// kill left in the folder go (removeUnfinished's rule).
Result write(const QString& path, const QByteArray& bytes, const QString& likeFile = QString());
// The same at a place already found, so that the folder written is the one the caller locked.
Result write(const FilePlace& place, const QByteArray& bytes, const QString& likeFile = QString());

// What a command says when a write of the file at the path was refused (ForeignLink,
// OwnerOnlyFolder, NoAccessList); nullopt for the others, whose messages are the command's own.
std::optional<QString> refusalMessage(Result result, const QString& path);

// Puts the bytes in the folder as a new file, under the first of the names `name(1)`, `name(2)`,
// ... that no file has, written as write() does; it never replaces a file, not even one that
// another process makes under that name meanwhile. The new file takes the umask's permission
// bits. Its path, or an empty string when it could not be written (nor where the folder is reached
// through another account's link); then nothing is left.
QString writeNew(const QString& folder, const std::function<QString(int n)>& name, const QByteArray& bytes);

// A temporary file is hidden and carries the name of its file, the program's mark and sixteen
// random letters or digits (".thelists.dat.tessivo-saving-" and the letters), a name no person
// gives a file. A kill before the rename leaves it behind. Removes from the folder those left for
// the file names that `written` accepts, and of those only the ones that this user owns, that no
// write holds (locks) and that have not changed for a minute. No other file is touched.
void removeUnfinished(const QString& folder, const std::function<bool(const QString& name)>& written);

// From now on a write past a file-size limit (ulimit -f, a quota set that way) fails as on a full
// disk instead of ending the program. The program and the tests call it at their start.
void letWritesFailPastFileSizeLimit();

} // namespace FileReplacement
