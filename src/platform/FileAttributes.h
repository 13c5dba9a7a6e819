#pragma once

#include <sys/types.h>

#include <optional>

// The extended attributes of an open file, its access-control list (system.posix_acl_access)
// among them.
namespace FileAttributes {

// The owner and the group of a file that the new file replacing it could not keep, as another
// account's save leaves them: only root may give a file to another owner, and only a member to
// another group.
struct Former
{
    std::optional<uid_t> owner;
    std::optional<gid_t> group;
};

// Gives the new file `to` the attributes of `from`, the file it replaces or is made like, and
// takes away those it has that `from` has not (an access-control list taken over from its
// folder's default); then the permission bits `mode`. An attribute of any other kind than access
// control that the file system or our rights refuse is left out; a file system without extended
// attributes has nothing to copy.
// Where `to` lost the owner or the group of `from`, each keeps the access it had through an entry
// of its own in the access-control list of `to`, and no one else gains any
// (AccessList::keepingFormerOwner, AccessList::keepingFormerGroup): the list of `from`, or what
// `mode` stands for when it has none, with those entries. Where `to` takes no such list, the
// permission bits alone must keep it so (AccessList::modeKeepsFormerOwner,
// AccessList::modeKeepsFormerGroup).
enum class Result {
    Taken,
    // The access of `to` could not be made so; it is then no more open than meant.
    Failed,
    // As Failed: the file system of `to` takes no access-control list, and the permission bits
    // alone cannot keep the former owner's or group's access.
    NoAccessList,
};
Result take(int from, int to, mode_t mode, const Former& former);

} // namespace FileAttributes
