#pragma once

#include <sys/stat.h>

// The extended attributes of an open file, its access-control list (system.posix_acl_access)
// among them.
namespace FileAttributes {

// Gives the file `to` the attributes of `from`, and takes away those it has that `from` has not
// (an access-control list taken over from its folder's default). False when an access-control
// attribute could not be made the same, so the file could be more open than `from`; one of any
// other kind that the file system or our rights refuse is left out. A file system without
// extended attributes has nothing to copy.
bool copy(int from, int to);

// Gives the owner of `from` (whose status is `old`) an entry in the access-control list of `to`, a
// new file of another owner that replaces it, with the permissions it had as owner: the list of `from`, or
// what its permission bits stand for when it has none, with that entry added
// (AccessList::keepingFormerOwner). False when `to` takes no such list, unless the permission bits
// of `from`, which `to` has, give the former owner that access already.
bool keepFormerOwner(int from, const struct stat& old, int to);

} // namespace FileAttributes
