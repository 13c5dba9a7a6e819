#include "platform/files/FolderEntries.h"

#include "platform/files/FilePlace.h"
#include "platform/files/Interrupted.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

bool kindAt(int folder, const QByteArray& name, mode_t kind)
{
    struct stat found{};
    return ::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0 && (found.st_mode & S_IFMT) == kind;
}

} // namespace

namespace FolderEntries {

Descriptor open(const QString& path)
{
    return Descriptor(FilePlace(path).open(O_PATH | O_DIRECTORY));
}

std::optional<QList<QByteArray>> names(int folder)
{
    Descriptor listing(
        retryingInterrupted([folder] { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    DIR* entries = listing.isOpen() ? ::fdopendir(listing.get()) : nullptr;
    if (!entries)
        return std::nullopt;
    listing.release();
    QList<QByteArray> found;
    // readdir() ends the listing and fails alike, with no entry: only errno tells them apart.
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(entries);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            found += entry->d_name;
    }
    const bool whole = errno == 0;
    ::closedir(entries);
    if (!whole)
        return std::nullopt;
    return found;
}

std::optional<QStringList> regularFiles(int folder)
{
    const auto all = names(folder);
    if (!all)
        return std::nullopt;
    QStringList files;
    for (const QByteArray& name : *all)
        if (isRegularFile(folder, name))
            files += QFile::decodeName(name);
    return files;
}

bool isRegularFile(int folder, const QByteArray& name)
{
    return kindAt(folder, name, S_IFREG);
}

bool isFree(int folder, const QByteArray& name)
{
    struct stat found{};
    return ::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

// The name alone goes, never what a link leads to; what another process puts at it between the look
// and the removal could be removed by that process itself.
bool removeRegularFile(int folder, const QByteArray& name)
{
    return isRegularFile(folder, name) && ::unlinkat(folder, name.constData(), 0) == 0;
}

bool makeFolder(int folder, const QByteArray& name)
{
    return ::mkdirat(folder, name.constData(), 0777) == 0 || (errno == EEXIST && kindAt(folder, name, S_IFDIR));
}

} // namespace FolderEntries
