#pragma once

#include "platform/files/AccessList.h"

#include <QList>

#include <sys/types.h>

#include <optional>

// The extended attributes of an open file, its access-control list (system.posix_acl_access)
// among them.
namespace FileAttributes {

// Who may do what with a file: its owner, its group, and its access-control list or the list that
// its permission bits stand for.
struct Access
{
    uid_t owner = 0;
    gid_t group = 0;
    AccessList::Entries list;
};

// The access of the open file; nullopt where its access-control list cannot be read (a failure
// other than a file system or a file without one) or is of no known kind.
std::optional<Access> accessOf(int fd);

// The list of a new file of `owner` and `group` that gives no other account more than that
// account has in every file of `limits`, whatever groups it is in; its owner may read and write
// it. The new file's group gets the least that any of its members may have in each limit, the
// other accounts the least that the limits give their others (and their owners, who are others
// here), and each account and group that a limit names, and each limit's own group, the least
// that the limits give it: an entry of its own, unless that is just what it gets without one.
AccessList::Entries narrowest(const QList<Access>& limits, uid_t owner, gid_t group);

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

// Gives the new file `to` the list that narrowest() makes for its owner and its group (that of
// `from` where we belong to it), and those attributes of `from`, the file it replaces (-1 for
// none), that govern no access; every other access attribute of `to` goes (a list taken over from
// its folder's default). On a file system that takes no access-control list, its permission bits
// give no one more than the list would.
Result narrow(int from, int to, const QList<Access>& limits);

} // namespace FileAttributes
