#include "platform/FileReplacement.h"

#include "platform/FileAttributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <ctime>
#include <string_view>
#include <tuple>

namespace {

const QString TemporaryMark = QStringLiteral(".tessivo-saving-");
constexpr int TemporaryLetters = 16;
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A write takes a fraction of a second; one unchanged for a minute is no longer under way.
constexpr time_t LeftoverAge = 60;

QString temporaryName(const QString& fileName)
{
    QString name = QLatin1Char('.') + fileName + TemporaryMark;
    for (int i = 0; i < TemporaryLetters; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(Letters.size()))]);
    return name;
}

// The name of the file that a temporary file was made for, or an empty name.
QString temporaryTarget(const QString& name)
{
    const qsizetype mark = name.size() - TemporaryLetters - TemporaryMark.size();
    if (mark <= 1 || !name.startsWith(QLatin1Char('.'))
        || QStringView(name).sliced(mark, TemporaryMark.size()) != TemporaryMark)
        return QString();
    for (const QChar c : QStringView(name).sliced(name.size() - TemporaryLetters))
        if (c.unicode() > 0x7F || Letters.find(char(c.unicode())) == std::string_view::npos)
            return QString();
    return name.sliced(1, mark - 1);
}

// An open file, closed at the end of its scope.
class Descriptor final
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// The name still leads to the open file: no other process removed or replaced it meanwhile.
bool named(int fd, const QByteArray& name)
{
    struct stat open{};
    struct stat found{};
    return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &found) == 0 && open.st_dev == found.st_dev
        && open.st_ino == found.st_ino;
}

bool regular(int fd)
{
    struct stat found{};
    return ::fstat(fd, &found) == 0 && S_ISREG(found.st_mode);
}

int lockNow(int fd)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

// Our new temporary file, locked until the rename so that no clean-up takes it for a leftover. One
// that another process locked or removed between its making and our lock is left to it. Where the
// file system offers no locks, the name alone is checked.
bool heldAsNamed(int fd, const QByteArray& name)
{
    if (lockNow(fd) != 0 && errno == EWOULDBLOCK)
        return false;
    return named(fd, name);
}

