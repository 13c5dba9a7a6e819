#include "platform/files/TextFile.h"

#include "platform/files/AccessList.h"
#include "platform/files/Descriptor.h"
#include "platform/files/FileAttributes.h"
#include "platform/files/FileReplacement.h"
#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"
#include "support/RefusalTexts.h"
#include "support/SystemCallTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An access-control list as the kernel takes it in system.posix_acl_access.
constexpr uint16_t AclUserObj = AccessList::UserObj, AclUser = AccessList::User, AclGroupObj = AccessList::GroupObj,
                   AclGroup = AccessList::Group, AclMask = AccessList::Mask, AclOther = AccessList::Other;
constexpr uint32_t AclNoId = AccessList::NoId;

QByteArray accessList(std::initializer_list<AccessList::Entry> entries)
{
    return AccessList::write(entries);
}

// Only the owner and user 12345 may read and write; the group bits show the mask, not the group.
const QByteArray PrivateToTwo = accessList({{AclUserObj, 6, AclNoId}, {AclUser, 6, 12345}, {AclGroupObj, 0, AclNoId},
                                            {AclMask, 6, AclNoId}, {AclOther, 0, AclNoId}});

std::optional<QByteArray> attribute(const QString& path, const char* name)
{
    const QByteArray file = QFile::encodeName(path);
    char value[4096];
    const ssize_t n = getxattr(file.constData(), name, value, sizeof value);
    return n < 0 ? std::nullopt : std::optional<QByteArray>(QByteArray(value, n));
}

// False (and a failure unless the file system takes no attributes of that kind) when not set.
bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    const QByteArray file = QFile::encodeName(path);
    const int result = setxattr(file.constData(), name, value.constData(), size_t(value.size()), 0);
    EXPECT_TRUE(result == 0 || errno == ENOTSUP) << name << ": " << strerror(errno);
    return result == 0;
}

int modeOf(const QString& path)
{
    struct stat found{};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &found), 0);
    return int(found.st_mode & 07777);
}

// Makes the file as that account, with a line, and gives it what `then` sets on the open file: 0, or
// 1 where it could not.
int madeBy(const GroupMember& account, const QString& path, const std::function<bool(int fd)>& then)
{
    const QByteArray name = QFile::encodeName(path);
    return asAccount(account, [&] {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const bool made = fd >= 0 && ::write(fd, "Pets\r\n", 6) == 6 && then(fd);
        return made && ::close(fd) == 0 ? 0 : 1;
    });
}

bool setAccessList(int fd, const QByteArray& list)
{
    return fsetxattr(fd, "system.posix_acl_access", list.constData(), size_t(list.size()), 0) == 0;
}

using Replaced = FileReplacement::CopyOf::Replaced;

// A copy of the file at the path, with its access as a read of it finds it.
FileReplacement::CopyOf copyOf(const QString& path, Replaced replaced = Replaced::KeepsItsAccess)
{
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY));
    const auto access = fd.isOpen() ? FileAttributes::accessOf(fd.get()) : std::nullopt;
    EXPECT_TRUE(access) << path.toStdString();
    return {access.value_or(FileAttributes::Access{}), replaced};
}

} // namespace

TEST(TextFileCodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(TextFile::encode(TextFile::decode(all)), all);
}

