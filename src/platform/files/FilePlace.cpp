#include "platform/files/FilePlace.h"

#include "platform/files/FolderEntries.h"
#include "platform/files/Interrupted.h"
#include "platform/files/LinkTrust.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

namespace {

// As the kernel's own limit on the links of one path.
constexpr int MaxLinks = 40;

using Names = QList<QByteArray>;

// The names of a path in order; "." names nothing, but a path that ends in "/" or "/." names a
// folder, as it does for the kernel: one "." stays at its end to say so.
Names namesOf(const QByteArray& path)
{
    Names names;
    for (const QByteArray& name : path.split('/'))
        if (!name.isEmpty() && name != ".")
            names += name;
    if (!names.isEmpty() && (path.endsWith('/') || path.endsWith("/.")))
        names += ".";
    return names;
}

const Names FolderOnly{"."};

QByteArray joined(const Names& names)
{
    QByteArray path;
    for (const QByteArray& name : names)
        path += '/' + name;
    return path.isEmpty() ? QByteArray("/") : path;
}

std::optional<QByteArray> linkTarget(int link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlinkat(link, "", target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return std::nullopt;
    target.truncate(n);
    return target;
}

Descriptor openPath(int at, const char* name, int flags)
{
    return Descriptor(retryingInterrupted([&] { return ::openat(at, name, flags | O_PATH | O_NOFOLLOW | O_CLOEXEC); }));
}

// The folders that the walk went through, each open, from where its way began to the folder it is
// in: from the root folder at its start and after a link whose target begins with "/", and after
// any other link from the folder that holds it. Each is judged the first time a link is met below
// it.
class Way final
{
public:
    Way() { restart(); }

    // Whether the folder it is in is open.
    bool isOpen() const { return m_steps.back().folder.isOpen(); }
    int folder() const { return m_steps.back().folder.get(); }
    // The folders' names from the root folder, as the walk found them.
    const Names& names() const { return m_names; }

    // Begins again at the root folder.
    void restart()
    {
        m_steps.clear();
        m_names.clear();
        m_steps.push_back({openPath(AT_FDCWD, "/", O_DIRECTORY), std::nullopt});
    }
    void enter(Descriptor folder, const QByteArray& name)
    {
        m_steps.push_back({std::move(folder), std::nullopt});
        m_names += name;
    }
    // Back to the folder it came from: "..", which the root folder's is itself.
    void leave()
    {
        if (m_names.isEmpty())
            return;
        m_steps.pop_back();
        m_names.removeLast();
    }

    // The outermost folder of the way that keeps a link in the folder it is in from being
    // followed, as a path; nullopt where none does.
    std::optional<QByteArray> folderOthersMayChange()
    {
        for (size_t i = 0; i < m_steps.size(); ++i) {
            const LinkTrust::Folder folder = judged(m_steps[i]);
            const bool holder = i + 1 == m_steps.size();
            if (holder ? !LinkTrust::mayHoldLink(folder) : !LinkTrust::mayStandAboveLink(folder))
                return joined(m_names.first(qsizetype(i)));
        }
        return std::nullopt;
    }

    // The folder it is in, which it leaves.
    Descriptor take() { return std::move(m_steps.back().folder); }

private:
    struct Step
    {
        Descriptor folder;
        std::optional<LinkTrust::Folder> judged;
    };

    static LinkTrust::Folder judged(Step& step)
    {
        if (!step.judged)
            step.judged = LinkTrust::judged(step.folder.get());
        return *step.judged;
    }

    std::vector<Step> m_steps;
    Names m_names;
};

} // namespace

FilePlace::FilePlace(const QString& path)
{
    QByteArray full = QFile::encodeName(path);
    if (full.isEmpty()) {
        m_error = ENOENT;
        return;
    }
    if (!full.startsWith('/'))
        full = QFile::encodeName(QDir::currentPath()) + '/' + full;

    Names pending = namesOf(full);
    Way way;
    const auto arrive = [&](const QByteArray& name) {
        m_folderPath = joined(way.names());
        m_folder = way.take();
        m_name = name;
    };
    int links = 0;
    while (way.isOpen()) {
        if (pending.isEmpty() || pending == FolderOnly || pending == Names{".."}) {
            m_error = EISDIR;
            return;
        }
        const QByteArray name = pending.takeFirst();
        const bool last = pending.isEmpty();
        // Only a folder stood before it, or the walk would have stopped there.
        if (name == ".")
            continue;
        // Back up the way it came, to the folder judged on the way down.
        if (name == "..") {
            way.leave();
            continue;
        }
        Descriptor next = openPath(way.folder(), name.constData(), 0);
        struct stat status{};
        if (!next.isOpen() || ::fstat(next.get(), &status) != 0) {
            // A file made anew.
            if (last && errno == ENOENT)
                arrive(name);
            else
                m_error = errno;
            return;
        }
        if (S_ISLNK(status.st_mode)) {
            const bool ours = LinkTrust::isOursOrRoots(status.st_uid);
            const auto open = ours ? way.folderOthersMayChange() : std::nullopt;
            if (!ours || open) {
                m_refusedLink = QFile::decodeName(joined(way.names() + Names{name}));
                m_folderOthersMayChange = QFile::decodeName(open.value_or(QByteArray()));
                return;
            }
            const auto target = linkTarget(next.get());
            if (!target || ++links > MaxLinks) {
                m_error = target ? ELOOP : ENOENT;
                return;
            }
            if (target->startsWith('/'))
                way.restart();
            pending = namesOf(*target) + pending;
            continue;
        }
        if (last) {
            arrive(name);
            return;
        }
        if (!S_ISDIR(status.st_mode)) {
            m_error = ENOTDIR;
            return;
        }
        // A path that ends in "/" names the folder itself.
        if (pending == FolderOnly) {
            arrive(name);
            return;
        }
        way.enter(std::move(next), name);
    }
    m_error = errno;
}

QString FilePlace::folderPath() const
{
    return QFile::decodeName(m_folderPath);
}

QString FilePlace::path() const
{
    const QByteArray folder = m_folderPath == "/" ? QByteArray() : m_folderPath;
    return QFile::decodeName(folder + '/' + m_name);
}

int FilePlace::open(int flags, mode_t mode) const
{
    if (!isFound()) {
        errno = m_refusedLink.isEmpty() ? m_error : ELOOP;
        return -1;
    }
    return retryingInterrupted(
        [&] { return ::openat(m_folder.get(), m_name.constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode); });
}

std::optional<QByteArray> FilePlace::read(qint64 maxSize) const
{
    const Descriptor fd(open(O_RDONLY | O_NONBLOCK | O_NOCTTY));
    struct stat status{};
    if (!fd.isOpen() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxSize)
        return std::nullopt;
    // Read piece by piece: the file may have grown since it was looked at.
    QByteArray bytes;
    bytes.reserve(status.st_size);
    char piece[64 * 1024];
    for (;;) {
        const ssize_t n = retryingInterrupted([&] { return ::read(fd.get(), piece, sizeof piece); });
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(piece, n);
        if (bytes.size() > maxSize)
            return std::nullopt;
    }
}

std::optional<QString> FilePlace::refusalMessage(const QString& path)
{
    const FilePlace place(path);
    if (place.refusedLink().isEmpty())
        return std::nullopt;
    return place.refusedLinkMessage();
}

QString FilePlace::refusedLinkMessage() const
{
    return m_folderOthersMayChange.isEmpty() ? foreignLinkMessage(m_refusedLink)
                                             : linkInOpenFolderMessage(m_refusedLink, m_folderOthersMayChange);
}

QString FilePlace::foreignLinkMessage(const QString& link)
{
    return QStringLiteral("%1 is a link that belongs to another account, so Tessivo did not follow it: nothing was "
                          "read or written through it, and the file it leads to was left as it was. Please remove "
                          "the link, or ask the person who made it to remove it, and try again.")
        .arg(QDir::toNativeSeparators(link));
}

QString FilePlace::linkInOpenFolderMessage(const QString& link, const QString& folder)
{
    return QStringLiteral("%1 is a link within the folder %2, which another account may change, so Tessivo does not "
                          "follow links there: nothing was read or written through it, and the file it leads to was "
                          "left as it was. Please choose the file itself instead of the link, or keep the link in one "
                          "of your own folders that no other account may change, and try again.")
        .arg(QDir::toNativeSeparators(link), QDir::toNativeSeparators(folder));
}

bool FilePlace::isRegularFile() const
{
    return isFound() && FolderEntries::isRegularFile(m_folder.get(), m_name);
}

bool FilePlace::isMissing() const
{
    if (!isFound())
        return m_refusedLink.isEmpty() && (m_error == ENOENT || m_error == ENOTDIR);
    return FolderEntries::isFree(m_folder.get(), m_name);
}
