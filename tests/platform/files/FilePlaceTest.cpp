#include "platform/files/FilePlace.h"

#include "platform/files/AccessList.h"
#include "platform/files/FileReplacement.h"
#include "platform/files/FolderLock.h"
#include "platform/files/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void own(const QString& path, const Account& account, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(lchown(name.constData(), account.uid, account.gid), 0) << name.constData();
    ASSERT_EQ(chmod(name.constData(), mode), 0) << name.constData();
}

// Root's own account, as the folders of the tests belong to it.
constexpr Account Root{0, 0, 022};
// A group of teachers who share folders.
constexpr gid_t Teachers = 61100;

QByteArray accessList(const AccessList::Entries& entries)
{
    return AccessList::write(entries);
}

} // namespace

// A folder that both teachers may write, as root makes one for them, and teacher A's private
// folder with a private file in it.
class FilePlaceTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        makeSharedFolder(shared());
        ASSERT_TRUE(QDir().mkdir(privateFolder()));
        put(secret(), "A's own\r\n");
        own(secret(), TeacherA, 0600);
        own(privateFolder(), TeacherA, 0700);
    }

    QString shared(const QString& name = QString()) const
    {
        return name.isEmpty() ? file("teachers") : file("teachers/" + name);
    }
    QString privateFolder() const { return file("a-private"); }
    QString secret() const { return file("a-private/secret.dat"); }
    // Where a walk to the link comes to: 1 at the private file, 0 at the link refused, 2 elsewhere.
    int walkedTo(const QString& link) const
    {
        const FilePlace place(link);
        if (place.refusedLink().isEmpty() && place.path() == secret())
            return 1;
        return place.refusedLink() == link && !place.isFound() ? 0 : 2;
    }
    QStringList privateFiles() const
    {
        return QDir(privateFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// The folder, as root makes it: of that owner and group, with the mode and an access-control
// list where one is given.
void makeFolder(const QString& path, const Account& owner, gid_t group, mode_t mode, const QByteArray& list = {})
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(mkdir(name.constData(), 0700), 0) << name.constData();
    ASSERT_EQ(chown(name.constData(), owner.uid, group), 0);
    ASSERT_EQ(chmod(name.constData(), mode), 0);
    if (!list.isEmpty()) {
        ASSERT_EQ(setxattr(name.constData(), "system.posix_acl_access", list.constData(), size_t(list.size()), 0), 0);
    }
}

// A link leads on only where no other account could have made it or put it where it stands:
// it and the folder that holds it are the walker's own or root's, and no one else may write in
// that folder, sticky or not (the sticky bit stops a rename out of the folder, not one into it).
// Teacher A walks to her private file through a link in a folder of each kind, in a folder of
// root's.
TEST_F(FilePlaceTest, ALinkIsFollowedOnlyWhereNoOtherAccountCouldHavePutIt)
{
    const struct
    {
        const char* label;
        mode_t mode;
        gid_t group;
        QByteArray accessList;
        bool othersMayWrite;
    } folders[] = {
        {"0755", 0755, TeacherA.gid, {}, false},
        {"2775 of a shared group", 02775, Teachers, {}, true},
        {"0777", 0777, TeacherA.gid, {}, true},
        {"1777", 01777, TeacherA.gid, {}, true},
        {"1755", 01755, TeacherA.gid, {}, false},
        {"an entry that gives B write", 0755, TeacherA.gid,
         accessList({{AccessList::UserObj, 7}, {AccessList::User, 7, TeacherB.uid}, {AccessList::GroupObj, 5},
                     {AccessList::Mask, 7}, {AccessList::Other, 5}}),
         true},
        {"an entry that gives a shared group write", 0755, TeacherA.gid,
         accessList({{AccessList::UserObj, 7}, {AccessList::GroupObj, 5}, {AccessList::Group, 7, Teachers},
                     {AccessList::Mask, 7}, {AccessList::Other, 5}}),
         true},
        {"the owning group's entry giving a shared group write", 0755, Teachers,
         accessList({{AccessList::UserObj, 7}, {AccessList::User, 7, Root.uid}, {AccessList::GroupObj, 7},
                     {AccessList::Mask, 7}, {AccessList::Other, 5}}),
         true},
        {"an entry for B whose write the mask takes away", 0755, TeacherA.gid,
         accessList({{AccessList::UserObj, 7}, {AccessList::User, 7, TeacherB.uid}, {AccessList::GroupObj, 5},
                     {AccessList::Mask, 5}, {AccessList::Other, 5}}),
         false},
    };
    const struct
    {
        const char* name;
        Account account;
        bool ours;
    } owners[] = {{"A", TeacherA, true}, {"root", Root, true}, {"B", TeacherB, false}};

    makeFolder(file("holders"), Root, Root.gid, 0755);
    int made = 0;
    for (const auto& folder : folders) {
        for (const auto& folderOwner : owners) {
            for (const auto& linkOwner : owners) {
                SCOPED_TRACE(std::string(linkOwner.name) + "'s link in " + folderOwner.name + "'s folder, "
                             + folder.label);
                const QString holder = file("holders/" + QString::number(++made));
                makeFolder(holder, folderOwner.account, folder.group, folder.mode, folder.accessList);
                const QString link = holder + "/thelists.dat";
                makeLinkAs(linkOwner.account, secret(), link);

                const bool followed = linkOwner.ours && folderOwner.ours && !folder.othersMayWrite;
                EXPECT_EQ(asAccount(TeacherA, [&] { return walkedTo(link); }), followed ? 1 : 0);
            }
        }
    }
}

// Above the folder that holds the link, every folder on the way is the walker's own or root's,
// and no one else may write in it or it is sticky: there no other account may rename a folder of
// hers, and a folder cannot be moved in from elsewhere without leave to write there. Teacher A's
// link in her own folder, below folders of each kind.
TEST_F(FilePlaceTest, ALinkIsFollowedOnlyWhereNoOtherAccountCouldHaveMovedAFolderOnTheWay)
{
    struct Folder
    {
        Account owner;
        gid_t group;
        mode_t mode;
        QByteArray accessList;
    };
    const Folder rootsOpen{Root, Root.gid, 0777, {}};
    const Folder rootsShut{Root, Root.gid, 0755, {}};
    const struct
    {
        const char* label;
        // The folders above A's, outermost first.
        QList<Folder> above;
        bool followed;
    } cases[] = {
        {"A's 0755", {{TeacherA, TeacherA.gid, 0755, {}}}, true},
        {"root's 0755", {rootsShut}, true},
        {"root's 1777", {{Root, Root.gid, 01777, {}}}, true},
        {"A's 1770 of a shared group", {{TeacherA, Teachers, 01770, {}}}, true},
        {"B's 0755", {{TeacherB, TeacherB.gid, 0755, {}}}, false},
        {"B's 1777", {{TeacherB, TeacherB.gid, 01777, {}}}, false},
        {"root's 0777", {rootsOpen}, false},
        {"A's 2775 of a shared group", {{TeacherA, Teachers, 02775, {}}}, false},
        {"root's 0755 with an entry that gives B write",
         {{Root, Root.gid, 0755,
           accessList({{AccessList::UserObj, 7}, {AccessList::User, 7, TeacherB.uid}, {AccessList::GroupObj, 5},
                       {AccessList::Mask, 7}, {AccessList::Other, 5}})}},
         false},
        {"root's 0755 in root's 0777", {rootsOpen, rootsShut}, false},
        {"root's 0777 in root's 0755", {rootsShut, rootsOpen}, false},
        {"root's 0755 in root's 0755", {rootsShut, rootsShut}, true},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QString folder = file("way" + QString::number(++made));
        for (const Folder& above : c.above) {
            makeFolder(folder, above.owner, above.group, above.mode, above.accessList);
            folder += "/f";
        }
        makeFolder(folder, TeacherA, TeacherA.gid, 0755);
        const QString link = folder + "/thelists.dat";
        makeLinkAs(TeacherA, secret(), link);
        EXPECT_EQ(asAccount(TeacherA, [&] { return walkedTo(link); }), c.followed ? 1 : 0);
    }
}

// A folder that its owner's private group may write is the owner's alone only while the account
// databases show that group to be private: the account's own, bearing its name, no entry of its
// number naming another member, and no other account having it as its own. A lookup that fails or
// finds no entry proves nothing, and neither does an access-control list that cannot be read.
TEST_F(FilePlaceTest, AFolderOfTheAccountsOwnGroupIsItsAloneWhileTheAccountDatabasesShowNoOneElseInThatGroup)
{
    makeFolder(file("a-group"), TeacherA, TeacherA.gid, 0775);
    const QString link = file("a-group/thelists.dat");
    makeLinkAs(TeacherA, secret(), link);

    const QByteArray root = "root:x:0:0:root:/root:/bin/sh\n";
    const QByteArray accounts = root + "teachera:x:61001:61001::/:/bin/sh\nteacherb:x:61002:61002::/:/bin/sh\n";
    const QByteArray groups = "root:x:0:\nteachera:x:61001:\nteacherb:x:61002:\n";
    // Longer than any entry the program reads.
    const QByteArray tooLong(70 * 1024, 'x');
    const struct
    {
        const char* label;
        QByteArray passwd;
        QByteArray group;
        bool followed;
        mode_t passwdMode = 0644;
        mode_t groupMode = 0644;
        // What reading the folder's access-control list fails with.
        int listError = 0;
    } cases[] = {
        {"A alone", accounts, groups, true},
        {"A named as its member", accounts, "root:x:0:\nteachera:x:61001:teachera\nteacherb:x:61002:\n", true},
        {"A alone, on a file system without access-control lists", accounts, groups, true, 0644, 0644, ENOTSUP},
        {"B named as a member", accounts, "root:x:0:\nteachera:x:61001:teacherb\nteacherb:x:61002:\n", false},
        {"B's account in it",
         root + "teachera:x:61001:61001::/:/bin/sh\nteacherb:x:61002:61001::/:/bin/sh\n", "root:x:0:\nteachera:x:61001:\n",
         false},
        {"a second entry of its number naming B", accounts, groups + "teachers:x:61001:teacherb\n", false},
        {"a member whose name begins the account's", accounts, "root:x:0:\nteachera:x:61001:teacher\n", false},
        {"a member whose name begins with the account's", accounts, "root:x:0:\nteachera:x:61001:teacheraa\n",
         false},
        {"a group of another name, as a directory's shared group", accounts, "root:x:0:\ndomain-users:x:61001:\n",
         false},
        {"no entry for the group", accounts, "root:x:0:\nteacherb:x:61002:\n", false},
        {"no entry for the account", root + "teacherb:x:61002:61002::/:/bin/sh\n", groups, false},
        {"a group file that cannot be read", accounts, groups, false, 0644, 0600},
        {"a passwd file that cannot be read", accounts, groups, false, 0600, 0644},
        {"an account's entry that cannot be read", accounts + "teacherc:x:61003:61003:" + tooLong + ":/:/bin/sh\n",
         groups, false},
        {"a group's entry that cannot be read", accounts, groups + "big:x:61200:" + tooLong + "\n", false},
        {"an access-control list that cannot be read", accounts, groups, false, 0644, 0644, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(asAccountAmong({TeacherA, {}}, c.passwd, c.passwdMode, c.group, c.groupMode,
                                 [&] {
                                     if (c.listError != 0 && !systemCallsFailWith({{SYS_getxattr}}, c.listError))
                                         return 2;
                                     return walkedTo(link);
                                 }),
                  c.followed ? 1 : 0);
    }
}

// The relative links, the chains and the folders on the way, in a folder of teacher A's own. After
// a link the way begins where its target does: at the root folder, or at the link's folder and up
// the way it came.
TEST_F(FilePlaceTest, ALinkOfOursIsFollowedLinkByLink)
{
    const QString mine = file("a-links");
    ASSERT_TRUE(QDir().mkdir(mine));
    own(mine, TeacherA, 0755);
    ASSERT_TRUE(QDir().mkdir(file("sub")));
    own(file("sub"), Root, 0755);
    put(file("sub/lists.dat"), "x\r\n");
    // A link of hers in a folder of her own, in the shared folder.
    const QString there = shared("a-there/next.dat");
    ASSERT_TRUE(QDir().mkdir(shared("a-there")));
    own(shared("a-there"), TeacherA, 0755);
    makeLinkAs(TeacherA, secret(), there);

    struct Case
    {
        const char* label;
        std::function<void()> plant;
        QString walked;
        // Where the walk ends, or the link it refuses.
        QString place;
        QString refused;
    };
    const Case cases[] = {
        {"A's link to B's link",
         [&] {
             makeLinkAs(TeacherB, secret(), mine + "/b.dat");
             makeLinkAs(TeacherA, "b.dat", mine + "/a.dat");
         },
         mine + "/a.dat", {}, mine + "/b.dat"},
        {"A's link to a folder, relative, up and down", [&] { makeLinkAs(TeacherA, "../sub", mine + "/up"); },
         mine + "/up/lists.dat", file("sub/lists.dat"), {}},
        {"A's link up and down to a link of hers below the shared folder",
         [&] { makeLinkAs(TeacherA, "../teachers/a-there/next.dat", mine + "/there.dat"); }, mine + "/there.dat", {},
         there},
        {"A's link to the same, from the root folder", [&] { makeLinkAs(TeacherA, there, mine + "/abs.dat"); },
         mine + "/abs.dat", {}, there},
        {"a way into the shared folder and back up", [&] { makeLinkAs(TeacherA, secret(), mine + "/back.dat"); },
         shared("../a-links/back.dat"), secret(), {}},
        {"a chain of A's links to a file not made yet",
         [&] {
             makeLinkAs(TeacherA, "l2", mine + "/l1");
             makeLinkAs(TeacherA, "missing.dat", mine + "/l2");
         },
         mine + "/l1", mine + "/missing.dat", {}},
        {"B's link to a folder on the way", [&] { makeLinkAs(TeacherB, privateFolder(), shared("folder")); },
         shared("folder/secret.dat"), {}, shared("folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.plant();
        const int result = asAccount(TeacherA, [&] {
            const FilePlace place(c.walked);
            if (place.refusedLink() != c.refused)
                return 1;
            if (!c.refused.isEmpty())
                return place.isFound() ? 2 : 0;
            return place.isFound() && place.path() == c.place ? 0 : 3;
        });
        EXPECT_EQ(result, 0);
    }
}

// The ways in that a rule trusting the folder's owner, or the link's, left open. In each, what
// teacher A's program reads or changes at a name of the shared folder is not her private file.
TEST_F(FilePlaceTest, NoLinkThatAnotherAccountPutInPlaceIsFollowed)
{
    const GroupMember teacherA{TeacherA, {Teachers}};
    const GroupMember teacherB{TeacherB, {Teachers}};
    const auto asB = [&](const std::function<bool()>& plant) {
        EXPECT_EQ(asAccount(teacherB, [&] { return plant() ? 0 : errno; }), 0);
    };
    const auto path = [](const QString& name) { return QFile::encodeName(name); };
    const QByteArray secretPath = path(secret());
    const struct
    {
        const char* label;
        std::function<void()> plant;
        QString name;
    } cases[] = {
        {"B owns the group folder and puts his link at the list file's name",
         [&] {
             makeGroupFolder(shared("b-group"), Teachers);
             ASSERT_EQ(chown(path(shared("b-group")).constData(), TeacherB.uid, Teachers), 0);
             ASSERT_EQ(chmod(path(shared("b-group")).constData(), 02775), 0);
             put(shared("b-group/thelists.dat"), "shared\r\n");
             asB([&] {
                 const QByteArray list = path(shared("b-group/thelists.dat"));
                 return unlink(list.constData()) == 0 && symlink(secretPath.constData(), list.constData()) == 0;
             });
         },
         shared("b-group/thelists.dat")},
        {"B swaps in a folder of his own, with his link in it",
         [&] {
             ASSERT_TRUE(QDir().mkdir(shared("lists")));
             own(shared("lists"), Root, 0755);
             put(shared("lists/thelists.dat"), "shared\r\n");
             asB([&] {
                 return rename(path(shared("lists")).constData(), path(shared("lists-old")).constData()) == 0
                     && mkdir(path(shared("lists")).constData(), 0755) == 0
                     && symlink(secretPath.constData(), path(shared("lists/thelists.dat")).constData()) == 0;
             });
         },
         shared("lists/thelists.dat")},
        {"B renames A's own folder with her link in it to the name of the list file's folder",
         [&] {
             ASSERT_TRUE(QDir().mkdir(shared("a-lists")));
             own(shared("a-lists"), Root, 0755);
             put(shared("a-lists/thelists.dat"), "shared\r\n");
             ASSERT_TRUE(QDir().mkdir(shared("a-links")));
             own(shared("a-links"), TeacherA, 0755);
             makeLinkAs(TeacherA, secret(), shared("a-links/thelists.dat"));
             asB([&] {
                 return rename(path(shared("a-lists")).constData(), path(shared("a-lists-old")).constData()) == 0
                     && rename(path(shared("a-links")).constData(), path(shared("a-lists")).constData()) == 0;
             });
         },
         shared("a-lists/thelists.dat")},
        {"B moves a link of A's own from a group folder into a sticky folder of root's",
         [&] {
             makeGroupFolder(shared("group-links"), Teachers);
             makeLinkAs(TeacherA, secret(), shared("group-links/mine"));
             ASSERT_TRUE(QDir().mkdir(file("sticky")));
             own(file("sticky"), Root, 01777);
             asB([&] {
                 return rename(path(shared("group-links/mine")).constData(),
                               path(file("sticky/worksheet.rtf")).constData())
                     == 0;
             });
         },
         file("sticky/worksheet.rtf")},
        {"B renames a link of A's own to the backup's name",
         [&] {
             makeGroupFolder(shared("group"), Teachers);
             makeLinkAs(TeacherA, secret(), shared("group/mine"));
             asB([&] {
                 return rename(path(shared("group/mine")).constData(), path(shared("group/thelists.bak")).constData())
                     == 0;
             });
         },
         shared("group/thelists.bak")},
    };
    // Made here: the children only use it.
    RichTextBox box;
    box.setText("worksheet");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.plant();
        EXPECT_EQ(asAccount(teacherA,
                            [&] {
                                const bool read = TextFile::readLines(c.name).has_value();
                                const bool added = TextFile::appendLines(c.name, {"Pets"});
                                const bool saved = box.saveFile(c.name).result != FileReplacement::Result::RefusedLink;
                                return !read && !added && !saved && FilePlace(c.name).refusedLink() == c.name ? 0 : 1;
                            }),
                  0);
        EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
        EXPECT_EQ(privateFiles(), QStringList{"secret.dat"});
    }
}

TEST_F(FilePlaceTest, ALoopOfLinksOrANameWithoutAFileFindsNoPlace)
{
    ASSERT_TRUE(QFile::link("loop", file("loop")));
    put(file("notes.dat"), "notes\r\n");
    const struct { const char* label; QString path; int error; } cases[] = {
        {"a loop", file("loop"), ELOOP},
        {"a folder's own name", shared(".."), EISDIR},
        {"a missing folder on the way", shared("gone/lists.dat"), ENOENT},
        {"a file on the way", secret() + "/lists.dat", ENOTDIR},
        {"a file's name with a slash after it", file("notes.dat/"), ENOTDIR},
        {"a file's name with \"/.\" after it", file("notes.dat/."), ENOTDIR},
        {"a missing name with a slash after it", file("missing.dat/"), ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const FilePlace place(c.path);
        EXPECT_FALSE(place.isFound());
        EXPECT_EQ(place.error(), c.error);
        EXPECT_EQ(place.read(100), std::nullopt);
        EXPECT_EQ(FileReplacement::write(c.path, "written\r\n").result, FileReplacement::Result::Unwritten);
    }
    EXPECT_EQ(bytesOf(file("notes.dat")), "notes\r\n");
    EXPECT_FALSE(QFileInfo::exists(file("missing.dat")));
}

// A folder's path with a slash after it names the folder, as without.
TEST_F(FilePlaceTest, AFoldersPathWithASlashAfterItNamesTheFolder)
{
    for (const QString& path : {shared() + "/", shared() + "/.", shared() + "//"}) {
        SCOPED_TRACE(path.toStdString());
        const FilePlace place(path);
        ASSERT_TRUE(place.isFound());
        EXPECT_EQ(place.path(), shared());
        EXPECT_FALSE(
            FileReplacement::writeNew(path, [](int n) { return QString("p%1.pdf").arg(n); }, "%PDF").isEmpty());
    }
}

// Teacher B, who shares the folder, links one of its data file names to a file or a folder of
// teacher A's own. Nothing that A's program does with that name reads or writes A's file, nor
// makes a file where the link points; each command says why.
TEST_F(FilePlaceTest, NoDataFileIsReadOrWrittenThroughAnotherAccountsLink)
{
    const QString data = shared("thelists.dat");
    const QString missing = privateFolder() + "/made.dat";
    const QString printouts = shared("printouts");
    // Made here: the children only use it.
    RichTextBox box;
    box.setText("worksheet");
    const struct
    {
        const char* label;
        QString target;
        std::function<bool()> refused;
    } cases[] = {
        {"a list added", secret(),
         [&] {
             return TextFile::appendLines(data, {"Pets"}) == false
                 && TextFile::changeLines(data, TextFile::Missing::ReadsEmpty, [](QStringList& lines) {
                        lines += "Pets";
                        return TextFile::Edit::Rewritten;
                    }).outcome == TextFile::Outcome::RefusedLink;
         }},
        {"a list added to a file not made yet", missing,
         [&] {
             return TextFile::changeLines(data, TextFile::Missing::ReadsEmpty, [](QStringList& lines) {
                        lines += "Pets";
                        return TextFile::Edit::Rewritten;
                    }).outcome == TextFile::Outcome::RefusedLink;
         }},
        {"the lines replaced", secret(),
         [&] { return TextFile::replaceLines(data, {"Pets"}).outcome == TextFile::Outcome::RefusedLink; }},
        {"the lines read", secret(),
         [&] { return !TextFile::readLines(data) && !TextFile::readLines(data, TextFile::Missing::ReadsEmpty); }},
        {"a worksheet saved", secret(),
         [&] { return box.saveFile(data).result == FileReplacement::Result::RefusedLink; }},
        {"a worksheet opened", secret(), [&] { return !box.loadFile(data) && box.Text() == "worksheet"; }},
        {"a printout saved", privateFolder(),
         [&] {
             return FileReplacement::writeNew(printouts, [](int n) { return QString("p%1.pdf").arg(n); }, "%PDF")
                 .isEmpty();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(data);
        QFile::remove(printouts);
        makeLinkAs(TeacherB, c.target, c.target == privateFolder() ? printouts : data);
        EXPECT_EQ(asAccount(TeacherA, [&] { return c.refused() ? 0 : 1; }), 0);
        EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
        EXPECT_EQ(privateFiles(), QStringList{"secret.dat"}) << "nothing was made where the link points";
    }
}

// The message names the refused link and says why: another account's link keeps its words; a link
// of this account's or root's is refused for the folder that another account may change, the one
// that holds it or the outermost one above it, which the message names too.
TEST_F(FilePlaceTest, ARefusedLinkIsNamedInTheMessageWithTheReason)
{
    const auto becauseOf = [](const QString& link, const QString& folder) {
        return QDir::toNativeSeparators(link) + " is a link within the folder " + QDir::toNativeSeparators(folder)
            + ", which another account may change, so Tessivo does not follow links there: nothing was read or "
              "written through it, and the file it leads to was left as it was. Please choose the file itself "
              "instead of the link, or keep the link in one of your own folders that no other account may change, "
              "and try again.";
    };
    makeFolder(file("sticky"), Root, Root.gid, 01777);
    makeFolder(shared("a-own"), TeacherA, TeacherA.gid, 0755);
    makeLinkAs(TeacherB, privateFolder(), shared("b-folder"));
    makeLinkAs(TeacherA, privateFolder(), shared("a-folder"));
    makeLinkAs(TeacherA, privateFolder(), shared("a-own/folder"));
    makeLinkAs(Root, privateFolder(), file("sticky/folder"));
    makeLinkAs(TeacherB, privateFolder(), file("sticky/b-folder"));
    const struct
    {
        const char* label;
        QString link;
        QString expected;
    } cases[] = {
        {"B's link in the shared folder", shared("b-folder"),
         QDir::toNativeSeparators(shared("b-folder"))
             + " is a link that belongs to another account, so Tessivo did not follow it: nothing was read or "
               "written through it, and the file it leads to was left as it was. Please remove the link, or ask the "
               "person who made it to remove it, and try again."},
        {"B's link in a sticky folder", file("sticky/b-folder"), FilePlace::foreignLinkMessage(file("sticky/b-folder"))},
        {"A's link in the shared folder", shared("a-folder"), becauseOf(shared("a-folder"), shared())},
        {"A's link in her own folder in the shared folder", shared("a-own/folder"),
         becauseOf(shared("a-own/folder"), shared())},
        {"root's link in a sticky folder", file("sticky/folder"), becauseOf(file("sticky/folder"), file("sticky"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString behind = c.link + "/secret.dat";
        EXPECT_EQ(asAccount(TeacherA,
                            [&] {
                                return FilePlace::refusalMessage(behind) == c.expected
                                        && TextFile::replaceLines(behind, {"B's"}).refusal == c.expected
                                        && FileReplacement::write(behind, "B's").refusal == c.expected
                                    ? 0
                                    : 1;
                            }),
                  0);
    }
    EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
    EXPECT_EQ(FilePlace::refusalMessage(shared("thelists.dat")), std::nullopt);
    EXPECT_EQ(TextFile::replaceLines(shared("thelists.dat"), {"A's"}).refusal, std::nullopt);
}

// Every link of a chain stays a link, and the file at its end is the one written.
TEST_F(FilePlaceTest, AChainOfLinksIsWrittenAtItsEnd)
{
    ASSERT_TRUE(QFile::link("l2", file("l1")));
    ASSERT_TRUE(QFile::link("end.dat", file("l2")));
    for (const char* written : {"new\r\n", "newer\r\n"}) {
        ASSERT_TRUE(TextFile::writeLines(file("l1"), {QString(written).trimmed()}));
        EXPECT_EQ(QFileInfo(file("l1")).symLinkTarget(), file("l2"));
        EXPECT_TRUE(QFileInfo(file("l2")).isSymLink());
        EXPECT_EQ(bytesOf(file("end.dat")), written);
    }
}

// A link put in the file's place after the walk is not followed: the file is opened without.
TEST_F(FilePlaceTest, ALinkPutInPlaceAfterTheWalkIsNotFollowed)
{
    const QString data = shared("thelists.dat");
    put(data, "shared\r\n");
    const FilePlace place(data);
    ASSERT_TRUE(QFile::remove(data));
    ASSERT_TRUE(QFile::link(secret(), data));
    EXPECT_EQ(place.read(100), std::nullopt);
    EXPECT_EQ(FileReplacement::write(place, "B's\r\n").result, FileReplacement::Result::Unwritten);
    EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
    EXPECT_TRUE(QFileInfo(data).isSymLink());
}

// The folder that a change locks is the one it walked and writes, whatever is renamed meanwhile:
// after the lock, or between the walk and the lock.
TEST_F(FilePlaceTest, AChangeWritesTheFolderItLocked)
{
    const QString data = shared("thelists.dat");
    const auto swapFolder = [&] {
        EXPECT_TRUE(QDir().rename(shared(), file("moved")));
        EXPECT_TRUE(QDir().mkdir(shared()));
    };
    const struct { const char* label; std::function<bool()> change; } cases[] = {
        {"renamed after the lock",
         [&] {
             return TextFile::changeLines(data, TextFile::Missing::Fails, [&](QStringList& lines) {
                        swapFolder();
                        lines += "new";
                        return TextFile::Edit::Rewritten;
                    }).outcome
                 == TextFile::Outcome::Written;
         }},
        {"renamed between the walk and the lock",
         [&] {
             const FilePlace place(data);
             swapFolder();
             const FolderLock lock(place);
             return lock.state() == FolderLock::State::Held
                 && FileReplacement::write(place, "old\r\nnew\r\n").result == FileReplacement::Result::Written;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(data, "old\r\n");
        EXPECT_TRUE(c.change());
        EXPECT_EQ(bytesOf(file("moved/thelists.dat")), "old\r\nnew\r\n");
        EXPECT_TRUE(QFileInfo::exists(file("moved/.tessivo-lock")));
        EXPECT_TRUE(QDir(shared()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        ASSERT_TRUE(QDir(file("moved")).removeRecursively());
    }
}
