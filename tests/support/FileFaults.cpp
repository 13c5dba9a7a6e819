/*
 * Test fixtures that bring about file faults by kernel means: resource limits, capabilities,
 * permissions, child processes under other ids, mount namespaces and seccomp filters. The RAII
 * classes change a setting in the constructor and put it back in the destructor. The child-process
 * helpers fork through ChildProcess, whose work returns the exit status, and they keep 125 for a
 * setup step that was refused. The seccomp helpers share filterProgram(). systemCallsFailWith()
 * has the kernel fail calls itself, while handCallsOn() passes them to a detached thread running
 * answerCalls(), which decides each call and counts calls by number.
 */
#include "support/FileFaults.h"

#include "platform/files/FolderLock.h"
#include "platform/files/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Pid 0 names the calling thread; version 3 reads and writes two data structs, 32 capabilities
// each.
__user_cap_header_struct thisThread()
{
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limit = m_old;
    // Only the soft limit changes; a value above the hard limit makes setrlimit fail, and the
    // expectation records it.
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_old);
}

bool killedWhileWriting(rlim_t bytes, const std::function<void()>& work)
{
    // The child ends with _exit, so no exit handlers or test framework teardown of the copied
    // parent run twice.
    const pid_t child = fork();
    if (child == 0) {
        // SIGXFSZ ends the process where it stands; no core file is left beside the files.
        const rlimit noCore{0, 0};
        // Both limits are set, so the work cannot raise its own soft limit back.
        const rlimit size{bytes, bytes};
        // The default action is restored because the parent may ignore SIGXFSZ; ignored, the write
        // would only fail with EFBIG.
        signal(SIGXFSZ, SIG_DFL);
        // Exit status 2 is not a signal, so a refused setup returns false.
        if (setrlimit(RLIMIT_CORE, &noCore) != 0 || setrlimit(RLIMIT_FSIZE, &size) != 0)
            _exit(2);
        work();
        _exit(0);
    }
    EXPECT_GT(child, 0) << "no child process";
    if (child < 0)
        return false;
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

NamedPipe::NamedPipe(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(mkfifo(name.constData(), 0600), 0) << name.constData();
    // Without a reader, a nonblocking write open fails at once, so the loop retries every
    // millisecond. When a reader waits, the open succeeds and the close gives the reader end of
    // file.
    m_writer = std::thread([this, name] {
        while (!m_done) {
            const int fd = open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

NamedPipe::~NamedPipe()
{
    // The writer sees m_done within about one sleep, so join waits at most about a millisecond.
    m_done = true;
    m_writer.join();
}

PermissionsBindRoot::PermissionsBindRoot()
{
    auto header = thisThread();
    EXPECT_EQ(syscall(SYS_capget, &header, m_old), 0);
    __user_cap_data_struct reduced[2] = {m_old[0], m_old[1]};
    // cap / 32 picks the word and cap % 32 the bit, so capability 35 would be bit 3 of word 1.
    // Only the effective set is cut, and the permitted set keeps the capabilities the destructor
    // restores.
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        reduced[cap / 32].effective &= ~(1u << (cap % 32));
    EXPECT_EQ(syscall(SYS_capset, &header, reduced), 0);
}

PermissionsBindRoot::~PermissionsBindRoot()
{
    auto header = thisThread();
    syscall(SYS_capset, &header, m_old);
}

UnwritableFolder::UnwritableFolder(const QString& path)
    : m_path(path)
    , m_old(QFile::permissions(path))
{
    // Mode 0555: everyone may list and pass through, nobody may write.
    EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                | QFile::ReadOther | QFile::ExeOther))
        << path.toStdString();
    // Capabilities are dropped only after the chmod, which may itself need them.
    m_binding.emplace();
}

UnwritableFolder::~UnwritableFolder()
{
    // Capabilities come back before the old permissions are set, so the restoring chmod runs with
    // the rights it had at the start.
    m_binding.reset();
    QFile::setPermissions(m_path, m_old);
}

ChildProcess::ChildProcess(const std::function<int()>& work)
    : m_child(fork())
{
    // The child never returns from the constructor; the work's int becomes its exit status, of
    // which only the low 8 bits survive.
    if (m_child == 0)
        _exit(work());
    EXPECT_GT(m_child, 0) << "no child process";
}

ChildProcess::~ChildProcess()
{
    result();
}

int ChildProcess::result()
{
    // The status is cached, so the destructor's call or a second result() does not wait again. A
    // failed fork leaves m_child at -1 and gives -1.
    if (!m_result && m_child > 0) {
        int status = 0;
        EXPECT_EQ(waitpid(m_child, &status, 0), m_child);
        // A child killed by signal 9 gives -9; an exit with status 3 gives 3.
        m_result = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
    }
    return m_result.value_or(-1);
}

ChildProcess::ChildProcess(const Account& account, const std::function<int()>& work)
    : ChildProcess(GroupMember{account, {}}, work)
{
}

ChildProcess::ChildProcess(const GroupMember& member, const std::function<int()>& work)
    : ChildProcess([&] { return becomeAccount(member) ? work() : 125; })
{
}

bool becomeAccount(const GroupMember& member)
{
    const Account& account = member.account;
    // Supplementary groups and the gid must change before the uid, since once root is given up the
    // kernel refuses both. An empty list leaves only the account's own group.
    if (setgroups(size_t(member.groups.size()), member.groups.constData()) != 0 || setgid(account.gid) != 0
        || setuid(account.uid) != 0)
        return false;
    umask(account.umask);
    return true;
}

int asAccount(const Account& account, const std::function<int()>& work)
{
    return asAccount(GroupMember{account, {}}, work);
}

int asAccount(const GroupMember& member, const std::function<int()>& work)
{
    ChildProcess child(member, work);
    const int result = child.result();
    EXPECT_NE(result, 125) << "the child could not take user id " << member.account.uid << " (the tests need root)";
    return result;
}

bool locksFailWith(int error)
{
    // An argument of -1 matches every flock whatever its operation.
    return systemCallsFailWith({{SYS_flock}}, error);
}

int onFileSystemWithoutAttributes(const QString& folder, const std::function<int()>& work)
{
    const QByteArray path = QFile::encodeName(folder);
    ChildProcess child([&] {
        // A mount namespace of the child's own, which passes no mount back to the machine's.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tessivo-test", path.constData(), "ramfs", 0, "mode=0777") != 0)
            return 125;
        return work();
    });
    const int result = child.result();
    EXPECT_NE(result, 125) << "no file system could be mounted on " << path.constData() << " (the tests need root)";
    return result;
}

int asAccountAmong(const GroupMember& member, const QByteArray& passwd, const QByteArray& group,
                   const std::function<int()>& work)
{
    return asAccountAmong(member, passwd, 0644, group, 0644, work);
}

int asAccountAmong(const GroupMember& member, const QByteArray& passwd, mode_t passwdMode, const QByteArray& group,
                   mode_t groupMode, const std::function<int()>& work)
{
    const QTemporaryDir databases;
    const auto put = [&](const char* name, const QByteArray& lines, mode_t mode) {
        QFile file(databases.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size()
            && chmod(QFile::encodeName(file.fileName()).constData(), mode) == 0;
    };
    // The files are written by this process, so they belong to it, and chmod sets their exact
    // modes despite the umask.
    EXPECT_TRUE(databases.isValid() && put("passwd", passwd, passwdMode) && put("group", group, groupMode));
    const auto in = [&](const char* name) { return QFile::encodeName(databases.filePath(QString::fromLatin1(name))); };
    ChildProcess child([&] {
        // The bind mounts come before becomeAccount(), because mounting needs root, which the
        // account gives up. The temporary folder outlives the child, since it is removed only
        // after result() returns.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount(in("passwd").constData(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0
            || mount(in("group").constData(), "/etc/group", nullptr, MS_BIND, nullptr) != 0 || !becomeAccount(member))
            return 125;
        return work();
    });
    const int result = child.result();
    EXPECT_NE(result, 125) << "the child could not see its own account database (the tests need root)";
    return result;
}

void makeSharedFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // chmod follows mkdir because the umask may have cleared bits from 0777.
    ASSERT_EQ(mkdir(name.constData(), 0777), 0) << name.constData();
    ASSERT_EQ(chmod(name.constData(), 0777), 0);
    const QByteArray holder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat found{};
    ASSERT_EQ(stat(holder.constData(), &found), 0);
    // Adds only the execute bits to the holder, keeping its other mode bits.
    ASSERT_EQ(chmod(holder.constData(), (found.st_mode & 07777) | 0111), 0);
    // Each ancestor up to the root is checked for the others' execute bit. EXPECT rather than
    // ASSERT reports every blocking ancestor, not just the first.
    for (QDir parent(QFile::decodeName(holder)); parent.cdUp();) {
        ASSERT_EQ(stat(QFile::encodeName(parent.absolutePath()).constData(), &found), 0);
        EXPECT_EQ(found.st_mode & 0001, 0001u) << parent.absolutePath().toStdString() << " shuts other accounts out";
    }
}

void makeGroupFolder(const QString& path, gid_t group)
{
    makeSharedFolder(path);
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(chown(name.constData(), uid_t(-1), group), 0) << name.constData();
    // The setgid bit in 02775 makes new entries take the folder's group; others may pass and list
    // but not write.
    ASSERT_EQ(chmod(name.constData(), 02775), 0);
}

void lastChangedSecondsAgo(const QString& path, int seconds)
{
    timespec times[2]{};
    EXPECT_EQ(clock_gettime(CLOCK_REALTIME, &times[0]), 0);
    // Both access and modification time are set to now minus `seconds`; 3600 puts them an hour
    // back. AT_SYMLINK_NOFOLLOW changes a link itself.
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    EXPECT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

void makeLinkAs(const Account& account, const QString& target, const QString& link)
{
    const QByteArray name = QFile::encodeName(link);
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), name.constData()), 0) << name.constData();
    // lchown gives the link, not its target, to the account.
    ASSERT_EQ(lchown(name.constData(), account.uid, account.gid), 0) << name.constData();
}

