#include "platform/files/FolderLock.h"

#include "platform/files/FileReplacement.h"
#include "platform/files/TextFile.h"
#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"
#include "support/RefusalTexts.h"
#include "support/SystemCallTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>

using namespace std::chrono_literals;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file put in place as root would, with exactly these permission bits.
void put(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
}

struct stat statusOf(const QString& path)
{
    struct stat found{};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &found), 0) << path.toStdString();
    return found;
}

void makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path) << name.constData();
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << strerror(errno);
    close(fd);
}

// A change that adds the line, as the account's copy of the program makes it: its outcome.
int adding(const QString& path, const QString& line)
{
    return int(TextFile::changeLines(path, TextFile::Missing::Fails, [&](QStringList& lines) {
        lines += line;
        return TextFile::Edit::Rewritten;
    }).outcome);
}

// A file system that makes no file without a name (O_TMPFILE), as NFS.
bool noUnnamedFiles()
{
    return systemCallsFailWith({{SYS_openat, 2, O_TMPFILE}}, EOPNOTSUPP);
}

// The ways a lock file is made, as the file system of its folder lets it: a child's work takes
// the file system's limits first.
struct Making
{
    const char* label;
    std::function<bool()> fileSystem;
    // It has a temporary name until it takes its own.
    bool named;
};
const Making Makings[] = {
    {"without a name", [] { return true; }, false},
    {"under a temporary name, renamed", noUnnamedFiles, true},
    // NFS renames nothing without replacing it (RENAME_NOREPLACE).
    {"under a temporary name, linked",
     [] { return noUnnamedFiles() && systemCallsFailWith({{SYS_renameat2, 4, RENAME_NOREPLACE}}, EINVAL); }, true},
};

// A child of that account that opens the file read-only and locks it, as far as it may, and holds
// it until it goes.
class ReadOnlyLockHolder final
{
public:
    ReadOnlyLockHolder(const Account& account, const QString& path)
    {
        int held[2];
        EXPECT_EQ(pipe(held), 0);
        EXPECT_EQ(pipe(m_release), 0);
        const QByteArray name = QFile::encodeName(path);
        m_child = std::make_unique<ChildProcess>(account, [&] {
            close(held[0]);
            close(m_release[1]);
            const int fd = open(name.constData(), O_RDONLY | O_CLOEXEC);
            const int got = fd < 0 ? errno : flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
            std::ignore = write(held[1], "!", 1);
            char done = 0;
            std::ignore = read(m_release[0], &done, 1); // until the parent closes its end
            return got;
        });
        close(held[1]);
        close(m_release[0]);
        char signal = 0;
        EXPECT_EQ(read(held[0], &signal, 1), 1) << "the other account's child never tried the lock";
        close(held[0]);
    }
    ~ReadOnlyLockHolder() { result(); }
    ReadOnlyLockHolder(const ReadOnlyLockHolder&) = delete;
    ReadOnlyLockHolder& operator=(const ReadOnlyLockHolder&) = delete;

    // Lets go: 0 where it held the lock, or why it could not open or lock the file.
    int result()
    {
        if (m_release[1] >= 0) {
            close(m_release[1]);
            m_release[1] = -1;
        }
        return m_child->result();
    }

private:
    int m_release[2]{-1, -1};
    std::unique_ptr<ChildProcess> m_child;
};

} // namespace

// A data file in a folder the two teachers share, and the folder's lock file.
class FolderLockTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        m_wait = FolderLock::wait();
        makeSharedFolder(file("teachers"));
        put(data(), "old\r\n", 0666);
    }
    void TearDown() override
    {
        FolderLock::setWait(m_wait);
        FolderLock::setNestingFatal(true);
        ProgramFolderTest::TearDown();
    }

    QString data() const { return file("teachers/lists.dat"); }
    QString lockFile() const { return file("teachers/.tessivo-lock"); }

private:
    std::chrono::milliseconds m_wait{};
};