TEST(TextFileCodePage, HighControlsAreTheWindowsLetters)
{
    EXPECT_EQ(TextFile::decode("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(TextFile::decode("\x93\x94"), QString::fromUtf8("\u201C\u201D"));
    EXPECT_EQ(TextFile::decode("\x9F"), QString(QChar(0x0178)));
    EXPECT_EQ(TextFile::decode("\xE9"), QString::fromUtf8("é"));
    EXPECT_EQ(TextFile::encode(QString::fromUtf8("€ñ")), QByteArray("\x80\xF1"));
}

TEST(TextFileCodePage, FirstUnstorableCharacterIsNamedWhole)
{
    const struct { const char* text; const char* character; } cases[] = {
        {"", nullptr},
        {"Größe € – “quoted” Œuvre", nullptr},
        {"łódź", "ł"},
        {"Łódź", "Ł"},
        {"café ő", "ő"},
        {"Ελληνικά", "Ε"},
        {"smile 😀 and ł", "😀"},
    };
    for (const auto& c : cases) {
        const auto found = TextFile::firstUnstorableCharacter(QString::fromUtf8(c.text));
        if (c.character)
            EXPECT_EQ(found, QString::fromUtf8(c.character)) << c.text;
        else
            EXPECT_EQ(found, std::nullopt) << c.text;
    }
    const QString loneHalf = QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b");
    EXPECT_EQ(TextFile::firstUnstorableCharacter(loneHalf), QString(QChar(0xD83D)));
}

TEST(TextFileCodePage, CharactersOutsideBecomeQuestionMarks)
{
    EXPECT_EQ(TextFile::encode(QString::fromUtf8("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_FALSE(TextFile::representable(QString::fromUtf8("\u4E2D")));
    EXPECT_TRUE(TextFile::representable(QString::fromUtf8("Größe €")));
}

TEST(TextFileLines, SplitsEveryLineEnding)
{
    struct Case { const char* text; QStringList lines; };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"a\r\n\r\n", {"a", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFile::splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

class TextFileWrite : public ProgramFolderTest {};

// Files in a folder whose file system takes user attributes and access-control lists: the test
// program folder's, or else one beside the test program, on the build's disk; the test fails
// where neither does, since it would check nothing.
class TextFileAttributes : public TextFileWrite
{
protected:
    void SetUp() override
    {
        TextFileWrite::SetUp();
        if (takesAttributes(TextFileWrite::folder())) {
            m_folder = TextFileWrite::folder();
            return;
        }
        m_beside = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath() + "/attributes-XXXXXX");
        ASSERT_TRUE(m_beside->isValid());
        ASSERT_TRUE(takesAttributes(m_beside->path()))
            << "neither the test folder nor the build folder takes extended attributes and access-control lists";
        m_folder = m_beside->path();
    }

    QString folder() const { return m_folder; }
    QString file(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

private:
    static bool takesAttributes(const QString& folder);

    std::unique_ptr<QTemporaryDir> m_beside;
    QString m_folder;
};

bool TextFileAttributes::takesAttributes(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.attributes-probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const bool takes = fsetxattr(fd, "user.tessivo-probe", "1", 1, 0) == 0
        && fsetxattr(fd, "system.posix_acl_access", PrivateToTwo.constData(), size_t(PrivateToTwo.size()), 0) == 0;
    ::close(fd);
    ::unlink(probe.constData());
    return takes;
}

// Files are split on their bytes; the lines must come out as splitLines() gives them from the text.
TEST_F(TextFileWrite, ReadLinesSplitsAsSplitLinesDoes)
{
    const char* const files[] = {"",        "a\r\nb\r\n",    "a\nb\n", "a\r\nb",        "a\rb\r",
                                 "\r\n\r\nx", "a\r\n\r\n",    "\n\r",   "\x80\xE9\r\n\x9F", "x\r\r\ny"};
    for (const char* bytes : files) {
        writeBytes(file("x.dat"), bytes);
        const auto lines = TextFile::readLines(file("x.dat"));
        ASSERT_TRUE(lines) << bytes;
        EXPECT_EQ(*lines, TextFile::splitLines(TextFile::decode(bytes))) << bytes;
    }
}

TEST_F(TextFileWrite, WritesCrLfAfterEveryLine)
{
    ASSERT_TRUE(TextFile::writeLines(file("x.dat"), {"one", "", QString::fromUtf8("café")}));
    EXPECT_EQ(bytesOf(file("x.dat")), QByteArray("one\r\n\r\ncaf\xE9\r\n"));
    auto back = TextFile::readLines(file("x.dat"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, QStringList({"one", "", QString::fromUtf8("café")}));
}

TEST_F(TextFileWrite, OnlyRegularFilesOfADataFilesSizeAreRead)
{
    const NamedPipe pipe(file("pipe.dat"));
    QFile huge(file("huge.dat"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(TextFile::MaxFileSize + 1)); // sparse: takes no room on the disk
    huge.close();
    QDir(folder()).mkdir("adir");

    for (const QString& path : {file("none.dat"), file("pipe.dat"), file("huge.dat"), file("adir"),
                                QStringLiteral("/dev/zero")}) {
        EXPECT_EQ(TextFile::readLines(path), std::nullopt) << path.toStdString();
        bool changed = false;
        EXPECT_EQ(TextFile::changeLines(path, TextFile::Missing::Fails, [&](QStringList&) {
                      changed = true;
                      return TextFile::Edit::Rewritten;
                  }).outcome,
                  TextFile::Outcome::Unreadable)
            << path.toStdString();
        EXPECT_FALSE(changed) << path.toStdString();
    }
    EXPECT_FALSE(TextFile::appendLines(file("pipe.dat"), {"x"}));
    EXPECT_FALSE(TextFile::appendLines(file("huge.dat"), {"x"}));
    EXPECT_EQ(QFileInfo(file("huge.dat")).size(), TextFile::MaxFileSize + 1);
}

TEST_F(TextFileWrite, FailedWriteLeavesTheOldFileWhole)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    {
        const FileSizeLimit full(8);
        EXPECT_FALSE(TextFile::writeLines(path, {"a line longer than the disk has room for"}));
        EXPECT_FALSE(TextFile::appendLines(path, {"a line longer than the disk has room for"}));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(folder()).entryList({"keep.dat*"}, QDir::Files | QDir::Hidden), QStringList{"keep.dat"})
        << "no temporary file is left behind";
}

// A folder that cannot be written (a program folder made read-only after its first run) holding a
// file that can: writing the file in place would leave it cut short by a full disk or a kill.
TEST_F(TextFileWrite, AFileInAFolderThatCannotBeWrittenIsLeftWhole)
{
    ASSERT_TRUE(QDir(folder()).mkdir("shared"));
    const QString writable = file("shared/list.dat");
    const QString readOnly = file("shared/locked.dat");
    writeBytes(writable, "old\r\n");
    writeBytes(readOnly, "old\r\n");
    const auto listPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(writable, listPermissions));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    const QStringList many(300, QStringLiteral("a word that takes room"));

    const struct { const char* label; QString path; bool append; bool diskFull; } cases[] = {
        {"write", writable, false, false},
        {"append", writable, true, false},
        {"write on a full disk", writable, false, true},
        {"append on a full disk", writable, true, true},
        {"write a read-only file", readOnly, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        bool written = true;
        {
            const UnwritableFolder locked(file("shared"));
            std::optional<FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(64);
            written = c.append ? TextFile::appendLines(c.path, many) : TextFile::writeLines(c.path, many);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(bytesOf(c.path), QByteArray("old\r\n"));
        EXPECT_EQ(QDir(file("shared")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"list.dat", "locked.dat"}));
    }
    // The owner, group and other bits; the "user" bits only repeat those that apply to us.
    EXPECT_EQ(QFileInfo(writable).permissions() & 0xF0FF, listPermissions);
}

// A sticky folder (as /tmp) lets only a file's owner replace it, though another account may write
// the file itself: that account's save is refused with the reason, and the file left whole. A
// rename refused with EPERM elsewhere, as in a folder with the append-only attribute, is not that
// refusal, nor is another failure of the rename in a sticky folder: the save fails as any other.
// (An immutable file is refused sooner, at its opening.)
TEST_F(TextFileWrite, InAStickyFolderOnlyTheFilesOwnerMayReplaceIt)
{
    const QString shared = file("sticky");
    makeSharedFolder(shared);
    const QString path = shared + "/thelists.dat";
    const QString ownerOnly = "The folder " + QDir::toNativeSeparators(shared)
        + " lets only the owner of a file replace it, and the file " + QDir::toNativeSeparators(path)
        + " belongs to another account, so your change of it was not made and the file was left as it was. "
          "Teachers who share a file need a folder without that restriction, such as a group folder.";
    const struct {
        const char* label;
        mode_t mode;
        std::function<bool()> renames;
        TextFile::Outcome outcome;
        std::optional<QString> refusal;
    } cases[] = {
        {"in a sticky folder", 01777, [] { return true; }, TextFile::Outcome::OwnerOnlyFolder, ownerOnly},
        {"refused elsewhere", 0777, [] { return renamesFailWith(EPERM); }, TextFile::Outcome::Unwritten, {}},
        {"an I/O error in a sticky folder", 01777, [] { return renamesFailWith(EIO); }, TextFile::Outcome::Unwritten,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), c.mode), 0);
        writeBytes(path, "A's\r\n");
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), TeacherA.uid, TeacherA.gid), 0);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
        EXPECT_EQ(asAccount(TeacherB,
                            [&] {
                                if (!c.renames())
                                    return 1;
                                const TextFile::Changed saved = TextFile::replaceLines(path, {"B's"});
                                return saved.outcome == c.outcome && saved.refusal == c.refusal ? 0 : 2;
                            }),
                  0);
        EXPECT_EQ(bytesOf(path), "A's\r\n");
        EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList({".tessivo-lock", "thelists.dat"}));
    }

    EXPECT_EQ(asAccount(TeacherA, [&] { return int(TextFile::replaceLines(path, {"A's again"}).outcome); }),
              int(TextFile::Outcome::Written));
    EXPECT_EQ(bytesOf(path), "A's again\r\n");
}

// The file is replaced by a new one, which must be as readable and writable as the old one was.
TEST_F(TextFileWrite, TheNewFileKeepsTheOldOnesPermissionsOwnerAndGroup)
{
    const struct { const char* label; int mode; int umask; int expected; } cases[] = {
        {"private", 0600, 022, 0600},
        {"shared with the group", 0660, 022, 0660},
        {"read by all", 0644, 077, 0644},
        {"written by all", 0666, 022, 0666},
        {"odd bits", 0606, 022, 0606},
        {"a new file follows the umask", -1, 022, 0644},
        {"a new private file", -1, 077, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = file("mode.dat");
        QFile::remove(path);
        const QByteArray name = QFile::encodeName(path);
        if (c.mode >= 0) {
            writeBytes(path, "old\r\n");
            ASSERT_EQ(chmod(name.constData(), mode_t(c.mode)), 0);
            ASSERT_EQ(chown(name.constData(), 12345, 23456), 0);
        }
        const mode_t before = umask(mode_t(c.umask));
        const bool written = TextFile::writeLines(path, {"new"});
        umask(before);
        ASSERT_TRUE(written);
        struct stat after{};
        ASSERT_EQ(stat(name.constData(), &after), 0);
        EXPECT_EQ(int(after.st_mode & 07777), c.expected);
        if (c.mode >= 0) {
            EXPECT_EQ(after.st_uid, 12345u);
            EXPECT_EQ(after.st_gid, 23456u);
        }
        EXPECT_EQ(bytesOf(path), QByteArray("new\r\n"));
    }
}

// A list file with an access-control list: without it the group bits, which showed the list's
// mask, would give the owner's group what only user 12345 had. A save keeps every extended
// attribute, and takes away none it did not have: a new file gets its folder's default list.
TEST_F(TextFileAttributes, TheNewFileKeepsTheOldOnesExtendedAttributesAndAccessList)
{
    const QString path = file("acl.dat");
    writeBytes(path, "old\r\n");
    ASSERT_TRUE(setAttribute(path, "user.tessivo-test", "kept"));
    ASSERT_TRUE(setAttribute(path, "system.posix_acl_access", PrivateToTwo));
    const auto before = attribute(path, "system.posix_acl_access");
    ASSERT_TRUE(before);
    ASSERT_EQ(modeOf(path), 0660);
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "write");
        ASSERT_TRUE(append ? TextFile::appendLines(path, {"more"}) : TextFile::writeLines(path, {"new"}));
        EXPECT_EQ(attribute(path, "user.tessivo-test"), QByteArray("kept"));
        EXPECT_EQ(attribute(path, "system.posix_acl_access"), before);
        EXPECT_EQ(modeOf(path), 0660);
    }

    // A folder whose default list gives user 12345 its files; the file saved was made before.
    ASSERT_TRUE(QDir(folder()).mkdir("shared"));
    const QString plain = file("shared/plain.dat");
    writeBytes(plain, "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(setAttribute(file("shared"), "system.posix_acl_default", PrivateToTwo));
    ASSERT_TRUE(TextFile::writeLines(plain, {"new"}));
    EXPECT_EQ(attribute(plain, "system.posix_acl_access"), std::nullopt) << "the save opened the file to user 12345";
    EXPECT_EQ(modeOf(plain), 0600);
}

// An attribute that another account changes while a save copies it (anyone who may write a shared
// list file may set its user attributes): the new file takes it as it stood at one moment, never
// more bytes than were read, and goes without one that changes at every look, instead of looking
// again for ever.
TEST_F(TextFileAttributes, AnAttributeThatChangesWhileASaveCopiesItIsTakenWholeOrLeftOut)
{
    const QString path = file("thelists.dat");
    const QByteArray grown(100, 'g');
    // Set from the thread that answers the calls, which a failed expectation would not stop.
    const auto note = [name = QFile::encodeName(path)](const QByteArray& value) {
        std::ignore = setxattr(name.constData(), "user.tessivo-note", value.constData(), size_t(value.size()), 0);
    };
    const struct
    {
        const char* label;
        // Before each read of an attribute's value, the first of them asking for its size.
        std::function<void(int made)> change;
        std::optional<QByteArray> taken;
    } cases[] = {
        {"an empty value that grows between the look at its size and its read",
         [&](int made) {
             if (made == 1)
                 note(grown);
         },
         grown},
        {"a value that changes its size between every two reads",
         [&](int made) { note(made % 2 == 0 ? "short" : grown); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeBytes(path, "Pets\r\n");
        ASSERT_TRUE(setAttribute(path, "user.tessivo-note", ""));
        ChildProcess child([&] {
            // A save that looks for ever ends here.
            alarm(10);
            if (!beforeSystemCalls({{SYS_fgetxattr}}, c.change))
                return 125;
            return TextFile::writeLines(path, {"Pets", "dog"}) ? 0 : 1;
        });
        EXPECT_EQ(child.result(), 0);
        EXPECT_EQ(bytesOf(path), "Pets\r\ndog\r\n");
        EXPECT_EQ(attribute(path, "user.tessivo-note"), c.taken);
    }
}

// A file made anew like another (the first backup of a list file only its owner may read) is no
// more open than that file, whatever the umask.
TEST_F(TextFileAttributes, AFileMadeLikeAnotherTakesItsPermissionsAndAccessList)
{
    const QString model = file("thelists.dat");
    writeBytes(model, "Pets\r\n");
    ASSERT_TRUE(QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner));
    const mode_t umaskBefore = umask(022);
    const TextFile::Outcome made = TextFile::replaceLines(file("thelists.bak"), {"Pets"}, copyOf(model)).outcome;
    const TextFile::Outcome plain = TextFile::replaceLines(file("other.bak"), {"Pets"}).outcome;
    umask(umaskBefore);
    ASSERT_EQ(made, TextFile::Outcome::Written);
    ASSERT_EQ(plain, TextFile::Outcome::Written);
    EXPECT_EQ(modeOf(file("thelists.bak")), 0600);
    EXPECT_EQ(modeOf(file("other.bak")), 0644);

    // An existing file keeps its own.
    ASSERT_TRUE(QFile::setPermissions(file("thelists.bak"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(TextFile::replaceLines(file("thelists.bak"), {"Pets"}, copyOf(model)).outcome,
              TextFile::Outcome::Written);
    EXPECT_EQ(modeOf(file("thelists.bak")), 0640);

    QFile::remove(file("thelists.bak"));
    ASSERT_TRUE(setAttribute(model, "system.posix_acl_access", PrivateToTwo));
    ASSERT_EQ(TextFile::replaceLines(file("thelists.bak"), {"Pets"}, copyOf(model)).outcome,
              TextFile::Outcome::Written);
    EXPECT_EQ(attribute(file("thelists.bak"), "system.posix_acl_access"), attribute(model, "system.posix_acl_access"));
    EXPECT_EQ(modeOf(file("thelists.bak")), 0660);
}

// The first backup of a list file its owner made read-only (0444) is made like it: it stays
// writable by its owner, so that the next backup can replace it, and opens it to no one else, with
// an access-control list or without.
TEST_F(TextFileAttributes, AFileMadeLikeAReadOnlyFileStaysWritableByItsOwner)
{
    const QString model = file("thelists.dat");
    const QString backup = file("thelists.bak");
    writeBytes(model, "Pets\r\n");
    ASSERT_TRUE(QFile::setPermissions(model, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_EQ(TextFile::replaceLines(backup, {"Pets"}, copyOf(model)).outcome, TextFile::Outcome::Written);
    EXPECT_EQ(modeOf(backup), 0644);
    {
        const PermissionsBindRoot bound;
        EXPECT_EQ(TextFile::replaceLines(backup, {"Pets", "Dogs"}, copyOf(model)).outcome, TextFile::Outcome::Written);
    }
    EXPECT_EQ(bytesOf(backup), QByteArray("Pets\r\nDogs\r\n"));

    QFile::remove(backup);
    ASSERT_TRUE(setAttribute(model, "system.posix_acl_access",
                             accessList({{AclUserObj, 4, AclNoId}, {AclUser, 4, 12345}, {AclGroupObj, 0, AclNoId},
                                         {AclMask, 4, AclNoId}, {AclOther, 4, AclNoId}})));
    ASSERT_EQ(TextFile::replaceLines(backup, {"Pets"}, copyOf(model)).outcome, TextFile::Outcome::Written);
    EXPECT_EQ(attribute(backup, "system.posix_acl_access"),
              accessList({{AclUserObj, 6, AclNoId}, {AclUser, 4, 12345}, {AclGroupObj, 0, AclNoId},
                          {AclMask, 4, AclNoId}, {AclOther, 4, AclNoId}}));
    EXPECT_EQ(modeOf(backup), 0644);
}

// A backup is no more open than the list it copies, nor than itself before, whatever access each
// had: no one may do more with the new backup than with both. Its teacher may read and write it.
TEST_F(TextFileAttributes, ABackupIsNoMoreOpenThanItsSourceNorThanItselfBefore)
{
    const QByteArray sharedWithGroup = accessList({{AclUserObj, 6, AclNoId}, {AclUser, 6, 12345},
                                                   {AclGroupObj, 0, AclNoId}, {AclMask, 6, AclNoId},
                                                   {AclOther, 4, AclNoId}});
    const struct
    {
        const char* label;
        mode_t sourceMode;
        QByteArray sourceList; // none where empty
        int backupMode;        // no backup before where negative
        QByteArray backupList;
        mode_t mode;
        std::optional<QByteArray> list;
    } cases[] = {
        {"her private list over a backup that every account could read", 0600, {}, 0644, {}, 0600, std::nullopt},
        {"her private list over a backup shared by name", 0600, {}, 0, sharedWithGroup, 0600, std::nullopt},
        {"a list shared by name over a private backup", 0, PrivateToTwo, 0600, {}, 0600, std::nullopt},
        {"a list shared by name, backed up anew", 0, PrivateToTwo, -1, {}, 0660, PrivateToTwo},
        {"a list that every account may read over a backup she made private", 0644, {}, 0600, {}, 0600,
         std::nullopt},
        {"a read-only list over a backup she may write", 0444, {}, 0644, {}, 0644, std::nullopt},
    };
    const QString source = file("thelists.dat");
    const QString backup = file("thelists.bak");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(source);
        QFile::remove(backup);
        writeBytes(source, "Pets\r\n");
        ASSERT_EQ(chmod(QFile::encodeName(source).constData(), c.sourceMode), 0);
        if (!c.sourceList.isEmpty()) {
            ASSERT_TRUE(setAttribute(source, "system.posix_acl_access", c.sourceList));
        }
        if (c.backupMode >= 0) {
            writeBytes(backup, "Farm\r\n");
            ASSERT_EQ(chmod(QFile::encodeName(backup).constData(), mode_t(c.backupMode)), 0);
            if (!c.backupList.isEmpty()) {
                ASSERT_TRUE(setAttribute(backup, "system.posix_acl_access", c.backupList));
            }
        }
        ASSERT_EQ(TextFile::replaceLines(backup, {"Pets"}, copyOf(source, Replaced::NoWiderThanBoth)).outcome,
                  TextFile::Outcome::Written);
        EXPECT_EQ(bytesOf(backup), "Pets\r\n");
        EXPECT_EQ(modeOf(backup), int(c.mode));
        EXPECT_EQ(attribute(backup, "system.posix_acl_access"), c.list);
    }
}

// On a file system that takes no access-control list, a backup's permission bits give no one more
// than its list would: an account that the list file's list shuts out gets nothing from them.
TEST_F(TextFileWrite, ABackupWithoutAnAccessListGivesNoOneMoreThanItsSource)
{
    ASSERT_TRUE(QDir(folder()).mkdir("plain"));
    const auto shutOut = AccessList::read(accessList({{AclUserObj, 6, AclNoId}, {AclUser, 0, 12345},
                                                      {AclGroupObj, 4, AclNoId}, {AclMask, 4, AclNoId},
                                                      {AclOther, 4, AclNoId}}));
    ASSERT_TRUE(shutOut);
    const FileReplacement::CopyOf copy{{geteuid(), getegid(), *shutOut}, Replaced::NoWiderThanBoth};
    const QString backup = file("plain/thelists.bak");
    const int result = onFileSystemWithoutAttributes(file("plain"), [&] {
        if (TextFile::replaceLines(backup, {"Pets"}, copy).outcome != TextFile::Outcome::Written)
            return 1;
        return modeOf(backup) == 0600 ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: not written; 2: other permission bits";
}

// A list file of teacher A that only A may read, shared with teacher B through its access-control
// list, in a folder both may write. B's save makes a new file, which only root could give back to
// A: A keeps its access through an entry of its own, and no one gains any. The file's group, which
// B is not in, keeps its access too, none, as the group of each save does. Each can go on reading
// and saving the other's saves, and the list grows no further.
TEST_F(TextFileAttributes, ASaveByAnotherAccountLeavesTheOwnerItsAccess)
{
    makeSharedFolder(file("shared"));
    const QString path = file("shared/thelists.dat");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray sharedWithB = accessList({{AclUserObj, 6, AclNoId}, {AclUser, 6, TeacherB.uid},
                                               {AclGroupObj, 0, AclNoId}, {AclMask, 6, AclNoId}, {AclOther, 0, AclNoId}});
    ASSERT_EQ(madeBy({TeacherA, {}}, path, [&](int fd) { return setAccessList(fd, sharedWithB); }), 0);

    const auto saves = [&](const QStringList& expected, const QStringList& lines) {
        if (TextFile::readLines(path) != expected)
            return 1;
        return TextFile::replaceLines(path, lines).outcome == TextFile::Outcome::Written ? 0 : 2;
    };
    ASSERT_EQ(asAccount(TeacherB, [&] { return saves({"Pets"}, {"Pets", "by B"}); }), 0);
    struct stat after{};
    ASSERT_EQ(stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, TeacherB.uid) << "the new file belongs to whoever saved it";
    EXPECT_EQ(attribute(path, "system.posix_acl_access"),
              accessList({{AclUserObj, 6, AclNoId}, {AclUser, 6, TeacherA.uid}, {AclUser, 6, TeacherB.uid},
                          {AclGroupObj, 0, AclNoId}, {AclGroup, 0, TeacherA.gid}, {AclMask, 6, AclNoId},
                          {AclOther, 0, AclNoId}}));
    EXPECT_EQ(modeOf(path), 0660) << "the group bits show the mask";

    EXPECT_EQ(asAccount(TeacherA, [&] { return saves({"Pets", "by B"}, {"Pets", "by A"}); }), 0)
        << "1: A cannot read the list file; 2: A cannot save it";
    const QByteArray bothUsers = accessList({{AclUserObj, 6, AclNoId}, {AclUser, 6, TeacherA.uid},
                                             {AclUser, 6, TeacherB.uid}, {AclGroupObj, 0, AclNoId},
                                             {AclGroup, 0, TeacherA.gid}, {AclGroup, 0, TeacherB.gid},
                                             {AclMask, 6, AclNoId}, {AclOther, 0, AclNoId}});
    EXPECT_EQ(attribute(path, "system.posix_acl_access"), bothUsers);
    EXPECT_EQ(asAccount(TeacherB, [&] { return saves({"Pets", "by A"}, {"Pets", "by B again"}); }), 0);
    EXPECT_EQ(attribute(path, "system.posix_acl_access"), bothUsers);
}

namespace {

// Teachers A and B share a folder of their group; the others are accounts beside them.
constexpr gid_t FolderGroup = 61010;
const GroupMember Accounts[] = {
    {TeacherA, {FolderGroup}},                         // owns the file
    {TeacherB, {FolderGroup}},                         // saves it
    {{61003, 61003, 022}, {TeacherA.gid}},             // in A's group
    {{61004, 61004, 022}, {FolderGroup}},              // in the folder's group
    {{61005, 61005, 022}, {TeacherA.gid, FolderGroup}}, // in both
    {{61006, 61006, 022}, {}},                         // in neither
};

// What each of the accounts may do with the file, as the kernel answers it: "rw", "r-", "-w" or
// "--", one after the other.
// The access of each account, as accessOfEach() gives it, allows nothing that `limit` does not.
bool noMoreThan(const std::string& access, const std::string& limit)
{
    for (size_t i = 0; i < access.size(); ++i)
        if (access[i] != '-' && (i >= limit.size() || limit[i] != access[i]))
            return false;
    return access.size() == limit.size();
}

std::string accessOfEach(const QByteArray& name)
{
    std::string each;
    for (const GroupMember& account : Accounts) {
        const int may = asAccount(account, [&] {
            return (access(name.constData(), R_OK) == 0 ? 4 : 0) | (access(name.constData(), W_OK) == 0 ? 2 : 0);
        });
        each += std::string(each.empty() ? "" : " ") + (may & 4 ? "r" : "-") + (may & 2 ? "w" : "-");
    }
    return each;
}

} // namespace

// A list file of teacher A, of A's own group, in a group folder of A and B (2775), shared with B
// through its access-control list. B is not in A's group, so B's save gives the new file the
// folder's group: A's group keeps its access through an entry of its own, and the folder's group
// gets no more than the file gave other accounts. A's save back keeps it so. Until the new file
// is in place, its temporary file gives no account more than the new file will.
TEST_F(TextFileAttributes, ASaveByAnotherAccountGivesNoGroupTheAccessOfAnother)
{
    makeGroupFolder(file("group"), FolderGroup);
    const QString path = file("group/thelists.dat");
    const QByteArray name = QFile::encodeName(path);
    using AccessList::Entries;
    // Owner, saver, A's group, the folder's group, both groups, neither.
    const struct { const char* label; Entries list; const char* before; const char* after; } cases[] = {
        {"A's group reads",
         {{AclUserObj, 6, AclNoId}, {AclUser, 6, TeacherB.uid}, {AclGroupObj, 4, AclNoId}, {AclMask, 6, AclNoId},
          {AclOther, 0, AclNoId}},
         "rw rw r- -- r- --", "rw rw r- -- r- --"},
        {"A's group writes, every other account reads",
         {{AclUserObj, 6, AclNoId}, {AclUser, 6, TeacherB.uid}, {AclGroupObj, 6, AclNoId}, {AclMask, 6, AclNoId},
          {AclOther, 4, AclNoId}},
         "rw rw rw r- rw r-", "rw rw rw r- rw r-"},
        // A member of both groups matches the entry that shuts A's group out, and so gets nothing
        // from the other bits; the folder's group may give it no more, and its members lose the
        // other bits.
        {"A's group shut out, every other account reads",
         {{AclUserObj, 6, AclNoId}, {AclUser, 6, TeacherB.uid}, {AclGroupObj, 0, AclNoId}, {AclMask, 6, AclNoId},
          {AclOther, 4, AclNoId}},
         "rw rw -- r- -- r-", "rw rw -- -- -- r-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(path);
        // Made in the folder, the file takes its group; A gives it A's own.
        ASSERT_EQ(madeBy(Accounts[0], path,
                         [&](int fd) {
                             return fchown(fd, uid_t(-1), TeacherA.gid) == 0
                                 && setAccessList(fd, AccessList::write(c.list));
                         }),
                  0);
        ASSERT_EQ(accessOfEach(name), c.before);

        for (const GroupMember& saver : {Accounts[1], Accounts[0]}) {
            SCOPED_TRACE(saver.account.uid);
            std::string meanwhile;
            // Each call that changes a file's access is followed by one of these, which sees what it made.
            const auto watch = [&](const SystemCall& call) {
                if (call.number != SYS_fchown && call.number != SYS_fchmod && call.number != SYS_fsetxattr
                    && call.number != SYS_fremovexattr && call.number != SYS_fsync)
                    return;
                const QDir group(file("group"));
                for (const QString& temporary : group.entryList({".thelists.dat.tessivo-saving-*"}, QDir::Hidden | QDir::Files))
                    if (const std::string may = accessOfEach(QFile::encodeName(group.filePath(temporary)));
                        !noMoreThan(may, c.after))
                        meanwhile = may;
            };
            const auto saves = [&] {
                if (!becomeAccount(saver))
                    return 125;
                return TextFile::replaceLines(path, {"Pets"}).outcome == TextFile::Outcome::Written ? 0 : 1;
            };
            ASSERT_EQ(traceSystemCalls(saves, watch), 0);
            EXPECT_EQ(meanwhile, "") << "what the temporary file gave each account";
            struct stat after{};
            ASSERT_EQ(stat(name.constData(), &after), 0);
            EXPECT_EQ(after.st_uid, saver.account.uid);
            EXPECT_EQ(after.st_gid, FolderGroup) << "the folder gives its group to the new file";
            EXPECT_EQ(accessOfEach(name), c.after);
        }
    }
}

// A list file of teacher A that B may write as a member of its group, on a file system that takes
// no access-control list: B's save, which would take A's access away, is refused with its reason
// and leaves the file as it was. One that everyone may read and write leaves A its access through
// the mode alone. One of A's group, which B is not in, becomes B's group's, so that A's group falls
// in the other accounts: unless its bits are theirs, one group or the other would gain or lose
// access.
TEST_F(TextFileWrite, ASaveThatWouldLockTheOwnerOutIsRefusedWhereNoAccessListCanKeepIt)
{
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(folder()).mkdir("shared"));
    const QString path = file("shared/thelists.dat");
    const QByteArray name = QFile::encodeName(path);
    const struct {
        const char* label;
        mode_t mode;
        gid_t group;
        TextFile::Outcome outcome;
        QByteArray after;
    } cases[] = {
        {"shared with the group", 0660, TeacherB.gid, TextFile::Outcome::NoAccessList, "Pets\r\n"},
        {"open to all", 0666, TeacherB.gid, TextFile::Outcome::Written, "by B\r\n"},
        {"A's group reads, all others write too", 0446, TeacherA.gid, TextFile::Outcome::NoAccessList, "Pets\r\n"},
        {"A's group writes, as all others do", 0666, TeacherA.gid, TextFile::Outcome::Written, "by B\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const int result = onFileSystemWithoutAttributes(file("shared"), [&] {
            writeBytes(path, "Pets\r\n");
            if (chown(name.constData(), TeacherA.uid, c.group) != 0 || chmod(name.constData(), c.mode) != 0)
                return 1;
            const auto refusal = c.outcome == TextFile::Outcome::NoAccessList
                ? std::optional(RefusalTexts::noAccessList(path))
                : std::nullopt;
            const auto saves = [&] {
                const TextFile::Changed saved = TextFile::replaceLines(path, {"by B"});
                return saved.outcome == c.outcome && saved.refusal == refusal ? 0 : 1;
            };
            if (asAccount(TeacherB, saves) != 0)
                return 2;
            if (asAccount(TeacherA, [&] { return TextFile::readLines(path) ? 0 : 1; }) != 0)
                return 3;
            if (bytesOf(path) != c.after)
                return 4;
            const QStringList left = QDir(file("shared")).entryList(QDir::Files | QDir::Hidden);
            return left == QStringList({".tessivo-lock", "thelists.dat"}) ? 0 : 5;
        });
        EXPECT_EQ(result, 0) << "2: not the outcome expected; 3: A cannot read its list file; 4: the file holds "
                                "other bytes; 5: a temporary file is left";
    }
}

// A save writes bytes that another account may have given the file, so the new file never runs
// as its owner or group (set-id bits), as the kernel clears them on every write but root's.
TEST_F(TextFileWrite, ASavedFileNeverTakesTheSetIdBits)
{
    makeSharedFolder(file("shared"));
    const QString path = file("shared/thelists.dat");
    const struct { const char* label; std::optional<Account> saver; } cases[] = {
        {"saved by its owner", TeacherA},
        {"saved by another account", TeacherB},
        {"saved by root", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(path);
        ASSERT_EQ(madeBy({TeacherA, {}}, path, [](int fd) { return fchmod(fd, 06777) == 0; }), 0);
        ASSERT_EQ(modeOf(path), 06777);
        const auto saves = [&] {
            return TextFile::replaceLines(path, {"Pets"}).outcome == TextFile::Outcome::Written ? 0 : 1;
        };
        ASSERT_EQ(c.saver ? asAccount(*c.saver, saves) : saves(), 0);
        EXPECT_EQ(modeOf(path), 0777);
    }
}

// A list file reached through a link (shared with another program): the link stays and the
// file it points to takes the lines.
TEST_F(TextFileWrite, ALinkStaysALinkToTheFileWritten)
{
    ASSERT_TRUE(QDir(folder()).mkdir("elsewhere"));
    const struct { const char* label; bool targetExists; bool append; QByteArray expected; } cases[] = {
        {"write", true, false, "new\r\n"},
        {"append", true, true, "old\r\nnew\r\n"},
        {"a link to a file not yet made", false, false, "new\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString target = file("elsewhere/thelists.dat");
        const QString link = file("thelists.dat");
        QFile::remove(target);
        QFile::remove(link);
        if (c.targetExists)
            writeBytes(target, "old\r\n");
        ASSERT_TRUE(QFile::link(target, link));
        ASSERT_TRUE(c.append ? TextFile::appendLines(link, {"new"}) : TextFile::writeLines(link, {"new"}));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        EXPECT_EQ(bytesOf(target), c.expected);
        EXPECT_EQ(QDir(file("elsewhere")).entryList(QDir::Files | QDir::Hidden),
                  QStringList({".tessivo-lock", "thelists.dat"}));
    }
}

// A kill before the rename leaves the old file whole and the new bytes in a temporary file
// beside it, which the clean-up knows by its name once it has been left for a minute. A name may
// take 255 bytes, and so may a temporary file's: one of 223 bytes or more leaves no room for the
// program's mark, so the temporary name carries it cut short, before a character rather than
// inside one, and the clean-up knows it by the file's whole name all the same.
TEST_F(TextFileWrite, AKilledWriteLeavesTheOldFileAndALeftoverTheCleanUpRemoves)
{
    const QStringList many(5000, QStringLiteral("a word that takes room"));
    const struct { const char* label; QString name; QString carried; } names[] = {
        {"a short name", "keep.dat", "keep.dat"},
        {"222 bytes", QString(222, u'a'), QString(222, u'a')},
        {"223 bytes", QString(223, u'b'), QString(222, u'b')},
        {"255 bytes, letters of two", "c" + QString(127, u'\u00e9'), "c" + QString(110, u'\u00e9')},
        {"255 bytes, signs of four", "ddd" + QString::fromUtf8("\U0001F600").repeated(63),
         "ddd" + QString::fromUtf8("\U0001F600").repeated(54)},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.label);
        const QString path = file(n.name);
        writeBytes(path, "old\r\n");
        const QRegularExpression temporaryName("^\\." + QRegularExpression::escape(n.carried)
                                               + "\\.tessivo-saving-[A-Za-z0-9]{16}$");
        const auto itsFiles = [&] { return QDir(folder()).entryList(QDir::Files | QDir::Hidden).filter(n.carried); };
        for (const bool append : {false, true}) {
            SCOPED_TRACE(append ? "append" : "write");
            EXPECT_TRUE(killedWhileWriting(4096, [&] {
                append ? TextFile::appendLines(path, many) : TextFile::writeLines(path, many);
            }));
            EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
            QStringList leftovers = itsFiles();
            leftovers.removeOne(n.name);
            ASSERT_EQ(leftovers.size(), 1);
            EXPECT_TRUE(temporaryName.match(leftovers.first()).hasMatch()) << leftovers.first().toStdString();
            EXPECT_TRUE(QFileInfo(file(leftovers.first())).size() > 0);

            const auto itsName = [&](const QString& name) { return name == n.name; };
            FileReplacement::removeUnfinished(folder(), itsName);
            EXPECT_TRUE(QFileInfo::exists(file(leftovers.first()))) << "a write of another copy may still want it";
            lastChangedSecondsAgo(file(leftovers.first()), 61);
            FileReplacement::removeUnfinished(folder(), [](const QString& name) { return name == "other.dat"; });
            EXPECT_TRUE(QFileInfo::exists(file(leftovers.first()))) << "not a leftover of that file";
            FileReplacement::removeUnfinished(folder(), itsName);
            EXPECT_EQ(itsFiles(), QStringList{n.name});
            EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
        }
        EXPECT_TRUE(TextFile::appendLines(path, {"new"}));
        EXPECT_EQ(TextFile::readLines(path), QStringList({"old", "new"}));
    }
}

// A save into a folder takes away what a kill left there of the same file a minute ago or more, as
// the clean-up at the start would; what a save still under way may hold, and what belongs to
// another file, stay.
TEST_F(TextFileWrite, ASaveRemovesTheOldLeftoversOfItsFile)
{
    const QString mark = QStringLiteral(".tessivo-saving-");
    const QString old = "." + QStringLiteral("Week3.rtf") + mark + "Ab12Cd34Ef56Gh78";
    const QString recent = "." + QStringLiteral("Week3.rtf") + mark + "Zz99Yy88Xx77Ww66";
    const QString another = "." + QStringLiteral("Week4.rtf") + mark + "Ab12Cd34Ef56Gh78";
    for (const QString& name : {old, recent, another})
        writeBytes(file(name), QByteArray(75000, 'x'));
    lastChangedSecondsAgo(file(old), 120);
    lastChangedSecondsAgo(file(another), 120);

    ASSERT_EQ(FileReplacement::write(file("Week3.rtf"), "{\\rtf1 new}").result, FileReplacement::Result::Written);
    EXPECT_FALSE(QFileInfo::exists(file(old)));
    EXPECT_TRUE(QFileInfo::exists(file(recent)));
    EXPECT_TRUE(QFileInfo::exists(file(another)));
}

// Only names that a write makes for a file the caller names are taken, and only those left for a
// minute by a write of ours that no process holds. The teacher's own files (".saving-" and a word
// among them), folders, links, another user's files and the temporary file of a write still under
// way stay.
TEST_F(TextFileWrite, TheCleanUpRemovesOnlyLeftoversOfTheNamedFiles)
{
    const QString letters = QStringLiteral("Ab12Cd34Ef56Gh78");
    const QString mark = QStringLiteral(".tessivo-saving-");
    // The leftover of a long name carries its first 222 bytes: those of two long names that begin
    // alike cannot be told apart, and either name takes them, since they are ours all the same.
    const QString longName = QString(222, u'x') + QString(33, u'A');
    const QString alike = QString(222, u'x') + QString(33, u'B');
    const QString unlike = QString(221, u'x') + QString(34, u'C');
    const QStringList removed = {".list.dat" + mark + letters, ".list.dat" + mark + "0000000000000000",
                                 ".a.b" + mark + "zzzzzzzzzzzzzzzz", "..hidden" + mark + letters,
                                 "." + longName.left(222) + mark + letters,
                                 // The lock file's (FolderLock), whatever the files named.
                                 "..tessivo-lock" + mark + letters};
    const QStringList kept = {"list.dat", "list.dat.saving-backup", "list.dat.saving-Monday", "list.dat.saving-Ab12Cd",
                              "list.dat" + mark + letters, ".list.dat" + mark + letters.left(15),
                              ".list.dat" + mark + letters + "x", ".list.dat" + mark + "Ab_2Cd34Ef56Gh78",
                              ".list.dat" + mark + "Ab12Cd34Ef56Gh7\u00e9", ".List.dat" + mark + letters,
                              ".other.dat" + mark + letters, "." + mark + letters, ".list.dat" + mark,
                              ".list.dat" + mark + letters + ".txt", ".list.dat.tessivo-lock", ".tessivo-lock",
                              "." + unlike.left(222) + mark + letters, longName, alike, unlike};
    for (const QString& name : removed + kept) {
        writeBytes(file(name), "bytes\r\n");
        lastChangedSecondsAgo(file(name), 3600);
    }
    const QStringList alsoKept = {".list.dat" + mark + "Fresh00000000000", ".list.dat" + mark + "Theirs0000000000",
                                  ".list.dat" + mark + "Held000000000000", ".list.dat" + mark + "Folder0000000000",
                                  ".list.dat" + mark + "Link000000000000"};
    // A write of another copy that has not taken its lock yet.
    writeBytes(file(alsoKept[0]), "half\r\n");
    lastChangedSecondsAgo(file(alsoKept[0]), 30);
    // Another user's, on a shared folder.
    writeBytes(file(alsoKept[1]), "theirs\r\n");
    ASSERT_EQ(chown(QFile::encodeName(file(alsoKept[1])).constData(), 12345, 12345), 0);
    lastChangedSecondsAgo(file(alsoKept[1]), 3600);
    // Another copy of the program is writing this one, slowly.
    writeBytes(file(alsoKept[2]), "half\r\n");
    lastChangedSecondsAgo(file(alsoKept[2]), 3600);
    QFile held(file(alsoKept[2]));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(flock(held.handle(), LOCK_EX), 0);
    ASSERT_TRUE(QDir(folder()).mkpath(alsoKept[3] + "/inside"));
    lastChangedSecondsAgo(file(alsoKept[3]), 3600);
    writeBytes(file("elsewhere.dat"), "mine\r\n");
    ASSERT_TRUE(QFile::link(file("elsewhere.dat"), file(alsoKept[4])));
    lastChangedSecondsAgo(file(alsoKept[4]), 3600);

    const QStringList accepted = {"list.dat", "a.b", ".hidden", longName};
    FileReplacement::removeUnfinished(folder(), [&](const QString& name) { return accepted.contains(name); });

    for (const QString& name : removed)
        EXPECT_FALSE(QFileInfo::exists(file(name))) << name.toStdString();
    for (const QString& name : kept + alsoKept + QStringList{"elsewhere.dat"})
        EXPECT_TRUE(QFileInfo::exists(file(name)) || QFileInfo(file(name)).isSymLink()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(file(alsoKept[3] + "/inside")).isDir());
    EXPECT_TRUE(QFileInfo(file(alsoKept[4])).isSymLink());
    EXPECT_EQ(bytesOf(file("elsewhere.dat")), QByteArray("mine\r\n"));
}

// Another copy's clean-up may take a new temporary file between its making and its lock (it looks
// like any leftover for that moment): the write makes another and goes on.
TEST_F(TextFileWrite, AWriteWhoseTemporaryFileIsTakenBeforeItsLockMakesAnother)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    int taken = 0;
    const auto takeTheFirst = [&](const SystemCall& call) {
        if (call.number != SYS_flock)
            return;
        const QString temporary = call.descriptorFile(0);
        if (QFileInfo(temporary).fileName().startsWith(".keep.dat.") && taken++ == 0) {
            EXPECT_TRUE(QFile::remove(temporary));
        }
    };
    const int result = traceSystemCalls([&] { return TextFile::writeLines(path, {"new"}) ? 0 : 1; }, takeTheFirst);
    EXPECT_EQ(result, 0) << "the write failed";
    EXPECT_EQ(taken, 2) << "the write went on without its lock";
    EXPECT_EQ(bytesOf(path), QByteArray("new\r\n"));
    EXPECT_EQ(QDir(folder()).entryList({"*keep.dat*"}, QDir::Files | QDir::Hidden), QStringList{"keep.dat"});
}

// After a power cut a rename not yet on the disk would bring the old file back, or leave the new
// one empty: the write syncs the file before the rename and the folder after it, whether it
// replaces a file or puts a new one beside the others (a printout). A folder that cannot be
// opened to be synced (no read permission) is no failure.
TEST_F(TextFileWrite, TheFolderIsSyncedAfterTheRename)
{
    writeBytes(file("keep.dat"), "old\r\n");
    const struct { const char* label; QString written; std::function<bool(const QString& folder)> write; } writers[] = {
        {"a file replaced", "keep.dat",
         [](const QString& folder) { return TextFile::writeLines(folder + "/keep.dat", {"new"}); }},
        {"a new file", "sheet 1.pdf",
         [](const QString& folder) {
             const auto name = [](int n) { return QStringLiteral("sheet %1.pdf").arg(n); };
             return !FileReplacement::writeNew(folder, name, "new\r\n").isEmpty();
         }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.label);
        QStringList calls;
        const auto note = [&](const SystemCall& call) {
            if (call.number == SYS_rename || call.number == SYS_renameat || call.number == SYS_renameat2)
                calls += QStringLiteral("rename");
            else if (call.number == SYS_fsync || call.number == SYS_fdatasync)
                calls += QFileInfo(call.descriptorFile(0)).fileName();
        };
        const int result = traceSystemCalls([&] { return w.write(folder()) ? 0 : 1; }, note);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(bytesOf(file(w.written)), QByteArray("new\r\n"));
        ASSERT_EQ(calls.size(), 3) << calls.join(' ').toStdString();
        EXPECT_TRUE(calls[0].startsWith("." + w.written + ".tessivo-saving-")) << calls[0].toStdString();
        EXPECT_EQ(calls[1], "rename");
        EXPECT_EQ(calls[2], QFileInfo(folder()).fileName());

        const QString unlisted = file(QStringLiteral("unlisted ") + w.label);
        ASSERT_TRUE(QDir().mkdir(unlisted));
        ASSERT_TRUE(QFile::setPermissions(unlisted, QFile::WriteOwner | QFile::ExeOwner));
        {
            const PermissionsBindRoot bound;
            EXPECT_TRUE(w.write(unlisted));
        }
        QFile::setPermissions(unlisted, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(bytesOf(unlisted + "/" + w.written), QByteArray("new\r\n"));
    }
}

// Under a file-size limit (ulimit -f) a write past it would end the process with SIGXFSZ, as it
// starts: the program lets the write fail instead, and goes on.
TEST_F(TextFileWrite, AWritePastAFileSizeLimitFailsAndTheProgramGoesOn)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    ChildProcess program([&] {
        signal(SIGXFSZ, SIG_DFL);
        FileReplacement::letWritesFailPastFileSizeLimit();
        const rlimit limit{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        return TextFile::writeLines(path, QStringList(100, QStringLiteral("a word that takes room"))) ? 1 : 0;
    });
    EXPECT_EQ(program.result(), 0) << "1: written past the limit; negative: ended by that signal";
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
}

// A system call that a signal interrupts before it does anything (EINTR, as a network file system
// gives where a local one would wait) is made again: a change whose first call of each kind is
// interrupted so is made whole.
TEST_F(TextFileWrite, ACallThatASignalInterruptsIsMadeAgain)
{
    const QString path = file("thelists.dat");
    writeBytes(path, "Pets\r\n");
    ChildProcess child([&] {
        if (!systemCallsFailOnceWith({{SYS_openat}, {SYS_read}, {SYS_write}, {SYS_fsync}, {SYS_flock}}, EINTR))
            return 125;
        return TextFile::appendLines(path, {"dog"}) ? 0 : 1;
    });
    EXPECT_EQ(child.result(), 0);
    EXPECT_EQ(bytesOf(path), "Pets\r\ndog\r\n");
}

// Another copy of the program in the middle of a change of a file of the folder: a change here
// waits for it, and when it does not finish within the wait, fails and writes nothing.
TEST_F(TextFileWrite, AChangeWaitsForTheLockOfAnotherCopyAndWritesNothingWithoutIt)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    {
        const LockHeldElsewhere otherCopy(file("kezdata.dat"));
        bool changed = false;
        EXPECT_EQ(TextFile::changeLines(path, TextFile::Missing::Fails, [&](QStringList&) {
                      changed = true;
                      return TextFile::Edit::Rewritten;
                  }).outcome,
                  TextFile::Outcome::Busy);
        EXPECT_FALSE(changed) << "the change ran without the lock";
        EXPECT_EQ(TextFile::replaceLines(path, {"new"}).outcome, TextFile::Outcome::Busy);
        EXPECT_FALSE(TextFile::appendLines(path, {"new"}));
        EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
        // Another folder has a lock of its own.
        ASSERT_TRUE(QDir(folder()).mkdir("elsewhere"));
        EXPECT_TRUE(TextFile::writeLines(file("elsewhere/keep.dat"), {"new"}));
    }
    EXPECT_TRUE(TextFile::writeLines(path, {"new"}));
    EXPECT_EQ(bytesOf(path), QByteArray("new\r\n"));
}

// Windows-1252 has no "ł", no Greek and no emoji: a file that stored "?" instead would lose the
// teacher's text and claim success.
TEST_F(TextFileWrite, TextOutsideTheCodePageIsRefusedAndNothingIsWritten)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    for (const char* line : {"łódź", "Ελληνικά", "a 😀 b"}) {
        EXPECT_FALSE(TextFile::writeLines(path, {"fine", QString::fromUtf8(line)})) << line;
        EXPECT_FALSE(TextFile::appendLines(path, {QString::fromUtf8(line)})) << line;
        EXPECT_EQ(bytesOf(path), QByteArray("old\r\n")) << line;
    }
    EXPECT_FALSE(TextFile::writeLines(file("new.dat"), {QString::fromUtf8("łódź")}));
    EXPECT_FALSE(QFileInfo::exists(file("new.dat")));
}

// Only a regular file is replaced: a folder, a named pipe or a device at a data file's name stays
// what it is. A pipe with a reader, as a device, opens for writing at once.
TEST_F(TextFileWrite, OnlyARegularFileIsReplaced)
{
    const QString path = file("adir");
    const QByteArray name = QFile::encodeName(path);
    std::optional<Descriptor> reader;
    const struct { const char* label; std::function<void()> make; mode_t type; } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir(folder()).mkdir("adir")); }, S_IFDIR},
        {"a named pipe with a reader",
         [&] {
             ASSERT_EQ(mkfifo(name.constData(), 0666), 0);
             reader.emplace(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
             ASSERT_TRUE(reader->isOpen());
         },
         S_IFIFO},
        // The null device's numbers: whatever is written there is lost.
        {"a character device", [&] { ASSERT_EQ(mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)), 0); },
         S_IFCHR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.make();
        EXPECT_EQ(TextFile::replaceLines(path, {"x"}).outcome, TextFile::Outcome::Unwritten);
        struct stat found{};
        ASSERT_EQ(lstat(name.constData(), &found), 0);
        EXPECT_EQ(found.st_mode & S_IFMT, c.type);
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).filter("adir"),
                  QStringList{"adir"});
        reader.reset();
        if (::unlink(name.constData()) != 0)
            ::rmdir(name.constData());
    }
}

TEST_F(TextFileWrite, AppendEndsAnUnfinishedLastLineFirst)
{
    writeBytes(file("a.dat"), "x\r\ny");
    ASSERT_TRUE(TextFile::appendLines(file("a.dat"), {"z"}));
    EXPECT_EQ(bytesOf(file("a.dat")), QByteArray("x\r\ny\r\nz\r\n"));
    ASSERT_TRUE(TextFile::appendLines(file("new.dat"), {"first"}));
    EXPECT_EQ(bytesOf(file("new.dat")), QByteArray("first\r\n"));
}

// A change gets the lines the file holds when it runs, under the lock; what it makes of them is
// written, all lines anew or, when it only added some, after the file's own bytes.
// A file whose name cannot be looked at is no missing file, even where a missing one reads as
// empty: a look that fails once (a network folder that stops answering a moment) or a folder that
// cannot be searched. Taken for missing, the list file would read as holding no list, and a list
// added would be written in place of all the others.
TEST_F(TextFileWrite, AFileThatCannotBeLookedAtIsNoMissingFile)
{
    makeSharedFolder(file("teachers"));
    const QString folder = file("teachers/lists");
    const QString path = folder + "/thelists.dat";
    ASSERT_TRUE(QDir().mkdir(folder));
    giveTo(TeacherA, folder, 0700);
    writeBytes(path, "Pets\r\n");
    giveTo(TeacherA, path, 0600);
    const auto added = [&] {
        return TextFile::changeLines(path, TextFile::Missing::ReadsEmpty, [](QStringList& lines) {
                   lines += "Toys";
                   return TextFile::Edit::Added;
               }).outcome;
    };
    const struct
    {
        const char* label;
        mode_t folderMode;
        // The look at the file's name, without following a link, fails once so.
        bool lookFails;
        std::optional<QStringList> read;
        TextFile::Outcome outcome;
        QByteArray after;
    } cases[] = {
        {"a look that fails once", 0700, true, QStringList{"Pets"}, TextFile::Outcome::Written, "Pets\r\nToys\r\n"},
        {"a folder that cannot be searched", 0600, false, std::nullopt, TextFile::Outcome::Unreadable, "Pets\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeBytes(path, "Pets\r\n");
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        const auto failing = [&] {
            return !c.lookFails
                || systemCallsFailOnceWith({{SYS_newfstatat, 3, AT_SYMLINK_NOFOLLOW}}, EIO);
        };
        EXPECT_EQ(asAccount(TeacherA,
                            [&] {
                                if (!failing())
                                    return 125;
                                return TextFile::readLines(path, TextFile::Missing::ReadsEmpty) == c.read ? 0 : 1;
                            }),
                  0);
        EXPECT_EQ(asAccount(TeacherA, [&] { return failing() ? int(added()) : 125; }), int(c.outcome));
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0700), 0);
        EXPECT_EQ(bytesOf(path), c.after);
    }
}

