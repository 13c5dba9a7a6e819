#include "platform/files/FileAttributes.h"

#include "platform/files/AccessList.h"

#include <QByteArray>
#include <QList>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

using AccessList::Entries;
using AccessList::Entry;

constexpr const char* AccessListName = "system.posix_acl_access";
constexpr uint16_t AllPermissions = 7;
constexpr uint16_t ReadWrite = 6;

// ACLs of every kind live under "system." (POSIX ACLs, NFSv4 ACLs).
bool governsAccess(const QByteArray& name)
{
    return name.startsWith("system.");
}

// Another account that may write a file may change its user attributes at any moment.
constexpr int SizedReadAttempts = 8;

// Asks for the size first; a value that grew in between is asked for again, a few times, then
// given up (ERANGE). The room is a byte at least: a read into none would ask for the size again,
// and give one larger than the room where the value grew.
template <class Read>
std::optional<QByteArray> readSized(Read read)
{
    for (int attempt = 0; attempt < SizedReadAttempts; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray buffer(std::max<qsizetype>(size, 1), Qt::Uninitialized);
        const ssize_t n = read(buffer.data(), size_t(buffer.size()));
        if (n >= 0)
            return buffer.first(n);
        if (errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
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

// Gives the file `to` those attributes of `from` that `copied` accepts, and takes away those of
// them it has that `from` has not.
bool copyAttributes(int from, int to, const std::function<bool(const QByteArray& name)>& copied)
{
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

bool everyAttribute(const QByteArray&)
{
    return true;
}

bool allButTheAccessList(const QByteArray& name)
{
    return name != AccessListName;
}

bool noAccessAttribute(const QByteArray& name)
{
    return !governsAccess(name);
}

std::optional<QByteArray> accessListValue(int fd)
{
    return readSized([fd](char* buffer, size_t size) { return ::fgetxattr(fd, AccessListName, buffer, size); });
}

// The entries whose permissions the mask limits: named accounts, the owning group, named groups.
bool masked(const Entry& entry)
{
    return entry.tag == AccessList::User || entry.tag == AccessList::GroupObj || entry.tag == AccessList::Group;
}

// What the entry of that tag and id gives as it applies, through the mask; nullopt where there is none.
std::optional<uint16_t> granted(const Entries& list, uint16_t tag, uint32_t id = AccessList::NoId)
{
    uint16_t mask = AllPermissions;
    std::optional<uint16_t> found;
    for (const Entry& e : list) {
        if (e.tag == AccessList::Mask)
            mask = e.permissions;
        else if (e.tag == tag && e.id == id)
            found = e.permissions;
    }
    if (found && tag != AccessList::UserObj && tag != AccessList::Other)
        *found &= mask;
    return found;
}

// What one file gives each kind of account, at the least, for a new file of `owner` that replaces
// or copies it.
class Limit
{
public:
    Limit(const FileAttributes::Access& access, uid_t owner)
        : m_access(access)
        // Its owner is someone else where the new file is another account's.
        , m_formerOwner(access.owner == owner ? AllPermissions : granted(access.list, AccessList::UserObj).value_or(0))
    {
        m_anyGroup = granted(access.list, AccessList::Other).value_or(0);
        for (const Entry& e : access.list)
            if (e.tag == AccessList::GroupObj || e.tag == AccessList::Group)
                m_anyGroup &= granted(access.list, e.tag, e.id).value_or(0);
    }

    // An account that the new file names: its own entry, the owner's, or else whatever groups
    // it may be in.
    uint16_t account(uid_t id) const
    {
        if (id == m_access.owner)
            return granted(m_access.list, AccessList::UserObj).value_or(0);
        return granted(m_access.list, AccessList::User, id).value_or(m_anyGroup);
    }

    // A member of the group that the new file names, and no account that it names: the entry of
    // that group, or else whatever other groups it may be in; it may be the former owner.
    uint16_t member(gid_t id) const
    {
        const auto entry = id == m_access.group ? granted(m_access.list, AccessList::GroupObj)
                                                : granted(m_access.list, AccessList::Group, id);
        return m_formerOwner & entry.value_or(m_anyGroup);
    }

    // An account in none of the groups that a limit names, nor named itself, unless it is the
    // former owner.
    uint16_t other() const { return m_formerOwner & granted(m_access.list, AccessList::Other).value_or(0); }

private:
    const FileAttributes::Access& m_access;
    uint16_t m_formerOwner;
    // The least that an account of no named group, or of any, has: a member of a group of the
    // file has what its groups' entries give, never the other bits.
    uint16_t m_anyGroup = 0;
};

// Whether the list says no more than permission bits can: no named account or group.
bool plain(const Entries& list)
{
    return std::none_of(list.cbegin(), list.cend(), [](const Entry& e) {
        return e.tag == AccessList::User || e.tag == AccessList::Group;
    });
}

// Permission bits that give no one more than the list: an account or group that it names falls
// to the group or the other bits, which then give no more than its entry.
mode_t narrowestMode(const Entries& list)
{
    uint16_t named = AllPermissions;
    for (const Entry& e : list)
        if (e.tag == AccessList::User || e.tag == AccessList::Group)
            named &= e.permissions;
    const uint16_t group = granted(list, AccessList::GroupObj).value_or(0) & named;
    const uint16_t other = granted(list, AccessList::Other).value_or(0) & named;
    return mode_t(granted(list, AccessList::UserObj).value_or(0)) << 6 | mode_t(group) << 3 | other;
}

} // namespace

namespace FileAttributes {

std::optional<Access> accessOf(int fd)
{
    struct stat status{};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    const auto value = accessListValue(fd);
    if (!value && errno != ENODATA && errno != ENOTSUP)
        return std::nullopt;
    const auto list = value ? AccessList::read(*value) : AccessList::fromMode(status.st_mode);
    if (!list)
        return std::nullopt;
    return Access{status.st_uid, status.st_gid, *list};
}

Entries narrowest(const QList<Access>& limits, uid_t owner, gid_t group)
{
    std::vector<Limit> each;
    std::set<uint32_t> accounts;
    std::set<uint32_t> namedGroups;
    std::set<uint32_t> ownGroups;
    for (const Access& limit : limits) {
        each.emplace_back(limit, owner);
        ownGroups.insert(limit.group);
        for (const Entry& e : limit.list) {
            if (e.tag == AccessList::User && e.id != owner)
                accounts.insert(e.id);
            if (e.tag == AccessList::Group)
                namedGroups.insert(e.id);
        }
    }
    const auto least = [&each](const std::function<uint16_t(const Limit&)>& gives) {
        uint16_t all = AllPermissions;
        for (const Limit& limit : each)
            all &= gives(limit);
        return all;
    };
    // An account in none of the groups named below has, in each limit, what it gives its others.
    const uint16_t others = least([](const Limit& l) { return l.other(); });

    const uint16_t members = least([group](const Limit& l) { return l.member(group); });
    // A group whose members get just what the others get goes without an entry: they fall to
    // the other entry, or to that of another group of theirs, which is no more than they may have.
    std::set<uint32_t> groups = namedGroups;
    groups.insert(ownGroups.cbegin(), ownGroups.cend());
    groups.erase(group);
    Entries namedGroupEntries;
    for (const uint32_t id : groups) {
        const uint16_t given = least([id](const Limit& l) { return l.member(id); });
        if (given != others)
            namedGroupEntries += Entry{AccessList::Group, given, id};
    }
    // So does an account that gets just what it would get in any group, or in none.
    const auto asUnnamed = [&](uint16_t given) {
        return given == others && given == members
            && std::all_of(namedGroupEntries.cbegin(), namedGroupEntries.cend(),
                           [given](const Entry& e) { return e.permissions == given; });
    };
    Entries list{{AccessList::UserObj, ReadWrite, AccessList::NoId}};
    for (const uint32_t id : accounts) {
        const uint16_t given = least([id](const Limit& l) { return l.account(id); });
        if (!asUnnamed(given))
            list += Entry{AccessList::User, given, id};
    }
    list += Entry{AccessList::GroupObj, members, AccessList::NoId};
    list += namedGroupEntries;
    if (!plain(list)) {
        uint16_t mask = 0;
        for (const Entry& e : std::as_const(list))
            if (masked(e))
                mask |= e.permissions;
        list += Entry{AccessList::Mask, mask, AccessList::NoId};
    }
    list += Entry{AccessList::Other, others, AccessList::NoId};
    return list;
}

Result take(int from, int to, mode_t mode, const Former& former)
{
    // The permission bits after the attributes: on a file with an access-control list they set its
    // owner, mask and other entries.
    if (!former.owner && !former.group)
        return copyAttributes(from, to, everyAttribute) && ::fchmod(to, mode) == 0 ? Result::Taken : Result::Failed;
    const auto value = accessListValue(from);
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
    if (!copyAttributes(from, to, allButTheAccessList))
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

Result narrow(int from, int to, const QList<Access>& limits)
{
    if (from >= 0) {
        struct stat old{};
        if (::fstat(from, &old) == 0)
            std::ignore = ::fchown(to, uid_t(-1), old.st_gid);
        if (!copyAttributes(from, to, noAccessAttribute))
            return Result::Failed;
    }
    for (const QByteArray& name : names(to))
        if (governsAccess(name) && ::fremovexattr(to, name.constData()) != 0 && errno != ENODATA)
            return Result::Failed;
    struct stat made{};
    if (::fstat(to, &made) != 0)
        return Result::Failed;
    const Entries list = narrowest(limits, made.st_uid, made.st_gid);
    if (plain(list))
        return ::fchmod(to, narrowestMode(list)) == 0 ? Result::Taken : Result::Failed;
    const QByteArray value = AccessList::write(list);
    if (::fsetxattr(to, AccessListName, value.constData(), size_t(value.size()), 0) == 0)
        return Result::Taken;
    if (errno != ENOTSUP)
        return Result::Failed;
    return ::fchmod(to, narrowestMode(list)) == 0 ? Result::Taken : Result::Failed;
}

} // namespace FileAttributes
