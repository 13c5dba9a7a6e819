#pragma once

#include <QByteArray>
#include <QList>

#include <sys/types.h>

#include <cstdint>
#include <optional>

// A POSIX access-control list as the kernel keeps it in a file's system.posix_acl_access
// attribute: a version, then entries of a tag, permissions (read 4, write 2, execute 1) and an id,
// sorted by tag, then id, all little-endian.
namespace AccessList {

enum Tag : uint16_t { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
// The id of the entries that name no one: the owner, the owning group, the mask and the others.
inline constexpr uint32_t NoId = 0xFFFFFFFF;

struct Entry
{
    uint16_t tag = 0;
    uint16_t permissions = 0;
    uint32_t id = NoId;
    bool operator==(const Entry&) const = default;
};
using Entries = QList<Entry>;

// The entries of an attribute's value; nullopt when the value is not a list of this version.
std::optional<Entries> read(const QByteArray& value);
QByteArray write(const Entries& entries);

// The list that the permission bits of a file without one stand for.
Entries fromMode(mode_t mode);

// The list of a file that `owner` owned, for the new file of another owner that replaces it: the
// former owner gets an entry of its own with the permissions it had as owner. The mask widens
// to let them through, and every other entry that the mask limits keeps only what the old mask
// let through, so that no one else gains access.
Entries keepingFormerOwner(Entries list, uint32_t owner);

// The list of a file of `group`, for the new file of another group that replaces it: the former
// group gets an entry of its own with the access it had, and the new group no more than the file
// gave every other account. A process in a group that an entry names gets what those entries give
// and nothing of the other bits, so the new group gets no more than each group entry either: where
// the file gives a group less than every other account, the new group's members lose what it
// lacks, since those also in that group would gain it otherwise. As above, the mask lets each
// entry through and no one else gains access.
Entries keepingFormerGroup(Entries list, uint32_t group);

// On a file without a list, the group and other bits give every account the owner's access, so
// that whoever comes to own the file, its former owner loses nothing.
bool modeKeepsFormerOwner(mode_t mode);

// On a file without a list, the group bits are the other bits, so that whichever group comes to
// own the file, the former group's members, who fall in the other accounts, and the new group's
// members, who had the other bits, keep the access they had. Bits of the group below the other
// bits would let its members gain them.
bool modeKeepsFormerGroup(mode_t mode);

} // namespace AccessList