TEST_F(TextFileWrite, AChangeIsMadeOnTheLinesAsTheFileHoldsThemNow)
{
    const struct {
        const char* label;
        QByteArray before; // empty: no file
        TextFile::Missing missing;
        TextFile::Edit edit;
        TextFile::Outcome outcome;
        QByteArray after; // empty: none
    } cases[] = {
        {"rewritten", "a\n\nc", TextFile::Missing::Fails, TextFile::Edit::Rewritten, TextFile::Outcome::Written,
         "a\r\n\r\nC\r\nadded\r\n"},
        {"added", "a\n\nc", TextFile::Missing::Fails, TextFile::Edit::Added, TextFile::Outcome::Written,
         "a\n\nc\r\nadded\r\n"},
        {"nothing to do", "a\n\nc", TextFile::Missing::Fails, TextFile::Edit::None, TextFile::Outcome::Unchanged,
         "a\n\nc"},
        {"a missing file that must be there", "", TextFile::Missing::Fails, TextFile::Edit::Rewritten,
         TextFile::Outcome::Unreadable, ""},
        {"a missing file read as empty", "", TextFile::Missing::ReadsEmpty, TextFile::Edit::Rewritten,
         TextFile::Outcome::Written, "added\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = file("s.dat");
        QFile::remove(path);
        if (!c.before.isEmpty())
            writeBytes(path, c.before);
        const TextFile::Outcome outcome = TextFile::changeLines(path, c.missing, [&](QStringList& lines) {
            if (!lines.isEmpty()) {
                EXPECT_EQ(lines, QStringList({"a", "", "c"}));
            }
            if (c.edit == TextFile::Edit::Rewritten && !lines.isEmpty())
                lines[2] = "C";
            lines += "added";
            return c.edit;
        }).outcome;
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(bytesOf(path), c.after);
    }
}
