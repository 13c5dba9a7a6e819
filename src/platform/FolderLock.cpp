#include "platform/FolderLock.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {

std::chrono::milliseconds lockWait{5000};

// The lock file may belong to another teacher's account: one we may only read still takes a
// lock, except over NFS, where that reads as no locks.
int openLockFile(const QByteArray& name)
{
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0666);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(name.constData(), O_RDONLY | flags);
}

} // namespace

FolderLock::FolderLock(const QString& path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/.tessivo-lock"));
    m_fd = openLockFile(name);
    if (m_fd < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_state = State::Held;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return; // ENOLCK, EOPNOTSUPP, EBADF over NFS...: no locks here
        if (std::chrono::steady_clock::now() >= deadline) {
            m_state = State::Busy;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::chrono::milliseconds FolderLock::wait()
{
    return lockWait;
}

void FolderLock::setWait(std::chrono::milliseconds wait)
{
    lockWait = wait;
}
