#pragma once

#include <QString>

#include <chrono>

class FilePlace;

// The lock that every copy of the program holds while it changes a file of a folder: it reads the
// file, makes its change and writes it back, and no other copy changes a file of that folder
// meanwhile (two copies on one linked list file, or a teacher at two machines on a shared folder).
//
// It is an advisory lock (flock) on ".tessivo-lock" in the folder, a file that, once it has that
// name, is never renamed nor removed. The data file itself cannot carry it: a write replaces that
// file by a rename, and a copy waiting on the old file would go on to change a file that is no
// longer there. The folder cannot carry it either where it matters most: a folder is opened
// read-only, and an NFS server grants an exclusive lock only on a file open for writing. So the
// lock file holds no data. In a folder that other accounts may write, every account may read and
// write it, so that every teacher's copy on a shared folder takes the same lock: mode 0666
// whatever the maker's umask, set before the file takes its name, so that no kill leaves one there
// that shuts the others out; one found there keeps its mode. In a folder that no other account may
// write (LinkTrust::noOtherAccountMayWrite), only this account's copies change its files, and the
// lock file is open to this account alone (0600), so that an account that could open it to lock
// it cannot hold up those changes; one of this account's found open to others there, as an
// earlier version made it, is shut. It is made without a name and linked in place, or where the
// file system makes no such file (NFS), under a temporary name that the clean-up of leftovers
// knows (FileReplacement::Temporary), then given its name without replacing a lock file that
// another copy put there first: a kill leaves at most that leftover. One lock for the whole folder
// keeps the number of lock files at one a folder; a change must therefore never write another
// file while it holds the lock: a lock taken while this thread holds one is refused at once. The
// lock file is opened in the folder that FilePlace found, which is the folder then written.
class FolderLock final
{
public:
    enum class State {
        Held,
        // The change goes ahead without a lock: the file system offers none (some network
        // folders), or no change can succeed anyway (the folder cannot be written, or the lock
        // file cannot be made on a full disk or with no descriptor left).
        Unavailable,
        // Another copy held the lock for longer than wait(): nothing may be written.
        Busy,
        // This thread holds a lock already, a fault of the program: nothing may be written.
        Nested,
        // Something at the lock file's name in a folder we may write cannot be opened or locked:
        // another account's file we may not open (waited for only the moment after its making),
        // or may only read where that takes no lock (NFS), a link, a folder, a socket, anything
        // but a regular file. Without the lock the change could undo another copy's, so nothing
        // may be written.
        Blocked,
    };

    // Takes the lock of the folder that holds the file at the place, waiting at most wait(). A
    // place whose folder was not reached has no lock to take: Unavailable, and its write fails.
    explicit FolderLock(const FilePlace& place);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return m_state; }

    // The lock file's name in its folder.
    static constexpr char FileName[] = ".tessivo-lock";
    // The lock file of the folder that holds the file at `path`.
    static QString lockFilePath(const QString& path);

    // A few seconds: a change of another copy takes a fraction of one.
    static std::chrono::milliseconds wait();
    // Tests shorten it.
    static void setWait(std::chrono::milliseconds wait);
    // Another account's lock file that shuts this one out is so only until its maker opens it up,
    // the moment it has made it: it is waited for only this long after its last status change.
    static constexpr std::chrono::seconds JustMade{2};
    // Whether a lock taken while this thread holds one ends the process at once, so that a test
    // finds the change that does it; otherwise, as in the program, that lock is refused as Nested.
    static void setNestingFatal(bool fatal);

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};