LockHeldElsewhere::LockHeldElsewhere(const QString& path)
    : m_oldWait(FolderLock::wait())
{
    int held[2];
    int release[2];
    EXPECT_EQ(pipe(held), 0);
    EXPECT_EQ(pipe(release), 0);
    m_child = fork();
    if (m_child == 0) {
        // Each side closes the pipe ends it does not use; otherwise the child's read at the
        // release pipe would never see end of file.
        close(held[0]);
        close(release[1]);
        // The child keeps the lock by staying inside the change callback. It signals through
        // `held`, then blocks until the destructor closes the release end.
        TextFile::changeLines(path, TextFile::Missing::ReadsEmpty, [&](QStringList&) {
            std::ignore = write(held[1], "!", 1);
            char done = 0;
            std::ignore = read(release[0], &done, 1); // until the parent closes its end
            return TextFile::Edit::None;
        });
        _exit(0);
    }
    close(held[1]);
    close(release[0]);
    m_release = release[1];
    char signal = 0;
    // Waits until the child holds the lock, so the caller's next change meets it held.
    EXPECT_EQ(read(held[0], &signal, 1), 1) << "the other copy never took the lock";
    close(held[0]);
    FolderLock::setWait(std::chrono::milliseconds(0));
}

LockHeldElsewhere::~LockHeldElsewhere()
{
    FolderLock::setWait(m_oldWait);
    // Closing the last write end makes the child's read return 0; its callback ends with no edit,
    // the lock is released, and waitpid reaps it.
    close(m_release);
    int status = 0;
    if (m_child > 0)
        waitpid(m_child, &status, 0);
}

