#pragma once

#include <sys/resource.h>

#include <linux/capability.h>

#include <QFileDevice>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// File faults that root cannot get round, so that the tests that make them run in CI as well.

// While it lives, no file of this process can grow past `bytes`: a write beyond fails as on a
// full disk (the test main, as the program, lets it fail instead of ending the process).
class FileSizeLimit final
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
};

// Runs the work in a child process that is killed outright, as by kill -9, the moment a file it
// writes would grow past `bytes`; true when it died so. What the work writes is left as a kill
// leaves it.
bool killedWhileWriting(rlim_t bytes, const std::function<void()>& work);

// A named pipe at the path while it lives. A reader that opens it would wait for a writer
// forever; here a writer comes and goes, so that such a reader fails its test instead of hanging.
class NamedPipe final
{
public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

private:
    std::atomic<bool> m_done = false;
    std::thread m_writer;
};

// While it lives, file permissions bind the calling thread even when it runs as root: the
// capabilities that override them leave its effective set, and come back afterwards.
class PermissionsBindRoot final
{
public:
    PermissionsBindRoot();
    ~PermissionsBindRoot();
    PermissionsBindRoot(const PermissionsBindRoot&) = delete;
    PermissionsBindRoot& operator=(const PermissionsBindRoot&) = delete;

private:
    __user_cap_data_struct m_old[2]{};
};

// While it lives, nothing can be made, renamed or removed in the folder, as for a user who may
// not write it (an installation that belongs to another user): its write bits are off and
// permissions bind the calling thread. Its files keep their own permissions.
class UnwritableFolder final
{
public:
    explicit UnwritableFolder(const QString& path);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_old;
    std::optional<PermissionsBindRoot> m_binding;
};

// --- Another copy of the program -------------------------------------------------------------

// An account of a teacher who shares a folder with another: a user and group id that no one on
// the machine has, and the umask that teacher's sessions use.
struct Account
{
    uid_t uid;
    gid_t gid;
    mode_t umask;
};
inline constexpr Account TeacherA{61001, 61001, 077};
inline constexpr Account TeacherB{61002, 61002, 022};

// An account that belongs to groups besides its own, as teachers who share a group folder do.
struct GroupMember
{
    Account account;
    QList<gid_t> groups;
};

// A child process that runs the work from its making on, as another copy of the program would.
class ChildProcess final
{
public:
    explicit ChildProcess(const std::function<int()>& work);
    // As that account (see asAccount()): 125 where it cannot be taken.
    ChildProcess(const Account& account, const std::function<int()>& work);
    // As that account, in its groups as well.
    ChildProcess(const GroupMember& member, const std::function<int()>& work);
    // Waits for the child when result() has not.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the child: the work's result as its exit status, or minus the signal that ended it.
    int result();

private:
    pid_t m_child = -1;
    std::optional<int> m_result;
};

// Runs the work in a child process as that account: its user and group, no other group, and its
// umask. Taking another id needs root, as the tests run in CI; where it is refused the child
// exits with 125 and the test fails.
int asAccount(const Account& account, const std::function<int()>& work);
int asAccount(const GroupMember& member, const std::function<int()>& work);

// Makes this process that account, in its groups as well, with its umask, for good: false where
// it is refused (it needs root). For a child that another helper made (traceSystemCalls()).
bool becomeAccount(const GroupMember& member);

// From now on every flock(2) of this process fails with the error, as on a file system that
// locks no file so: a seccomp filter, which binds root as well and stays for the process's life,
// so that it is for a child's work (asAccount(), ChildProcess). False, and a failure, where the
// kernel takes no filter.
bool locksFailWith(int error);

// Runs the work in a child process that sees in the folder an empty file system of its own that
// takes no extended attributes, and so no access-control list (ramfs; some network folders are
// so), which every account may write; gone with the child. Mounting it needs root, as the tests
// run in CI; where it is refused the child exits with 125 and the test fails.
int onFileSystemWithoutAttributes(const QString& folder, const std::function<int()>& work);

