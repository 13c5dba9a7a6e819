#pragma once

#include <sys/types.h>

// Whether a link may be followed: only where no other account could have made it or put it where
// it stands. In a folder that another account may write, that account could otherwise lead our
// reads and writes to a file of its choosing, a private file of ours written over or read into a
// file it may read, with a link of its own or with one of ours moved in from elsewhere (the sticky
// bit of /tmp stops a rename out of the folder, not one into it); and an account that may write a
// folder further up could rename a folder of ours with a link of ours in it to the name of the
// folder we walk to. So a link is followed only where it and the folder that holds it belong to
// this account or to root and no one else may write in that folder; and every folder above it on
// the way belongs to this account or to root and lets no one else write in it, or keeps each
// account to its own names (the sticky bit): there no one else may rename a folder of ours, and a
// folder cannot be moved in from elsewhere without leave to write there. This is the check that
// careful programs make of the folders above a key file, made here of the way to every link.
// Where what decides it cannot be read (an access-control list, the account databases), another
// account may.
namespace LinkTrust {

// Whether a file of that owner is this account's or root's.
bool isOursOrRoots(uid_t owner);

// Who may change the names in a folder.
enum class Folder {
    // It belongs to this account or root, and no other account may write in it.
    Ours,
    // It belongs to this account or root; others may write in it, but only the owner of a name
    // may rename or remove it.
    Sticky,
    // Another account may change it: it belongs to one, or another account may write in it.
    Open,
};
// The open folder (any descriptor of it, O_PATH included).
Folder judged(int folder);

// Whether no account but this one and root may make, rename or remove a name in the open folder.
bool noOtherAccountMayWrite(int folder);

// The folder that holds a link we follow, and each folder above it on the way.
constexpr bool mayHoldLink(Folder folder)
{
    return folder == Folder::Ours;
}
constexpr bool mayStandAboveLink(Folder folder)
{
    return folder != Folder::Open;
}

} // namespace LinkTrust