// Another teacher's account must be able to open the lock file for writing (an NFS server grants
// an exclusive lock only so), whatever the umask of the account that made it.
TEST_F(FolderLockTest, TheLockFileIsOpenToEveryAccountWhateverTheUmaskOfItsMaker)
{
    ASSERT_EQ(TeacherA.umask, 077u);
    for (const Making& making : Makings) {
        SCOPED_TRACE(making.label);
        QFile::remove(lockFile());
        const auto writes = [&](const QString& line) {
            return asAccount(TeacherA,
                             [&] { return making.fileSystem() && TextFile::writeLines(data(), {line}) ? 0 : 1; });
        };
        EXPECT_EQ(writes("a"), 0);
        EXPECT_EQ(statusOf(lockFile()).st_mode & 07777, 0666u);
        EXPECT_EQ(statusOf(lockFile()).st_uid, TeacherA.uid);
        EXPECT_EQ(statusOf(lockFile()).st_size, 0);
        EXPECT_EQ(QDir(file("teachers")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({".tessivo-lock", "lists.dat"}));

        // One made narrower afterwards keeps its mode through the next change of its owner: only
        // the file a copy has just made is opened up.
        ASSERT_EQ(chmod(QFile::encodeName(lockFile()).constData(), 0600), 0);
        EXPECT_EQ(writes("b"), 0);
        EXPECT_EQ(statusOf(lockFile()).st_mode & 07777, 0600u);
        EXPECT_EQ(bytesOf(data()), QByteArray("b\r\n"));
    }
}

// An account that may not write a folder cannot hold up the changes in it: in a folder that no
// other account may write, the lock file is open to its own account alone, and one of its own that
// an earlier version left open to every account there is shut at its next change. Another account
// that opens it read-only to lock it, as soon as it may, is refused.
TEST_F(FolderLockTest, AnAccountThatMayNotWriteTheFolderCannotHoldUpTheChangesInIt)
{
    const QString own = file("a-own");
    const QString list = own + "/lists.dat";
    const QString lock = own + "/.tessivo-lock";
    ASSERT_TRUE(QDir().mkdir(own));
    giveTo(TeacherA, own, 0755);
    put(list, QByteArray(), 0600);
    giveTo(TeacherA, list, 0600);
    const struct
    {
        const char* label;
        bool leftOpen;
    } states[] = {{"made anew", false}, {"left open to every account by an earlier version", true}};
    for (const Making& making : Makings) {
        for (const auto& state : states) {
            SCOPED_TRACE(std::string(making.label) + ", " + state.label);
            QFile::remove(lock);
            if (state.leftOpen) {
                put(lock, QByteArray(), 0666);
                giveTo(TeacherA, lock, 0666);
            }
            FolderLock::setWait(5s);
            EXPECT_EQ(asAccount(TeacherA, [&] { return making.fileSystem() ? adding(list, "A") : -1; }),
                      int(TextFile::Outcome::Written));
            EXPECT_EQ(statusOf(lock).st_mode & 07777, 0600u);
            EXPECT_EQ(statusOf(lock).st_uid, TeacherA.uid);

            ReadOnlyLockHolder other(TeacherB, lock);
            FolderLock::setWait(0ms);
            EXPECT_EQ(asAccount(TeacherA, [&] { return adding(list, "B"); }), int(TextFile::Outcome::Written));
            EXPECT_EQ(other.result(), EACCES);
        }
    }
    EXPECT_EQ(bytesOf(list), QByteArray("A\r\nB\r\n").repeated(6));
}

// In a folder that every account may write, the second teacher puts a private file of the first
// at the lock file's name, waits for a change of the first, and takes it back: it must come back
// as private as it went.
TEST_F(FolderLockTest, AFileOfOursPutAtTheLockFilesNameKeepsItsMode)
{
    const QByteArray mine = QFile::encodeName(file("teachers/notes.txt"));
    const QByteArray lock = QFile::encodeName(lockFile());
    ASSERT_EQ(asAccount(TeacherA,
                        [&] {
                            const int fd = open(mine.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                            return fd >= 0 && close(fd) == 0 ? 0 : 1;
                        }),
              0);
    ASSERT_EQ(asAccount(TeacherB, [&] { return rename(mine.constData(), lock.constData()) == 0 ? 0 : errno; }), 0);

    EXPECT_EQ(asAccount(TeacherA, [&] { return adding(data(), "A"); }), int(TextFile::Outcome::Written));
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\nA\r\n"));
    EXPECT_EQ(statusOf(lockFile()).st_mode & 07777, 0600u);

    ASSERT_EQ(asAccount(TeacherB, [&] { return rename(lock.constData(), mine.constData()) == 0 ? 0 : errno; }), 0);
    EXPECT_EQ(asAccount(TeacherB, [&] { return open(mine.constData(), O_WRONLY) < 0 ? errno : 0; }), EACCES)
        << "the second teacher may write the first one's file";
}

// Another copy puts its lock file at the name the moment before this one puts its own there, and
// holds its lock: this copy's lock file never replaces it, and this copy waits on that one.
TEST_F(FolderLockTest, ALockFileThatAnotherCopyPutsInPlaceFirstIsTheOneLocked)
{
    const QByteArray lock = QFile::encodeName(lockFile());
    QList<long> placing{SYS_linkat, SYS_renameat2};
#ifdef SYS_renameat
    placing += SYS_renameat;
#endif
#ifdef SYS_link
    placing += SYS_link;
#endif
#ifdef SYS_rename
    placing += SYS_rename;
#endif
    for (const Making& making : Makings) {
        SCOPED_TRACE(making.label);
        QFile::remove(lockFile());
        int others = -1;
        const int result = traceSystemCalls(
            [&] {
                FolderLock::setWait(0ms);
                return making.fileSystem() ? adding(data(), "A") : -1;
            },
            [&](const SystemCall& call) {
                if (others >= 0 || !placing.contains(long(call.number)))
                    return;
                others = open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                EXPECT_GE(others, 0) << strerror(errno);
                EXPECT_EQ(flock(others, LOCK_EX), 0);
            });
        ASSERT_GE(others, 0) << "the copy put no lock file in place";
        EXPECT_EQ(result, int(TextFile::Outcome::Busy));
        struct stat held{};
        EXPECT_EQ(fstat(others, &held), 0);
        EXPECT_EQ(statusOf(lockFile()).st_ino, held.st_ino) << "the other copy's lock file was replaced";
        EXPECT_EQ(QDir(file("teachers")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({".tessivo-lock", "lists.dat"}));
        close(others);
    }
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\n"));
}

// A copy killed while it makes the lock file, under a umask that shuts others out, leaves no lock
// file that shuts them out: the file is open to every account before it takes its name. What a
// kill leaves under a temporary name goes with a later clean-up once it is a minute old, whichever
// files that clean-up is for.
TEST_F(FolderLockTest, AKillWhileTheLockFileIsMadeLeavesNoneThatShutsOthersOut)
{
    const auto killAtTheFirstModeChange = [](const SystemCall& call) {
        if (call.number == SYS_fchmod || call.number == SYS_fchmodat)
            kill(call.pid, SIGKILL);
    };
    const QRegularExpression temporaryName(QStringLiteral("^\\.\\.tessivo-lock\\.tessivo-saving-[A-Za-z0-9]{16}$"));
    const QDir teachers(file("teachers"));
    const auto entries = [&] { return teachers.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    const auto otherFiles = [](const QString& name) { return name == "other.dat"; };
    for (const Making& making : Makings) {
        SCOPED_TRACE(making.label);
        QFile::remove(lockFile());
        put(data(), "old\r\n", 0666);
        const int result = traceSystemCalls(
            [&] {
                umask(077);
                return making.fileSystem() && TextFile::writeLines(data(), {"a"}) ? 0 : 1;
            },
            killAtTheFirstModeChange);
        EXPECT_EQ(result, -1) << "the copy was not killed";
        struct stat found{};
        if (lstat(QFile::encodeName(lockFile()).constData(), &found) == 0) {
            EXPECT_EQ(found.st_mode & 07777, 0666u);
        }
        EXPECT_EQ(bytesOf(data()), QByteArray("old\r\n"));
        EXPECT_EQ(asAccount(TeacherB, [&] { return adding(data(), "B"); }), int(TextFile::Outcome::Written));

        QStringList left = entries();
        left.removeOne(".tessivo-lock");
        left.removeOne("lists.dat");
        ASSERT_EQ(left.size(), making.named ? 1 : 0) << left.join(' ').toStdString();
        if (!making.named)
            continue;
        EXPECT_TRUE(temporaryName.match(left.first()).hasMatch()) << left.first().toStdString();
        EXPECT_EQ(statusOf(teachers.filePath(left.first())).st_mode & 07777, 0600u);
        FileReplacement::removeUnfinished(teachers.path(), otherFiles);
        EXPECT_TRUE(QFileInfo::exists(teachers.filePath(left.first()))) << "another copy may still be making it";
        lastChangedSecondsAgo(teachers.filePath(left.first()), 61);
        FileReplacement::removeUnfinished(teachers.path(), otherFiles);
        EXPECT_EQ(entries(), QStringList({".tessivo-lock", "lists.dat"}));
    }
}

// The first teacher in the middle of a change: the second one's change waits for it, then is made
// on the file as the first left it.
TEST_F(FolderLockTest, ASecondTeachersChangeWaitsForTheFirstTeachersOnASharedFolder)
{
    int held[2];
    int release[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(release), 0);
    ChildProcess first(TeacherA, [&] {
        close(held[0]);
        close(release[1]);
        const auto outcome = TextFile::changeLines(data(), TextFile::Missing::Fails, [&](QStringList& lines) {
            std::ignore = write(held[1], "!", 1);
            char go = 0;
            std::ignore = read(release[0], &go, 1);
            lines += "A";
            return TextFile::Edit::Rewritten;
        }).outcome;
        return outcome == TextFile::Outcome::Written ? 0 : 1;
    });
    close(held[1]);
    close(release[0]);
    char signal = 0;
    EXPECT_EQ(read(held[0], &signal, 1), 1) << "the first teacher never took the lock";
    close(held[0]);

    FolderLock::setWait(0ms);
    EXPECT_EQ(asAccount(TeacherB, [&] { return adding(data(), "B"); }), int(TextFile::Outcome::Busy))
        << "the second teacher's change did not wait for the first one's";
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\n"));
    close(release[1]);
    EXPECT_EQ(first.result(), 0);
    EXPECT_EQ(asAccount(TeacherB, [&] { return adding(data(), "B"); }), int(TextFile::Outcome::Written));
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\nA\r\nB\r\n"));
}

// A lock file of another account that we may not open (made by an earlier version under a umask
// of 077): without it our change could undo theirs. Only for the instant between its making and
// its opening up is it waited for.
TEST_F(FolderLockTest, AnotherAccountsLockFileThatShutsUsOutRefusesTheChangeUnlessItOpensWithinTheWait)
{
    const QByteArray lock = QFile::encodeName(lockFile());
    put(lockFile(), QByteArray(), 0600);
    ASSERT_EQ(chown(lock.constData(), TeacherA.uid, TeacherA.gid), 0);

    FolderLock::setWait(200ms);
    EXPECT_EQ(asAccount(TeacherB, [&] { return adding(data(), "B"); }), int(TextFile::Outcome::LockBlocked));
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(file("teachers")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({".tessivo-lock", "lists.dat"}));

    FolderLock::setWait(10s);
    // The child is made before the file opens up, by this thread alone: a process forked while
    // another of its threads runs may inherit a lock that no thread will let go.
    ChildProcess waiting(TeacherB, [&] { return adding(data(), "B"); });
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(chmod(lock.constData(), 0666), 0);
    EXPECT_EQ(waiting.result(), int(TextFile::Outcome::Written));
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\nB\r\n"));
}

// One that stays shut (its maker was killed before it opened it up, or it was made narrower) would
// hold the window still for the whole wait before every refusal: once it is older than that
// instant, the change is refused at once.
TEST_F(FolderLockTest, AnotherAccountsLockFileThatStaysShutRefusesTheChangeAtOnce)
{
    put(lockFile(), QByteArray(), 0600);
    ASSERT_EQ(chown(QFile::encodeName(lockFile()).constData(), TeacherA.uid, TeacherA.gid), 0);
    // Its status change time cannot be set back: it is left to age.
    std::this_thread::sleep_for(FolderLock::JustMade + 200ms);

    FolderLock::setWait(10s);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(asAccount(TeacherB, [&] { return adding(data(), "B"); }), int(TextFile::Outcome::LockBlocked));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "the change waited for a lock file that stays shut";
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\n"));
}

// Two writers that each went on without the lock would lose each other's changes: whatever at
// the lock file's name cannot be locked refuses the change at once, and says what to do.
TEST_F(FolderLockTest, SomethingAtTheLockFilesNameThatCannotBeLockedRefusesEveryChange)
{
    const QString elsewhere = file("elsewhere.dat");
    put(elsewhere, QByteArray(), 0600);
    using Commands = std::function<int()>;
    const auto here = [](const Commands& commands) {
        commands();
        return 0;
    };
    const struct { const char* label; std::function<void()> make; std::function<int(const Commands&)> run; } cases[] = {
        {"a link to a file", [&] { ASSERT_TRUE(QFile::link(elsewhere, lockFile())); }, here},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(file("none"), lockFile())); }, here},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(lockFile())); }, here},
        {"a socket", [&] { makeSocket(lockFile()); }, here},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(lockFile()).constData(), 0666), 0); }, here},
        // An NFS server locks a file open only for reading for no one (EBADF): that is no sign
        // of a file system without locks.
        {"another account's file that we may only read, where it takes no lock",
         [&] {
             put(lockFile(), QByteArray(), 0644);
             ASSERT_EQ(chown(QFile::encodeName(lockFile()).constData(), TeacherA.uid, TeacherA.gid), 0);
         },
         [](const Commands& commands) {
             return asAccount(TeacherB, [&] { return locksFailWith(EBADF) ? commands() : 1; });
         }},
    };
    // The failures of commands run in a child show there; its status says whether there were any.
    const auto refused = [&] {
        bool changed = false;
        EXPECT_EQ(TextFile::changeLines(data(), TextFile::Missing::Fails, [&](QStringList&) {
                      changed = true;
                      return TextFile::Edit::Rewritten;
                  }).outcome,
                  TextFile::Outcome::LockBlocked);
        EXPECT_FALSE(changed) << "the change ran without the lock";
        const TextFile::Changed replaced = TextFile::replaceLines(data(), {"new"});
        EXPECT_EQ(replaced.outcome, TextFile::Outcome::LockBlocked);
        EXPECT_EQ(replaced.refusal, RefusalTexts::lockBlocked(data()));
        EXPECT_FALSE(TextFile::appendLines(data(), {"new"}));
        EXPECT_FALSE(TextFile::writeLines(file("teachers/new.dat"), {"new"}));
        return ::testing::Test::HasFailure() ? 1 : 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray lock = QFile::encodeName(lockFile());
        if (unlink(lock.constData()) != 0)
            rmdir(lock.constData());
        c.make();
        EXPECT_EQ(c.run(refused), 0);
        EXPECT_EQ(bytesOf(data()), QByteArray("old\r\n"));
        EXPECT_EQ(QDir(file("teachers")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList({".tessivo-lock", "lists.dat"}));
    }
    EXPECT_EQ(statusOf(elsewhere).st_mode & 07777, 0600u) << "the link was followed";
}