namespace {

// A seccomp program that gives the matching calls the action, and lets every other run.
std::vector<sock_filter> filterProgram(const QList<SystemCallMatch>& calls, uint32_t action)
{
    // The low half of an argument, wherever this machine keeps it.
    const auto lowHalf = [](int argument) {
        // seccomp_data keeps each argument as 64 bits; on a big-endian machine the low 32 bits lie
        // 4 bytes further in. Only those low bits are compared.
        return uint32_t(offsetof(seccomp_data, args) + sizeof(uint64_t) * size_t(argument)
                        + (std::endian::native == std::endian::big ? sizeof(uint32_t) : 0));
    };
    // The process makes system calls of its own architecture only, so the number alone is checked.
    std::vector<sock_filter> program;
    for (const SystemCallMatch& call : calls) {
        const bool some = call.argument >= 0;
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        // If the number differs, the jump skips this call's block: 4 instructions with an argument
        // test, 1 without.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(call.number), 0, uint8_t(some ? 4 : 1)));
        if (some) {
            program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, lowHalf(call.argument)));
            program.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, call.bits));
            // For bits 0x40 and an argument of 0x41, the AND gives 0x40, so the action is
            // returned; otherwise the return is skipped.
            program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call.bits, 0, 1));
        }
        program.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

// What the answering thread does with a call that the filter hands it, given how many of its
// number were made before it: the error it fails with, or 0 to let it run.
using Answer = std::function<int(int made)>;

