#pragma once

// The extended attributes of an open file, its access-control list (system.posix_acl_access)
// among them.
namespace FileAttributes {

// Gives the file `to` the attributes of `from`, and takes away those it has that `from` has not
// (an access-control list taken over from its folder's default). False when an access-control
// attribute could not be made the same, so the file could be more open than `from`; one of any
// other kind that the file system or our rights refuse is left out. A file system without
// extended attributes has nothing to copy.
bool copy(int from, int to);

} // namespace FileAttributes
