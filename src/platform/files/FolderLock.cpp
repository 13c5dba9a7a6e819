#include "platform/files/FolderLock.h"

#include "platform/files/Descriptor.h"
#include "platform/files/FilePlace.h"
#include "platform/files/FileReplacement.h"
#include "platform/files/Interrupted.h"
#include "platform/files/LinkTrust.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::chrono::milliseconds lockWait{5000};
bool nestingFatal = false;
// The FolderLocks that this thread has made and not yet let go.
thread_local int locksOfThisThread = 0;

constexpr int OpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What one attempt at opening the lock file came to.
struct Opened
{
    int fd = -1;
    bool writable = false;
    int error = 0;
};

// The lock file's mode: open to every account in a folder that others may write, so that they take
// the same lock, and to this account alone in one that no other account may write, so that an
// account that cannot change a file there cannot hold up the changes either.
mode_t lockFileMode(bool ownFolder)
{
    return ownFolder ? 0600 : 0666;
}

// A file without a name (O_TMPFILE), given its mode, then linked in place: 0, or why not.
int linkUnnamedLockFile(int folder, mode_t mode)
{
    const Descriptor unnamed(
        retryingInterrupted([&] { return ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode); }));
    if (!unnamed.isOpen() || ::fchmod(unnamed.get(), mode) != 0)
        return errno;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed.get());
    return ::linkat(AT_FDCWD, self.constData(), folder, FolderLock::FileName, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// A file under a temporary name that the clean-up knows, given its mode, then given the lock file's
// name without replacing anything: 0, or why not.
int placeNamedLockFile(int folder, mode_t mode)
{
    const FileReplacement::Temporary made(folder, FolderLock::FileName, mode);
    return made.isOpen() && ::fchmod(made.fd(), mode) == 0
            && FileReplacement::placeAsNew(folder, made.name(), FolderLock::FileName)
        ? 0
        : errno;
}

// Puts a lock file of that mode at its name (see openLockFile): one without a name, or where the
// file system makes none (NFS) or cannot link it in, one under a temporary name, which a kill may
// leave for the clean-up. 0, or why none was put there: EEXIST where another copy was first.
int makeLockFile(int folder, mode_t mode)
{
    const int error = linkUnnamedLockFile(folder, mode);
    return error == 0 || error == EEXIST ? error : placeNamedLockFile(folder, mode);
}

// Opened for writing where we may: an NFS server grants an exclusive lock only so. One of another
// account that we may only read takes a lock on other file systems. The file is never opened
// with O_CREAT when it is there, which a sticky folder refuses for another account's file.
// The lock file this copy makes has its mode before it takes its name, whatever the umask, so that
// no kill leaves it shut to the others. One found there keeps its mode: in a folder that every
// account may write, another account may have put a file of ours there to have our copy open it
// up.
Opened openLockFile(int folder, bool ownFolder)
{
    const auto open = [folder](int flags) {
        return retryingInterrupted([&] { return ::openat(folder, FolderLock::FileName, flags | OpenFlags); });
    };
    int fd = open(O_RDWR);
    if (fd < 0 && errno == ENOENT) {
        // Ours, or that of another copy that was first.
        if (const int error = makeLockFile(folder, lockFileMode(ownFolder)); error != 0 && error != EEXIST)
            return {-1, false, error};
        fd = open(O_RDWR);
    }
    if (fd >= 0)
        return {fd, true, 0};
    if (errno != EACCES)
        return {-1, false, errno};
    fd = open(O_RDONLY);
    return {fd, false, fd >= 0 ? 0 : errno};
}

// Where nothing can be written, no change can undo another's, so it may go ahead without a lock.
bool writableFolder(int folder)
{
    return ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

// Another account's lock file that shuts us out was made a moment ago, before its maker opened it
// up, by the clock of its file system (a network server's may be a little off ours). Gone
// meanwhile, it is opened anew.
bool justMade(int folder)
{
    struct stat found{};
    if (::fstatat(folder, FolderLock::FileName, &found, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    const auto changed = std::chrono::seconds(found.st_ctim.tv_sec) + std::chrono::nanoseconds(found.st_ctim.tv_nsec);
    return std::chrono::abs(std::chrono::system_clock::now().time_since_epoch() - changed) < FolderLock::JustMade;
}

bool isRegularFile(int fd)
{
    struct stat found{};
    return ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
}

// In a folder that no other account may write, a lock file of ours that an earlier version left
// open to every account is shut to them; no one else can have put it there. One that cannot be
// shut still takes the lock.
void shutToOthers(int fd)
{
    struct stat found{};
    if (::fstat(fd, &found) == 0 && found.st_uid == ::geteuid() && (found.st_mode & 077) != 0)
        ::fchmod(fd, found.st_mode & 0700);
}

} // namespace

FolderLock::FolderLock(const FilePlace& place)
{
    if (locksOfThisThread++ > 0) {
        if (nestingFatal) {
            std::fprintf(stderr, "FolderLock: a change took the folder lock while it held one\n");
            std::abort();
        }
        m_state = State::Nested;
        return;
    }
    if (!place.isFound())
        return;
    const int folder = place.folder();
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    const auto waitOn = [&](State atDeadline) {
        if (std::chrono::steady_clock::now() >= deadline) {
            m_state = atDeadline;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    };

    const bool ownFolder = LinkTrust::noOtherAccountMayWrite(folder);
    bool writable = false;
    for (;;) {
        const Opened opened = openLockFile(folder, ownFolder);
        if (opened.fd >= 0) {
            m_fd = opened.fd;
            writable = opened.writable;
            break;
        }
        if (opened.error == EROFS || !writableFolder(folder)) {
            m_state = State::Unavailable;
            return;
        }
        switch (opened.error) {
        case EACCES:
            // Another account's new lock file is shut for an instant, until its maker opens it up.
            // One that stays shut refuses every change, at once.
            if (!justMade(folder)) {
                m_state = State::Blocked;
                return;
            }
            [[fallthrough]];
        case ENOENT:
            // It may have been removed between our two opens.
            if (!waitOn(State::Blocked))
                return;
            continue;
        case ENOSPC:
        case EDQUOT:
        case EMFILE:
        case ENFILE:
        case ENOMEM:
        case ENAMETOOLONG:
            // The change's own file cannot be made either, and its failure says so.
            m_state = State::Unavailable;
            return;
        default:
            // A link (ELOOP), a folder (EISDIR), a socket (ENXIO), an immutable file (EPERM)...
            m_state = State::Blocked;
            return;
        }
    }
    if (!isRegularFile(m_fd)) {
        m_state = State::Blocked;
        return;
    }
    if (ownFolder)
        shutToOthers(m_fd);
    for (;;) {
        if (retryingInterrupted([this] { return ::flock(m_fd, LOCK_EX | LOCK_NB); }) == 0) {
            m_state = State::Held;
            return;
        }
        const int error = errno;
        if (error == EWOULDBLOCK) {
            if (!waitOn(State::Busy))
                return;
            continue;
        }
        // No locks here at all; a file open only for reading gives EBADF over NFS, which locks it
        // for writers only.
        const bool noLocks = error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
        m_state = writable && noLocks ? State::Unavailable : State::Blocked;
        return;
    }
}

FolderLock::~FolderLock()
{
    --locksOfThisThread;
    if (m_fd >= 0)
        ::close(m_fd);
}

QString FolderLock::lockFilePath(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/') + QLatin1String(FolderLock::FileName);
}

std::chrono::milliseconds FolderLock::wait()
{
    return lockWait;
}

void FolderLock::setWait(std::chrono::milliseconds wait)
{
    lockWait = wait;
}

void FolderLock::setNestingFatal(bool fatal)
{
    nestingFatal = fatal;
}
