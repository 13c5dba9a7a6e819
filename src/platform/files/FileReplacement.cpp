#include "platform/files/FileReplacement.h"

#include "platform/files/Descriptor.h"
#include "platform/files/FileAttributes.h"
#include "platform/files/FilePlace.h"
#include "platform/files/FolderEntries.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Interrupted.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <csignal>
#include <ctime>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

constexpr char TemporaryMark[] = ".tessivo-saving-";
constexpr qsizetype MarkBytes = sizeof TemporaryMark - 1;
constexpr qsizetype TemporaryLetters = 16;
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// What of a file's name its temporary name has room for: the dot and the mark take the rest.
constexpr qsizetype CarriedBytes = NAME_MAX - 1 - MarkBytes - TemporaryLetters;
// A write takes a fraction of a second; one unchanged for a minute is no longer under way.
constexpr time_t LeftoverAge = 60;

// The file's name as its temporary name carries it: a long one is cut before the character that
// would pass the room, a UTF-8 character having at most three bytes after its first.
QByteArray carriedName(const QByteArray& fileName)
{
    if (fileName.size() <= CarriedBytes)
        return fileName;
    qsizetype end = CarriedBytes;
    while (end > CarriedBytes - 3 && (uchar(fileName.at(end)) & 0xC0) == 0x80)
        --end;
    return fileName.first(end);
}

QByteArray temporaryName(const QByteArray& fileName)
{
    QByteArray name = '.' + carriedName(fileName) + TemporaryMark;
    for (qsizetype i = 0; i < TemporaryLetters; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(Letters.size()))];
    return name;
}

// The name of the file that a temporary file was made for, as it carries it, or an empty name.
QByteArray temporaryTarget(const QByteArray& name)
{
    const qsizetype mark = name.size() - TemporaryLetters - MarkBytes;
    if (mark <= 1 || !name.startsWith('.') || name.sliced(mark, MarkBytes) != TemporaryMark)
        return QByteArray();
    for (const char c : name.sliced(name.size() - TemporaryLetters))
        if (Letters.find(c) == std::string_view::npos)
            return QByteArray();
    return name.sliced(1, mark - 1);
}

// The name in the folder still leads to the open file: no other process removed or replaced it
// meanwhile.
bool named(int fd, int folder, const QByteArray& name)
{
    struct stat open{};
    struct stat found{};
    return ::fstat(fd, &open) == 0 && ::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0
        && open.st_dev == found.st_dev && open.st_ino == found.st_ino;
}

bool regular(int fd)
{
    struct stat found{};
    return ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
}

int lockNow(int fd)
{
    return retryingInterrupted([fd] { return ::flock(fd, LOCK_EX | LOCK_NB); });
}

