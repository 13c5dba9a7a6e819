#include "platform/files/LinkTrust.h"

#include "platform/files/AccessList.h"

#include <QByteArray>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>

namespace {

// As the kernel's limit on one attribute's value.
constexpr qsizetype MaxAttributeSize = 64 * 1024;
// Room for one entry of an account database; a longer one cannot be read.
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

// The database's enumeration is one for the whole process.
std::mutex enumeration;

// Whether every entry of an account database could be read, and passes the test: `next` is
// getpwent_r or getgrent_r, between `open` and `close`.
template <class Entry>
bool everyEntry(void (*open)(), int (*next)(Entry*, char*, size_t, Entry**), void (*close)(),
                const std::function<bool(const Entry&)>& passes)
{
    const std::lock_guard<std::mutex> only(enumeration);
    QByteArray room(EntryRoom, Qt::Uninitialized);
    Entry entry{};
    Entry* found = nullptr;
    bool all = true;
    open();
    for (;;) {
        const int error = next(&entry, room.data(), size_t(room.size()), &found);
        if (error == ENOENT)
            break;
        if (error != 0 || !found || !passes(*found)) {
            all = false;
            break;
        }
    }
    close();
    return all;
}

// The group is this account's private group, as the account tools make one: the account's own,
// bearing its name, and no one else in it, by every entry of that number in the group database
// and every account that lists it as its own. A folder that only its owner and that group may
// write is this account's alone. A lookup that fails, or finds no entry, proves nothing.
bool isPrivateGroup(gid_t group)
{
    const uid_t self = ::geteuid();
    QByteArray room(EntryRoom, Qt::Uninitialized);
    passwd me{};
    passwd* mine = nullptr;
    if (::getpwuid_r(self, &me, room.data(), size_t(room.size()), &mine) != 0 || !mine || mine->pw_gid != group)
        return false;
    QByteArray groupRoom(EntryRoom, Qt::Uninitialized);
    struct group entry{};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, groupRoom.data(), size_t(groupRoom.size()), &found) != 0 || !found
        || std::strcmp(found->gr_name, mine->pw_name) != 0)
        return false;
    const char* name = mine->pw_name;
    const bool onlyMember = everyEntry<struct group>(::setgrent, ::getgrent_r, ::endgrent, [&](const struct group& g) {
        if (g.gr_gid == group)
            for (char** member = g.gr_mem; *member; ++member)
                if (std::strcmp(*member, name) != 0)
                    return false;
        return true;
    });
    return onlyMember && everyEntry<passwd>(::setpwent, ::getpwent_r, ::endpwent, [&](const passwd& account) {
        return account.pw_gid != group || account.pw_uid == self;
    });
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
