/*
 * Tests FilePlace, the walk that resolves a path link by link, together with TextFile,
 * RichTextBox, FileReplacement and FolderLock, which act on its result. The fixture builds a
 * folder shared by two teachers and a folder private to teacher A. The tests then plant links as
 * various accounts and run the commands as teacher A, through asAccount, whose work returns 0 on
 * success. The checks cover which links are followed, which errors a failed walk gives, and that a
 * refused link leaves A's file untouched with nothing made where it points. They also check that a
 * place walked once is not retargeted by later renames or swapped links.
 */
#include "platform/FilePlace.h"

#include "platform/FileReplacement.h"
#include "platform/FolderLock.h"
#include "platform/RichTextBox.h"
#include "platform/TextFile.h"
#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace {

// Unreadable or missing files give an empty array, so a content check fails instead of aborting
// the test.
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

// lchown changes the owner of a link itself rather than its target, so the helper can own links as
// well as files.
void own(const QString& path, const Account& account, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(lchown(name.constData(), account.uid, account.gid), 0) << name.constData();
    ASSERT_EQ(chmod(name.constData(), mode), 0) << name.constData();
}

// Root's own account, as the folders of the tests belong to it.
constexpr Account Root{0, 0, 022};

} // namespace

// A folder that both teachers may write, as root makes one for them, and teacher A's private
// folder with a private file in it.
class FilePlaceTest : public ProgramFolderTest
{
protected:
    // A's secret is mode 0600 inside a 0700 folder of A's, so only A and root reach it. The
    // private-folder check then sees anything another account's link made there.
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
        // An empty name gives the shared folder itself.
        return name.isEmpty() ? file("teachers") : file("teachers/" + name);
    }
    QString privateFolder() const { return file("a-private"); }
    QString secret() const { return file("a-private/secret.dat"); }
    QStringList privateFiles() const
    {
        // Hidden and system entries are listed too, so no file made through a link can escape the
        // check.
        return QDir(privateFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// A link leads on only where no account that means harm could have put it: it is the walker's
// own, root's, or that of the folder's owner (who may change the folder anyway). Teacher A walks.
TEST_F(FilePlaceTest, ALinkIsFollowedOnlyWhereItsMakerIsTrusted)
{
    // b-own belongs to B, so B's links inside it count as the folder owner's and are followed. sub
    // belongs to root.
    ASSERT_TRUE(QDir().mkdir(shared("b-own")));
    own(shared("b-own"), TeacherB, 0777);
    ASSERT_TRUE(QDir().mkdir(shared("sub")));
    own(shared("sub"), Root, 0777);
    put(shared("sub/lists.dat"), "x\r\n");

    struct Case
    {
        const char* label;
        std::function<void()> plant;
        QString walked;
        // Where the walk ends, or the link it refuses.
        QString place;
        QString refused;
    };
    // Each case plants its links cumulatively in the shared folder. A refusal names the untrusted
    // link met on the way, which may be a later hop or a folder rather than the path walked.
    const Case cases[] = {
        {"A's own link", [&] { makeLinkAs(TeacherA, secret(), shared("a.dat")); }, shared("a.dat"), secret(), {}},
        {"root's link", [&] { makeLinkAs(Root, secret(), shared("root.dat")); }, shared("root.dat"), secret(), {}},
        {"B's link in a folder of root's", [&] { makeLinkAs(TeacherB, secret(), shared("b.dat")); },
         shared("b.dat"), {}, shared("b.dat")},
        {"B's link in B's own folder", [&] { makeLinkAs(TeacherB, secret(), shared("b-own/b.dat")); },
         shared("b-own/b.dat"), secret(), {}},
        {"A's link to B's link", [&] {
             makeLinkAs(TeacherB, secret(), shared("b2.dat"));
             // The relative target resolves beside a2.dat, so the second hop is B's link b2.dat,
             // and that is what gets refused.
             makeLinkAs(TeacherA, "b2.dat", shared("a2.dat"));
         },
         shared("a2.dat"), {}, shared("b2.dat")},
        {"B's link to a folder on the way", [&] { makeLinkAs(TeacherB, privateFolder(), shared("folder")); },
         shared("folder/secret.dat"), {}, shared("folder")},
        {"A's link to a folder, relative, up and down", [&] { makeLinkAs(TeacherA, "../teachers/sub", shared("up")); },
         shared("up/lists.dat"), shared("sub/lists.dat"), {}},
        {"a chain of A's links to a file not made yet", [&] {
             // A chain of trusted links may end at a file that does not exist yet, and that end is
             // still a found place.
             makeLinkAs(TeacherA, "l2", shared("l1"));
             makeLinkAs(TeacherA, "missing.dat", shared("l2"));
         },
         shared("l1"), shared("missing.dat"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.plant();
        // 1 means the wrong link was refused (or none), 2 means a refused walk still reported a
        // place, and 3 means the walk ended somewhere else.
        const int result = asAccount(TeacherA, [&] {
            const FilePlace place(c.walked);
            if (place.foreignLink() != c.refused)
                return 1;
            if (!c.refused.isEmpty())
                return place.isFound() ? 2 : 0;
            return place.isFound() && place.path() == c.place ? 0 : 3;
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(FilePlaceTest, ALoopOfLinksOrANameWithoutAFileFindsNoPlace)
{
    // The relative target names the link itself, so following it never ends.
    ASSERT_TRUE(QFile::link("loop", shared("loop")));
    const struct { const char* label; QString path; int error; } cases[] = {
        {"a loop", shared("loop"), ELOOP},
        {"a folder's own name", shared(".."), EISDIR},
        {"a missing folder on the way", shared("gone/lists.dat"), ENOENT},
        {"a file on the way", secret() + "/lists.dat", ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const FilePlace place(c.path);
        EXPECT_FALSE(place.isFound());
        EXPECT_EQ(place.error(), c.error);
        // A place that was not found must not read anything.
        EXPECT_EQ(place.read(100), std::nullopt);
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
             // Both the simple append and the general change must refuse, and the change must say
             // why through ForeignLink.
             return TextFile::appendLines(data, {"Pets"}) == false
                 && TextFile::changeLines(data, TextFile::Missing::ReadsEmpty, [](QStringList& lines) {
                        lines += "Pets";
                        return TextFile::Edit::Rewritten;
                    }) == TextFile::Outcome::ForeignLink;
         }},
        {"a list added to a file not made yet", missing,
         [&] {
             return TextFile::changeLines(data, TextFile::Missing::ReadsEmpty, [](QStringList& lines) {
                        lines += "Pets";
                        return TextFile::Edit::Rewritten;
                    }) == TextFile::Outcome::ForeignLink;
         }},
        {"the lines replaced", secret(),
         [&] { return TextFile::replaceLines(data, {"Pets"}) == TextFile::Outcome::ForeignLink; }},
        {"the lines read", secret(),
         [&] { return !TextFile::readLines(data) && !TextFile::readLines(data, TextFile::Missing::ReadsEmpty); }},
        {"a worksheet saved", secret(),
         [&] { return box.saveFile(data) == FileReplacement::Result::ForeignLink; }},
        {"a worksheet opened", secret(), [&] { return !box.loadFile(data) && box.Text() == "worksheet"; }},
        {"a printout saved", privateFolder(),
         [&] {
             // The printout is the one case whose link leads to a folder. A refused writeNew gives
             // an empty path, with no numbered file made in A's folder.
             return FileReplacement::writeNew(printouts, [](int n) { return QString("p%1.pdf").arg(n); }, "%PDF")
                 .isEmpty();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clearing both names lets each case plant its own link, since makeLinkAs would otherwise
        // meet the link of the case before.
        QFile::remove(data);
        QFile::remove(printouts);
        // Only the printout case links the printouts name, and to the folder. Every other case
        // links the data file name.
        makeLinkAs(TeacherB, c.target, c.target == privateFolder() ? printouts : data);
        EXPECT_EQ(asAccount(TeacherA, [&] { return c.refused() ? 0 : 1; }), 0);
        EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
        EXPECT_EQ(privateFiles(), QStringList{"secret.dat"}) << "nothing was made where the link points";
    }
}

TEST_F(FilePlaceTest, ARefusedLinkIsNamedInTheMessage)
{
    makeLinkAs(TeacherB, privateFolder(), shared("folder"));
    const QString expected = QDir::toNativeSeparators(shared("folder"))
        + " is a link that belongs to another account, so Tessivo did not follow it: nothing was read or written "
          "through it, and the file it leads to was left as it was. Please remove the link, or ask the person who "
          "made it to remove it, and try again.";
    // The message names the link that was refused, shared/folder, with native separators, not the
    // deeper path that was asked for.
    EXPECT_EQ(FilePlace::refusalMessage(shared("folder/secret.dat")), expected);
    EXPECT_EQ(TextFile::refusalMessage(TextFile::Outcome::ForeignLink, shared("folder/secret.dat")), expected);
    // A path with no link on its way has no refusal message.
    EXPECT_EQ(FilePlace::refusalMessage(shared("thelists.dat")), std::nullopt);
}

// Every link of a chain stays a link, and the file at its end is the one written.
TEST_F(FilePlaceTest, AChainOfLinksIsWrittenAtItsEnd)
{
    // Both links are relative: l1 leads to l2, and l2 to end.dat.
    ASSERT_TRUE(QFile::link("l2", shared("l1")));
    ASSERT_TRUE(QFile::link("end.dat", shared("l2")));
    // The first write makes end.dat, and the second replaces it. Neither may replace a link with a
    // plain file.
    for (const char* written : {"new\r\n", "newer\r\n"}) {
        // The line is given without its CRLF, and the file must end up holding it with one.
        ASSERT_TRUE(TextFile::writeLines(shared("l1"), {QString(written).trimmed()}));
        EXPECT_EQ(QFileInfo(shared("l1")).symLinkTarget(), shared("l2"));
        EXPECT_TRUE(QFileInfo(shared("l2")).isSymLink());
        EXPECT_EQ(bytesOf(shared("end.dat")), written);
    }
}

// A link put in the file's place after the walk is not followed: the file is opened without.
TEST_F(FilePlaceTest, ALinkPutInPlaceAfterTheWalkIsNotFollowed)
{
    const QString data = shared("thelists.dat");
    put(data, "shared\r\n");
    // The walk happens while data is still a plain file.
    const FilePlace place(data);
    ASSERT_TRUE(QFile::remove(data));
    ASSERT_TRUE(QFile::link(secret(), data));
    EXPECT_EQ(place.read(100), std::nullopt);
    // The link swapped in afterwards must be refused at open, and it must still be there
    // afterwards.
    EXPECT_EQ(FileReplacement::write(place, "B's\r\n"), FileReplacement::Result::Unwritten);
    EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
    EXPECT_TRUE(QFileInfo(data).isSymLink());
}

// The folder that a change locks is the one it walked and writes, whatever is renamed meanwhile:
// after the lock, or between the walk and the lock.
TEST_F(FilePlaceTest, AChangeWritesTheFolderItLocked)
{
    const QString data = shared("thelists.dat");
    // After the rename the files live under moved, and a new empty teachers folder takes the old
    // name.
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
                    })
                 == TextFile::Outcome::Written;
         }},
        {"renamed between the walk and the lock",
         [&] {
             // The walk comes before the swap, and the lock after it, so the lock must follow the
             // walked folder rather than the name.
             const FilePlace place(data);
             swapFolder();
             const FolderLock lock(place);
             return lock.state() == FolderLock::State::Held
                 && FileReplacement::write(place, "old\r\nnew\r\n") == FileReplacement::Result::Written;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(data, "old\r\n");
        EXPECT_TRUE(c.change());
        // In both orders the write, its lock file, and nothing else belong to the renamed folder,
        // and the new folder stays empty.
        EXPECT_EQ(bytesOf(file("moved/thelists.dat")), "old\r\nnew\r\n");
        EXPECT_TRUE(QFileInfo::exists(file("moved/.tessivo-lock")));
        EXPECT_TRUE(QDir(shared()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // Removing moved lets the next case rename the shared folder again.
        ASSERT_TRUE(QDir(file("moved")).removeRecursively());
    }
}