// Our new temporary file, locked until the rename so that no clean-up takes it for a leftover. One
// that another process locked or removed between its making and our lock is left to it. Where the
// file system offers no locks, the name alone is checked.
bool heldAsNamed(int fd, int folder, const QByteArray& name)
{
    if (lockNow(fd) != 0 && errno == EWOULDBLOCK)
        return false;
    return named(fd, folder, name);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = retryingInterrupted(
            [&] { return ::write(fd, bytes.constData() + done, size_t(bytes.size() - done)); });
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A file system that cannot sync (EINVAL) still holds the bytes written; any other failure (a
// full disk found only now, an I/O error) may have lost them.
bool synced(int fd)
{
    return retryingInterrupted([fd] { return ::fsync(fd); }) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// Makes the rename last. The file is in place whatever this gives: a folder that cannot be opened
// or synced is no failure of the write.
void syncFolder(int folder)
{
    const Descriptor fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        std::ignore = ::fsync(fd.get());
}

// A rename refused (EPERM) by a sticky folder: only the file's owner, or the folder's, may
// replace the file there.
bool ownerOnly(int folder)
{
    struct stat status{};
    return errno == EPERM && ::fstat(folder, &status) == 0 && (status.st_mode & S_ISVTX) != 0;
}

// The access of the file the new one replaces.
FileAttributes::Result takeAccess(int fd, int from)
{
    struct stat old{};
    if (::fstat(from, &old) != 0)
        return FileAttributes::Result::Failed;
    // Only root may give the file back to another owner; the group stays where we belong to it.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(fd, uid_t(-1), old.st_gid);
    struct stat made{};
    if (::fstat(fd, &made) != 0)
        return FileAttributes::Result::Failed;
    // Another account's save: the owner and the group it could not keep keep their access.
    FileAttributes::Former former;
    if (made.st_uid != old.st_uid)
        former.owner = old.st_uid;
    if (made.st_gid != old.st_gid)
        former.group = old.st_gid;
    // Never the set-id bits: the bytes may be another account's, and would run with the owner's or
    // the group's rights.
    return FileAttributes::take(from, fd, old.st_mode & 0777, former);
}

// A copy's access: no more than its source's and, where `from` is the file it replaces (not -1),
// than that file's. Never given back to another owner, who would have the owner's access.
FileAttributes::Result narrowedAccess(int fd, int from, const FileAttributes::Access& source)
{
    QList<FileAttributes::Access> limits{source};
    if (from >= 0) {
        const auto old = FileAttributes::accessOf(from);
        if (!old)
            return FileAttributes::Result::Failed;
        limits += *old;
    }
    return FileAttributes::narrow(from, fd, limits);
}

void removeLeftover(int folder, const QByteArray& name)
{
    const Descriptor fd(
        ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return;
    struct stat found{};
    if (::fstat(fd.get(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_uid != ::geteuid()
        || ::time(nullptr) - found.st_mtime < LeftoverAge)
        return;
    if (lockNow(fd.get()) == 0 && named(fd.get(), folder, name))
        ::unlinkat(folder, name.constData(), 0);
}

// Removes from the folder the temporary files left for the names that `written` accepts, and for
// the lock file, which no caller names. The names are compared as temporary names carry them: the
// whole of a long one is known only from its file in the folder. A folder that cannot be listed
// whole keeps everything.
void removeLeftovers(int folder, const std::function<bool(const QString& name)>& written)
{
    const auto names = FolderEntries::names(folder);
    if (!names)
        return;
    QSet<QByteArray> carried{FolderLock::FileName};
    QList<std::pair<QByteArray, QByteArray>> temporaries;
    for (const QByteArray& name : *names) {
        const QByteArray target = temporaryTarget(name);
        if (!target.isEmpty())
            temporaries.emplaceBack(name, target);
        for (const QByteArray& file : {name, target})
            if (!file.isEmpty() && written(QFile::decodeName(file)))
                carried += carriedName(file);
    }
    for (const auto& [name, target] : std::as_const(temporaries))
        if (carried.contains(target))
            removeLeftover(folder, name);
}

void ignoreSignal(int) {}

} // namespace

namespace FileReplacement {

namespace {

FileAttributes::Result giveAccess(int fd, const Descriptor& from, const std::optional<CopyOf>& copy)
{
    if (copy && (!from.isOpen() || copy->replaced == CopyOf::Replaced::NoWiderThanBoth))
        return narrowedAccess(fd, from.get(), copy->source);
    return from.isOpen() ? takeAccess(fd, from.get()) : FileAttributes::Result::Taken;
}

Result replace(const FilePlace& place, const QByteArray& bytes, const std::optional<CopyOf>& copy)
{
    if (!place.refusedLink().isEmpty())
        return Result::RefusedLink;
    if (!place.isFound())
        return Result::Unwritten;
    // The file is opened for writing, never truncated, so that one we may not change is refused
    // and a pipe or a device is not waited on.
    const Descriptor from(place.open(O_WRONLY | O_NONBLOCK | O_NOCTTY));
    if (from.isOpen() ? !regular(from.get()) : errno != ENOENT)
        return Result::Unwritten;

    const int folder = place.folder();
    // Only the owner sees the new bytes until they carry the access they take.
    const Temporary temporary(folder, place.name(), from.isOpen() || copy ? 0600 : 0666);
    if (!temporary.isOpen() || !writeAll(temporary.fd(), bytes))
        return Result::Unwritten;
    const FileAttributes::Result taken = giveAccess(temporary.fd(), from, copy);
    if (taken == FileAttributes::Result::NoAccessList)
        return Result::NoAccessList;
    if (taken != FileAttributes::Result::Taken || !synced(temporary.fd()) || !temporary.isNamed())
        return Result::Unwritten;
    if (::renameat(folder, temporary.name().constData(), folder, place.name().constData()) != 0)
        return ownerOnly(folder) ? Result::OwnerOnlyFolder : Result::Unwritten;
    syncFolder(folder);
    const QString fileName = QFile::decodeName(place.name());
    removeLeftovers(folder, [&](const QString& name) { return name == fileName; });
    return Result::Written;
}

std::optional<QString> refusalMessage(Result result, const FilePlace& place)
{
    switch (result) {
    case Result::Written:
    case Result::Unwritten:
        break;
    case Result::RefusedLink:
        return place.refusedLinkMessage();
    case Result::OwnerOnlyFolder:
        return QStringLiteral("The folder %1 lets only the owner of a file replace it, and the file %2 belongs to "
                              "another account, so your change of it was not made and the file was left as it "
                              "was. Teachers who share a file need a folder without that restriction, such as a "
                              "group folder.")
            .arg(QDir::toNativeSeparators(place.folderPath()), QDir::toNativeSeparators(place.path()));
    case Result::NoAccessList:
        return QStringLiteral("The file system of the folder %1 cannot keep the other accounts' access to the file "
                              "%2 when you save it, so your change of it was not made and the file was left as it "
                              "was.")
            .arg(QDir::toNativeSeparators(place.folderPath()), QDir::toNativeSeparators(place.path()));
    }
    return std::nullopt;
}

} // namespace

Saved write(const QString& path, const QByteArray& bytes, const std::optional<CopyOf>& copy)
{
    return write(FilePlace(path), bytes, copy);
}

Saved write(const FilePlace& place, const QByteArray& bytes, const std::optional<CopyOf>& copy)
{
    const Result result = replace(place, bytes, copy);
    return {result, refusalMessage(result, place)};
}

QString writeNew(const QString& folder, const std::function<QString(int n)>& name, const QByteArray& bytes)
{
    const Descriptor at = FolderEntries::open(folder);
    if (!at.isOpen())
        return QString();
    const Temporary temporary(at.get(), QFile::encodeName(name(1)), 0666);
    if (!temporary.isOpen() || !writeAll(temporary.fd(), bytes) || !synced(temporary.fd()) || !temporary.isNamed())
        return QString();
    const QDir dir(folder);
    for (int n = 1; n <= MaxNewNames; ++n) {
        const QString file = name(n);
        if (placeAsNew(at.get(), temporary.name(), QFile::encodeName(file))) {
            syncFolder(at.get());
            return dir.filePath(file);
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

void removeUnfinished(const QString& folder, const std::function<bool(const QString& name)>& written)
{
    const Descriptor at = FolderEntries::open(folder);
    if (at.isOpen())
        removeLeftovers(at.get(), written);
}

Temporary::Temporary(int folder, const QByteArray& fileName, mode_t mode)
    : m_folder(folder)
{
    for (int attempt = 0; attempt < 100 && !m_fd.isOpen(); ++attempt) {
        m_name = temporaryName(fileName);
        m_fd.reset(::openat(folder, m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!m_fd.isOpen() && errno != EEXIST)
            return;
        if (m_fd.isOpen() && !heldAsNamed(m_fd.get(), folder, m_name))
            m_fd.reset();
    }
}

Temporary::~Temporary()
{
    if (m_fd.isOpen() && isNamed())
        ::unlinkat(m_folder, m_name.constData(), 0);
}

bool Temporary::isNamed() const
{
    return named(m_fd.get(), m_folder, m_name);
}

bool placeAsNew(int folder, const QByteArray& name, const QByteArray& target)
{
    if (::renameat2(folder, name.constData(), folder, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    return (errno == EINVAL || errno == ENOSYS)
        && ::linkat(folder, name.constData(), folder, target.constData(), 0) == 0;
}

void letWritesFailPastFileSizeLimit()
{
    // A handler rather than SIG_IGN: an ignored signal would stay ignored in the programs that the
    // desktop starts for us (the word processor, the browser).
    struct sigaction action{};
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

bool renameAsNew(int folder, const QByteArray& name, const QByteArray& newName)
{
    if (!placeAsNew(folder, name, newName))
        return false;
    // Where placeAsNew() linked, the old name still leads to the file.
    const Descriptor moved(::openat(folder, newName.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (moved.isOpen() && named(moved.get(), folder, name))
        ::unlinkat(folder, name.constData(), 0);
    return true;
}

} // namespace FileReplacement