// A new temporary file beside the file, hidden and locked, which goes at the end of its scope
// unless it was renamed meanwhile.
class Temporary final
{
public:
    Temporary(const QFileInfo& file, mode_t mode)
    {
        for (int attempt = 0; attempt < 100 && !m_fd.isOpen(); ++attempt) {
            m_name = QFile::encodeName(file.absolutePath() + QLatin1Char('/') + temporaryName(file.fileName()));
            m_fd.reset(::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (!m_fd.isOpen() && errno != EEXIST)
                return;
            if (m_fd.isOpen() && !heldAsNamed(m_fd.get(), m_name))
                m_fd.reset();
        }
    }
    ~Temporary()
    {
        if (m_fd.isOpen() && named(m_fd.get(), m_name))
            ::unlink(m_name.constData());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool isOpen() const { return m_fd.isOpen(); }
    int fd() const { return m_fd.get(); }
    const QByteArray& name() const { return m_name; }

private:
    Descriptor m_fd;
    QByteArray m_name;
};

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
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
    int result = 0;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno == EINVAL || errno == ENOTSUP;
}

// Gives the temporary file the name unless a file has it (EEXIST). Where the file system cannot
// rename so (a network folder), a second link to it under that name does the same; the temporary
// name goes with its Temporary.
bool placeAsNew(const QByteArray& temporary, const QByteArray& target)
{
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    return (errno == EINVAL || errno == ENOSYS) && ::link(temporary.constData(), target.constData()) == 0;
}

// Makes the rename last. The file is in place whatever this gives: a folder that cannot be opened
// or synced is no failure of the write.
void syncFolder(const QString& folder)
{
    const Descriptor fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        std::ignore = ::fsync(fd.get());
}

// The access of the file the new one replaces, or of the file it is made like.
bool takeAccess(int fd, int from, bool sameFile)
{
    struct stat old{};
    if (::fstat(from, &old) != 0)
        return false;
    // Only root may give the file back to another owner; the group stays where we belong to it.
    if (sameFile && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        std::ignore = ::fchown(fd, uid_t(-1), old.st_gid);
    struct stat made{};
    if (::fstat(fd, &made) != 0)
        return false;
    // Another account's save: the owner and the group it could not keep keep their access.
    FileAttributes::Former former;
    if (sameFile && made.st_uid != old.st_uid)
        former.owner = old.st_uid;
    if (sameFile && made.st_gid != old.st_gid)
        former.group = old.st_gid;
    // Never the set-id bits: the bytes may be another account's, and would run with the owner's or
    // the group's rights. A file made like another stays writable by its owner, so that a later
    // write can replace it.
    const mode_t mode = sameFile ? old.st_mode & 0777 : (old.st_mode & 0777) | S_IWUSR;
    return FileAttributes::take(from, fd, mode, former);
}

void removeLeftover(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen())
        return;
    struct stat found{};
    if (::fstat(fd.get(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_uid != ::geteuid()
        || ::time(nullptr) - found.st_mtime < LeftoverAge)
        return;
    if (lockNow(fd.get()) == 0 && named(fd.get(), name))
        ::unlink(name.constData());
}

void ignoreSignal(int) {}

} // namespace

namespace FileReplacement {

QString writtenPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // A link to a file that is not there yet makes that file.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

bool write(const QString& path, const QByteArray& bytes, const QString& likeFile)
{
    const QString written = writtenPath(path);
    const QByteArray target = QFile::encodeName(written);
    // The file is opened for writing, never truncated, so that one we may not change is refused
    // and a pipe or a device is not waited on.
    Descriptor from(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const bool replacing = from.isOpen();
    if (replacing && !regular(from.get()))
        return false;
    if (!replacing && errno != ENOENT)
        return false;
    if (!replacing && !likeFile.isEmpty()) {
        from.reset(::open(QFile::encodeName(likeFile).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (from.isOpen() && !regular(from.get()))
            from.reset();
    }

    const QFileInfo info(written);
    // Only the owner sees the new bytes until they carry the old file's access.
    const Temporary temporary(info, from.isOpen() ? 0600 : 0666);
    const bool replaced = temporary.isOpen() && writeAll(temporary.fd(), bytes)
        && (!from.isOpen() || takeAccess(temporary.fd(), from.get(), replacing)) && synced(temporary.fd())
        && named(temporary.fd(), temporary.name())
        && ::rename(temporary.name().constData(), target.constData()) == 0;
    if (replaced)
        syncFolder(info.absolutePath());
    return replaced;
}

QString writeNew(const QString& folder, const std::function<QString(int n)>& name, const QByteArray& bytes)
{
    const QDir dir(folder);
    const Temporary temporary(QFileInfo(dir.filePath(name(1))), 0666);
    if (!temporary.isOpen() || !writeAll(temporary.fd(), bytes) || !synced(temporary.fd())
        || !named(temporary.fd(), temporary.name()))
        return QString();
    for (int n = 1;; ++n) {
        const QString path = dir.filePath(name(n));
        if (placeAsNew(temporary.name(), QFile::encodeName(path))) {
            syncFolder(dir.absolutePath());
            return path;
        }
        if (errno != EEXIST)
            return QString();
    }
}

void removeUnfinished(const QString& folder, const std::function<bool(const QString& name)>& written)
{
    const QDir dir(folder);
    const QStringList candidates = dir.entryList({QStringLiteral(".*") + TemporaryMark + QLatin1Char('*')},
                                                 QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        const QString target = temporaryTarget(name);
        if (!target.isEmpty() && written(target))
            removeLeftover(dir.filePath(name));
    }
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

} // namespace FileReplacement