// Runs the work as asAccount() does, in a child that sees these lines as /etc/passwd and
// /etc/group (a mount namespace of its own), as on a machine whose accounts and groups are so.
int asAccountAmong(const GroupMember& member, const QByteArray& passwd, const QByteArray& group,
                   const std::function<int()>& work);
// The same with the files' modes, root's files both: 0600 keeps the account from reading one.
int asAccountAmong(const GroupMember& member, const QByteArray& passwd, mode_t passwdMode, const QByteArray& group,
                   mode_t groupMode, const std::function<int()>& work);

// Makes a folder at the path that every account may write, as teachers share one: not sticky,
// so that each may replace the others' files. The folder that holds it (a test's own) is opened
// for every account to pass through; its parents must let them already, or the test fails.
void makeSharedFolder(const QString& path);

// Makes a folder at the path as makeSharedFolder() does, that only the group may write, and whose
// new files take the group (2775), as teachers in one group share a folder.
void makeGroupFolder(const QString& path, gid_t group);

// Sets the file's last change (its modification time) that many seconds back, as for a
// temporary file that a kill left some time ago.
void lastChangedSecondsAgo(const QString& path, int seconds);

// A link at the path to the target, as the account made it: it belongs to that account.
void makeLinkAs(const Account& account, const QString& target, const QString& link);

// While it lives, a child process holds the lock that every copy of the program takes to change
// a file in the folder of `path` (it is in the middle of a change of its own), and this process
// waits for no lock, so that a change here fails at once instead of after the real wait.
class LockHeldElsewhere final
{
public:
    explicit LockHeldElsewhere(const QString& path);
    ~LockHeldElsewhere();
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

private:
    pid_t m_child = -1;
    int m_release = -1;
    std::chrono::milliseconds m_oldWait{};
};

// A system call that systemCallsFailWith() makes fail: its number (SYS_openat, ...), and where only
// some of its calls are to fail, the argument whose bits tell them: those with all of `bits` set.
struct SystemCallMatch
{
    long number;
    int argument = -1;
    uint32_t bits = 0;
};

// From now on the calls fail with the error, as locksFailWith() makes flock(2) fail: a seccomp
// filter for a child's work, which binds root as well. False, and a failure, where the kernel takes
// no filter.
bool systemCallsFailWith(const QList<SystemCallMatch>& calls, int error);

// From now on every rename fails with the error, whichever call makes it.
bool renamesFailWith(int error);

// From now on, of the calls of each number that match, the one after the first `passing` fails
// with the error, once, and every other runs: a call that a signal interrupts (EINTR) and that is
// made again, a folder whose listing fails part way (getdents64 with EIO). A seccomp filter whose
// calls a thread of this process answers, which binds root as well, for a child's work as
// systemCallsFailWith(): only the calling thread, and those it makes after, are bound. False, and
// a failure, where the kernel takes no such filter.
bool systemCallsFailOnceWith(const QList<SystemCallMatch>& calls, int error, int passing = 0);

// From now on the work runs just before each call that matches, in a thread of this process that no
// filter binds, given how many calls of its number were made before it: as another process that
// changes a file between two calls of ours. A seccomp filter as for systemCallsFailOnceWith().
bool beforeSystemCalls(const QList<SystemCallMatch>& calls, const std::function<void(int made)>& work);

// Gives the file, the folder or the link at the path to that account, with the mode (the mode is
// left alone for a link), as though the account had made it.
void giveTo(const Account& account, const QString& path, mode_t mode);

// While it lives, a child process as that account does the work over and over, as an account that
// means harm keeps changing a shared folder while the program works in it. At its end the child
// finishes the round it is in and is waited for.
class RepeatedElsewhere final
{
public:
    RepeatedElsewhere(const GroupMember& member, const std::function<void()>& work);
    ~RepeatedElsewhere();
    RepeatedElsewhere(const RepeatedElsewhere&) = delete;
    RepeatedElsewhere& operator=(const RepeatedElsewhere&) = delete;

private:
    int m_stop = -1;
    std::unique_ptr<ChildProcess> m_child;
};
