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

// On a file without a list, the group and other bits give every account the owner's access, so
// that whoever comes to own the file, its former owner loses nothing.
bool modeKeepsFormerOwner(mode_t mode);

} // namespace AccessList
