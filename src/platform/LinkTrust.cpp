#include "platform/LinkTrust.h"

#include "platform/AccessList.h"

#include <QByteArray>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

namespace {

// As the kernel's limit on one attribute's value.
constexpr qsizetype MaxAttributeSize = 64 * 1024;
// Room for one account's entry in the account database.
constexpr size_t EntryRoom = 64 * 1024;

// The folder's access-control list, empty where it has none; nullopt where it cannot be read. An
// O_PATH descriptor reads no attribute itself: its /proc name does.
std::optional<AccessList::Entries> accessListOf(int folder)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(folder);
    QByteArray value(MaxAttributeSize, Qt::Uninitialized);
    const ssize_t n = ::getxattr(self.constData(), "system.posix_acl_access", value.data(), size_t(value.size()));
    if (n < 0)
        return errno == ENODATA || errno == ENOTSUP ? std::optional(AccessList::Entries()) : std::nullopt;
    return AccessList::read(value.first(n));
}

// No other account has the group as its own in the account database.
bool noOtherAccountsGroup(gid_t group, uid_t self)
{
    static std::mutex enumeration;
    const std::lock_guard<std::mutex> only(enumeration);
    QByteArray room(EntryRoom, Qt::Uninitialized);
    passwd entry{};
    passwd* found = nullptr;
    bool alone = true;
    ::setpwent();
    for (;;) {
        const int error = ::getpwent_r(&entry, room.data(), size_t(room.size()), &found);
        if (error == ENOENT)
            break;
        // An entry that cannot be read may be another member.
        if (error != 0 || !found || (found->pw_gid == group && found->pw_uid != self)) {
            alone = false;
            break;
        }
    }
    ::endpwent();
    return alone;
}

// The group is this account's own, as a Debian account's private group, and no one else is in it:
// a folder that only its owner and that group may write is this account's alone.
bool isPrivateGroup(gid_t group)
{
    const uid_t self = ::geteuid();
    QByteArray room(EntryRoom, Qt::Uninitialized);
    passwd me{};
    passwd* mine = nullptr;
    ::getpwuid_r(self, &me, room.data(), size_t(room.size()), &mine);
    // An account without an entry has only the group it runs with as its own.
    if (group != (mine ? mine->pw_gid : ::getegid()))
        return false;
    QByteArray groupRoom(EntryRoom, Qt::Uninitialized);
    struct group entry{};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, groupRoom.data(), size_t(groupRoom.size()), &found) != 0)
        return false;
    if (found)
        for (char** member = found->gr_mem; *member; ++member)
            if (!mine || std::strcmp(*member, mine->pw_name) != 0)
                return false;
    return noOtherAccountsGroup(group, self);
}

// Whether an account besides this one and root may make, rename or remove a name in the folder.
bool othersMayWrite(int folder, const struct stat& status)
{
    if ((status.st_mode & S_IWOTH) != 0)
        return true;
    // The group bits are the list's mask where it has one: no entry of the group class gives
    // write beyond them.
    if ((status.st_mode & S_IWGRP) == 0)
        return false;
    const auto list = accessListOf(folder);
    if (!list)
        return true;
    if (list->isEmpty())
        return !isPrivateGroup(status.st_gid);
    for (const AccessList::Entry& entry : *list) {
        if ((entry.permissions & 2) == 0)
            continue;
        if ((entry.tag == AccessList::User && !LinkTrust::isOursOrRoots(entry.id))
            || (entry.tag == AccessList::GroupObj && !isPrivateGroup(status.st_gid))
            || (entry.tag == AccessList::Group && !isPrivateGroup(entry.id)))
            return true;
    }
    return false;
}

} // namespace

namespace LinkTrust {

bool isOursOrRoots(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

Folder judged(int folder)
{
    struct stat status{};
    if (::fstat(folder, &status) != 0 || !isOursOrRoots(status.st_uid))
        return Folder::Open;
    if (!othersMayWrite(folder, status))
        return Folder::Ours;
    return (status.st_mode & S_ISVTX) != 0 ? Folder::Sticky : Folder::Open;
}

bool noOtherAccountMayWrite(int folder)
{
    return judged(folder) == Folder::Ours;
}

} // namespace LinkTrust