// Where the file system offers no locks at all (some network folders), a change cannot wait for
// another's, but it need not be refused: it goes ahead, as on a folder of one's own.
TEST_F(FolderLockTest, AChangeGoesAheadWhereTheFileSystemOffersNoLocks)
{
    for (const int error : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(strerror(error));
        EXPECT_EQ(asAccount(TeacherB, [&] { return locksFailWith(error) ? adding(data(), "B") : -1; }),
                  int(TextFile::Outcome::Written));
    }
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\nB\r\nB\r\n"));
}

// A change that writes another file while it holds the lock would wait for itself, then refuse
// its own write: the program refuses it at once, and says that the fault is its own.
TEST_F(FolderLockTest, AChangeInsideAChangeIsRefusedAtOnce)
{
    FolderLock::setNestingFatal(false);
    FolderLock::setWait(10s);
    const auto start = std::chrono::steady_clock::now();
    TextFile::Changed inner = TextFile::Outcome::Written;
    EXPECT_EQ(TextFile::changeLines(data(), TextFile::Missing::Fails, [&](QStringList& lines) {
                  inner = TextFile::replaceLines(file("teachers/other.dat"), {"other"});
                  lines += "outer";
                  return TextFile::Edit::Rewritten;
              }).outcome,
              TextFile::Outcome::Written);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(inner.outcome, TextFile::Outcome::Nested);
    EXPECT_EQ(inner.refusal,
              "Tessivo began to change the file " + QDir::toNativeSeparators(file("teachers/other.dat"))
                  + " before it had finished changing another file. This is a fault of the program, not of the file "
                    "or of another copy of Tessivo: the change was not made and the file was left as it was.");
    EXPECT_FALSE(QFile::exists(file("teachers/other.dat")));
    EXPECT_EQ(bytesOf(data()), QByteArray("old\r\nouter\r\n"));
    // The lock was let go with the change.
    EXPECT_TRUE(TextFile::writeLines(file("teachers/other.dat"), {"other"}));
}

// In the tests it ends the test at once, wherever it comes from.
TEST(FolderLockDeathTest, AChangeInsideAChangeEndsTheTest)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("a.dat");
    EXPECT_DEATH(TextFile::changeLines(path, TextFile::Missing::ReadsEmpty,
                                       [&](QStringList&) {
                                           TextFile::appendLines(folder.filePath("b.dat"), {"b"});
                                           return TextFile::Edit::None;
                                       }),
                 "took the folder lock while it held one");
}
