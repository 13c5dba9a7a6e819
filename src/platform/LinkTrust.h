#pragma once

#include <sys/types.h>

// Whether a link may be followed: only where no other account could have made it or put it where
// it stands. In a folder that another account may write, that account could otherwise lead our
// reads and writes to a file of its choosing, a private file of ours written over or read into a
// file it may read, with a link of its own or with one of ours renamed to one of our names; and an
// account that owns the folder could swap it for another. So the link and the folder that holds
// it must belong to this account or to root, and the folder must let no one else write in it, or
// keep each account to its own names (the sticky bit, as /tmp). This is the check that careful
// programs make of the folders above a key file, made here of every folder that holds a link.
namespace LinkTrust {

// The link belongs to `linkOwner` and stands in the open folder `folder` (any descriptor of it,
// O_PATH included).
bool trusted(uid_t linkOwner, int folder);

} // namespace LinkTrust
