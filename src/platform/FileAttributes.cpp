#include "platform/FileAttributes.h"

#include "platform/AccessList.h"

#include <QByteArray>
#include <QList>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <optional>

namespace {

constexpr const char* AccessListName = "system.posix_acl_access";

// ACLs of every kind live under "system." (POSIX ACLs, NFSv4 ACLs).
bool governsAccess(const QByteArray& name)
{
    return name.startsWith("system.");
}

// Asks for the size first; a value that grew in between is asked for again.
template <class Read>
std::optional<QByteArray> readSized(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray buffer(size, Qt::Uninitialized);
        const ssize_t n = read(buffer.data(), size_t(buffer.size()));
        if (n >= 0)
            return buffer.first(n);
        if (errno != ERANGE)
            return std::nullopt;
    }
}

QList<QByteArray> names(int fd)
{
    const auto list = readSized([fd](char* buffer, size_t size) { return ::flistxattr(fd, buffer, size); });
    QList<QByteArray> found;
    if (!list)
        return found;
    for (const QByteArray& name : list->split('\0'))
        if (!name.isEmpty())
            found += name;
    return found;
}

} // namespace

namespace FileAttributes {

bool copy(int from, int to)
{
    const QList<QByteArray> wanted = names(from);
    for (const QByteArray& name : names(to))
        if (!wanted.contains(name) && ::fremovexattr(to, name.constData()) != 0 && errno != ENODATA
            && governsAccess(name))
            return false;
    for (const QByteArray& name : wanted) {
        const auto value = readSized([&](char* buffer, size_t size) {
            return ::fgetxattr(from, name.constData(), buffer, size);
        });
        const bool set = value && ::fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) == 0;
        if (!set && governsAccess(name))
            return false;
    }
    return true;
}

bool keepFormerOwner(int from, const struct stat& old, int to)
{
    const auto value = readSized([from](char* buffer, size_t size) {
        return ::fgetxattr(from, AccessListName, buffer, size);
    });
    const bool listed = value.has_value();
    if (!listed && errno != ENODATA && errno != ENOTSUP)
        return false;
    const auto list = listed ? AccessList::read(*value) : AccessList::fromMode(old.st_mode);
    if (!list)
        return false;
    const QByteArray kept = AccessList::write(AccessList::keepingFormerOwner(*list, old.st_uid));
    if (::fsetxattr(to, AccessListName, kept.constData(), size_t(kept.size()), 0) == 0)
        return true;
    return !listed && errno == ENOTSUP && AccessList::modeKeepsFormerOwner(old.st_mode);
}

} // namespace FileAttributes