// Answers the calls that the filter of the listener hands it, until the process ends.
void answerCalls(const std::atomic<int>* listener, const Answer& answer)
{
    int fd = -1;
    // Spins without a system call until handCallsOn() stores the listener. A value of -2 makes the
    // first ioctl fail, and the thread returns.
    while ((fd = listener->load()) == -1)
        std::this_thread::yield();
    std::map<int, int> made;
    for (;;) {
        seccomp_notif call{};
        if (ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        seccomp_notif_resp response{};
        response.id = call.id;
        // The count per number is taken before it is incremented, so the first call of a number
        // gets 0. An error goes back negated, and 0 lets the call run in the kernel.
        if (const int error = answer(made[call.data.nr]++); error != 0)
            response.error = -error;
        else
            response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        std::ignore = ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &response);
    }
}

// Hands the matching calls of this thread, and of those it makes after, to a thread of this
// process that gives each the answer.
bool handCallsOn(const QList<SystemCallMatch>& calls, const Answer& answer)
{
    std::vector<sock_filter> program = filterProgram(calls, SECCOMP_RET_USER_NOTIF);
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // The answering thread is made before the filter, which binds only the thread that takes it;
    // it learns the listener once there is one (-2: none), without a system call of this thread,
    // which the filter could hand to it before it listens.
    static std::atomic<int> listener{-1};
    listener = -1;
    std::thread(answerCalls, &listener, answer).detach();
    // The filter is set without thread sync, so it binds only this thread and those it later
    // makes; the listener fd is the syscall's return value.
    const long fd = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        ? syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter)
        : -1;
    listener = fd >= 0 ? int(fd) : -2;
    EXPECT_GE(fd, 0) << "no seccomp filter that hands calls on: " << strerror(errno);
    return fd >= 0;
}

} // namespace

bool systemCallsFailWith(const QList<SystemCallMatch>& calls, int error)
{
    std::vector<sock_filter> program =
        filterProgram(calls, SECCOMP_RET_ERRNO | (uint32_t(error) & SECCOMP_RET_DATA));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // A process that took another account's id may take a filter only once it can gain no rights.
    const bool taken = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
    EXPECT_TRUE(taken) << "no seccomp filter: " << strerror(errno);
    return taken;
}

bool systemCallsFailOnceWith(const QList<SystemCallMatch>& calls, int error, int passing)
{
    // With passing 2, the first two matching calls of each number run, the third fails, and every
    // later one runs.
    return handCallsOn(calls, [error, passing](int made) { return made == passing ? error : 0; });
}

bool beforeSystemCalls(const QList<SystemCallMatch>& calls, const std::function<void(int made)>& work)
{
    // The work runs in the answering thread while the call is held, and the call proceeds once the
    // work returns.
    return handCallsOn(calls, [work](int made) {
        work(made);
        return 0;
    });
}

bool renamesFailWith(int error)
{
    // renameat2 is always matched; renameat and rename are added only where the architecture
    // defines them.
    QList<SystemCallMatch> renames{{SYS_renameat2}};
#ifdef SYS_renameat
    renames += SystemCallMatch{SYS_renameat};
#endif
#ifdef SYS_rename
    renames += SystemCallMatch{SYS_rename};
#endif
    return systemCallsFailWith(renames, error);
}

void giveTo(const Account& account, const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat found{};
    // lstat looks at a link itself, not its target.
    ASSERT_EQ(lstat(name.constData(), &found), 0) << name.constData();
    ASSERT_EQ(lchown(name.constData(), account.uid, account.gid), 0) << name.constData();
    // chmod would follow the link and change its target, so a link keeps its mode.
    if (!S_ISLNK(found.st_mode)) {
        ASSERT_EQ(chmod(name.constData(), mode), 0) << name.constData();
    }
}

RepeatedElsewhere::RepeatedElsewhere(const GroupMember& member, const std::function<void()>& work)
{
    int stop[2];
    EXPECT_EQ(pipe(stop), 0);
    m_child = std::make_unique<ChildProcess>(member, [&] {
        // The child closes its copy of the write end; only the parent's copy then keeps the loop
        // going.
        close(stop[1]);
        // Until every copy of the other end is closed.
        for (pollfd ended{stop[0], POLLIN, 0}; poll(&ended, 1, 0) == 0;)
            work();
        return 0;
    });
    // The parent keeps only the write end; closing it in the destructor is the stop signal.
    close(stop[0]);
    m_stop = stop[1];
}

RepeatedElsewhere::~RepeatedElsewhere()
{
    close(m_stop);
    // The child's work returns 0; any other result means setup failed with 125 or the child was
    // killed.
    EXPECT_EQ(m_child->result(), 0) << "the other account's child failed";
}
