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

// Gives the file `to` the attributes of `from`, and takes away those it has that `from` has not;
// the access-control list too, unless `withAccessList` is false, when the list of `to` stays.
bool copyAttributes(int from, int to, bool withAccessList)
{
    const auto copied = [withAccessList](const QByteArray& name) { return withAccessList || name != AccessListName; };
    const QList<QByteArray> wanted = names(from);
    for (const QByteArray& name : names(to))
        if (copied(name) && !wanted.contains(name) && ::fremovexattr(to, name.constData()) != 0 && errno != ENODATA
            && governsAccess(name))
            return false;
    for (const QByteArray& name : wanted) {
        if (!copied(name))
            continue;
        const auto value = readSized([&](char* buffer, size_t size) {
            return ::fgetxattr(from, name.constData(), buffer, size);
        });
        const bool set = value && ::fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) == 0;
        if (!set && governsAccess(name))
            return false;
    }
    return true;
}

} // namespace

namespace FileAttributes {

Result take(int from, int to, mode_t mode, const Former& former)
{
    // The permission bits after the attributes: on a file with an access-control list they set its
    // owner, mask and other entries.
    if (!former.owner && !former.group)
        return copyAttributes(from, to, true) && ::fchmod(to, mode) == 0 ? Result::Taken : Result::Failed;
    const auto value = readSized([from](char* buffer, size_t size) {
        return ::fgetxattr(from, AccessListName, buffer, size);
    });
    const bool listed = value.has_value();
    if (!listed && errno != ENODATA && errno != ENOTSUP)
        return Result::Failed;
    auto list = listed ? AccessList::read(*value) : AccessList::fromMode(mode);
    if (!list)
        return Result::Failed;
    if (former.owner)
        list = AccessList::keepingFormerOwner(*list, *former.owner);
    if (former.group)
        list = AccessList::keepingFormerGroup(*list, *former.group);
    // The list that `to` has until then gives no one but its owner access; the new one, with the
    // permission bits it stands for, comes in one step, so that no one has more meanwhile.
    const QByteArray kept = AccessList::write(*list);
    if (!copyAttributes(from, to, false))
        return Result::Failed;
    if (::fsetxattr(to, AccessListName, kept.constData(), size_t(kept.size()), 0) == 0)
        return Result::Taken;
    if (errno != ENOTSUP)
        return Result::Failed;
    if (listed || (former.owner && !AccessList::modeKeepsFormerOwner(mode))
        || (former.group && !AccessList::modeKeepsFormerGroup(mode)))
        return Result::NoAccessList;
    return ::fchmod(to, mode) == 0 ? Result::Taken : Result::Failed;
}

} // namespace FileAttributes
