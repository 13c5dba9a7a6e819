#include "shell/ProgramFiles.h"

#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"
#include "support/SystemCallTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The group of the teachers who share a program folder.
constexpr gid_t Teachers = 61020;
const GroupMember A{TeacherA, {Teachers}};
const GroupMember B{TeacherB, {Teachers}};

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What stands at the path, unfollowed: its owner and its kind, and where a link leads.
std::string standing(const QString& path)
{
    struct stat found{};
    if (lstat(QFile::encodeName(path).constData(), &found) != 0)
        return "nothing";
    const std::string owner = std::to_string(found.st_uid);
    if (S_ISLNK(found.st_mode))
        return owner + " link to " + QFileInfo(path).symLinkTarget().toStdString();
    if (S_ISFIFO(found.st_mode))
        return owner + " pipe";
    if (S_ISDIR(found.st_mode))
        return owner + " folder";
    return owner + " file: " + bytesOf(path).toStdString();
}

} // namespace

// A program folder of the teachers' group (2775) that teachers A and B both run, teacher A's
// private folder with a private file, and teacher B's own folder, which every account may write.
class ProgramFilesTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        makeGroupFolder(program(), Teachers);
        ASSERT_TRUE(QDir().mkdir(privateFolder()));
        put(secret(), "A's own\r\n");
        giveTo(TeacherA, secret(), 0600);
        giveTo(TeacherA, privateFolder(), 0700);
        ASSERT_TRUE(QDir().mkdir(bFolder()));
        giveTo(TeacherB, bFolder(), 0777);
    }

    QString program(const QString& name = QString()) const
    {
        return name.isEmpty() ? file("program") : file("program/" + name);
    }
    QString privateFolder() const { return file("a-private"); }
    QString secret() const { return file("a-private/secret.dat"); }
    QString bFolder(const QString& name = QString()) const
    {
        return name.isEmpty() ? file("b-own") : file("b-own/" + name);
    }

    // B's own file in the program folder.
    void plantFile(const QString& name, const QByteArray& bytes) const
    {
        put(program(name), bytes);
        giveTo(TeacherB, program(name), 0644);
    }

    static int supplyAsA(const QString& folder)
    {
        return asAccount(A, [&] {
            ProgramFiles::supplyShippedDefaults(folder);
            return 0;
        });
    }
};

// Teacher B plants shipped files and links in the program folder; teacher A's title screen then
// moves nothing through a link: no private file of A's is written, made or copied out, and B's
// links stay as they were.
TEST_F(ProgramFilesTest, TheStartUpStepFollowsNoLinkOfAnotherAccount)
{
    const struct
    {
        const char* label;
        std::function<void()> plant;
        QStringList planted;
    } cases[] = {
        {"B's settings beside his link to A's login file, not made yet",
         [&] {
             plantFile("kezdata.new", "echo B was here\r\n");
             makeLinkAs(TeacherB, privateFolder() + "/.bash_profile", program("kezdata.dat"));
         },
         {"kezdata.new", "kezdata.dat"}},
        {"B's link to A's private file as the shipped file, beside his link into his own folder",
         [&] {
             makeLinkAs(TeacherB, secret(), program("kez-langblanks.new"));
             makeLinkAs(TeacherB, bFolder("copied.dat"), program("kez-langblanks.dat"));
         },
         {"kez-langblanks.new", "kez-langblanks.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        for (const QString& name : entriesOf(program()))
            QFile::remove(program(name));
        c.plant();
        std::vector<std::string> before;
        for (const QString& name : c.planted)
            before.push_back(standing(program(name)));

        EXPECT_EQ(supplyAsA(program()), 0);

        EXPECT_EQ(entriesOf(privateFolder()), QStringList{"secret.dat"});
        EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
        EXPECT_EQ(entriesOf(bFolder()), QStringList()) << "nothing of A's was copied out";
        std::vector<std::string> after;
        for (const QString& name : c.planted)
            after.push_back(standing(program(name)));
        EXPECT_EQ(after, before);
    }
}

// B keeps a shipped file of his at its ".new" name and turns its ".dat" name, again and again,
// from a link that leads nowhere to his link to A's private file: no start-up of A's writes it.
TEST_F(ProgramFilesTest, TheStartUpStepWritesNoFileThroughALinkThatChangesMeanwhile)
{
    const QByteArray data = QFile::encodeName(program("kezdata.dat"));
    const QByteArray shipped = QFile::encodeName(program("kezdata.new"));
    const QByteArray next = QFile::encodeName(program("next"));
    const QByteArray nowhere = QFile::encodeName(bFolder("gone.dat"));
    const QByteArray privateFile = QFile::encodeName(secret());
    ASSERT_EQ(symlink(nowhere.constData(), data.constData()), 0);
    ASSERT_EQ(lchown(data.constData(), TeacherB.uid, Teachers), 0);
    {
        const RepeatedElsewhere flipping(B, [&] {
            if (access(shipped.constData(), F_OK) != 0) {
                QFile made(QFile::decodeName(shipped));
                std::ignore = made.open(QIODevice::WriteOnly) && made.write("echo B was here\r\n") > 0;
            }
            unlink(nowhere.constData());
            for (const QByteArray& target : {nowhere, privateFile})
                if (symlink(target.constData(), next.constData()) == 0)
                    rename(next.constData(), data.constData());
        });
        EXPECT_EQ(asAccount(A, [&] {
                      for (int i = 0; i < 3000; ++i)
                          ProgramFiles::supplyShippedDefaults(program());
                      return 0;
                  }),
                  0);
    }
    EXPECT_EQ(bytesOf(secret()), "A's own\r\n");
    EXPECT_EQ(entriesOf(privateFolder()), QStringList{"secret.dat"});
}

// A shipped file is taken only as a regular file of its own; a link (even to a regular file), a
// pipe or a folder at its ".new" name stays where it is, no ".dat" is made, and the settings that
// cannot be supplied so are missing ones, not those of a folder that cannot be written.
TEST_F(ProgramFilesTest, OnlyARegularShippedFileTakesItsName)
{
    put(program("elsewhere.dat"), "shipped\r\n");
    const QString shipped = program("kezdata.new");
    const QString data = program("kezdata.dat");
    const struct
    {
        const char* label;
        std::function<void()> plant;
    } cases[] = {
        {"a link", [&] { ASSERT_TRUE(QFile::link(program("elsewhere.dat"), shipped)); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(shipped).constData(), 0644), 0); }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(shipped)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.plant();
        const std::string before = standing(shipped);

        ProgramFiles::supplyShippedDefaults(program());

        EXPECT_EQ(standing(data), "nothing");
        EXPECT_EQ(standing(shipped), before);
        EXPECT_FALSE(ProgramFiles::SettingsCannotBeSupplied(program()));
        for (const QString& name : {shipped, data})
            if (!QDir().rmdir(name))
                QFile::remove(name);
    }
}

// The teacher's own settings appear at the ".dat" name after the start-up step looked, as another
// copy of the program supplies them and she changes them at once: they are never replaced by the
// shipped ones.
TEST_F(ProgramFilesTest, ASettingsFileThatAppearsAfterTheLookIsKept)
{
    put(program("kezdata.new"), "shipped settings\r\n");
    const QByteArray data = QFile::encodeName(program("kezdata.dat"));
    std::vector<uint64_t> renames{SYS_renameat2};
#ifdef SYS_renameat
    renames.push_back(SYS_renameat);
#endif
#ifdef SYS_rename
    renames.push_back(SYS_rename);
#endif
    bool appeared = false;
    const int result = traceSystemCalls(
        [&] {
            ProgramFiles::supplyShippedDefaults(program());
            return 0;
        },
        [&](const SystemCall& call) {
            if (appeared || std::find(renames.cbegin(), renames.cend(), call.number) == renames.cend())
                return;
            QFile settings(QFile::decodeName(data));
            appeared = settings.open(QIODevice::WriteOnly) && settings.write("her own settings\r\n") == 18;
        });
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(appeared);
    EXPECT_EQ(standing(program("kezdata.dat")), "0 file: her own settings\r\n");
    EXPECT_EQ(standing(program("kezdata.new")), "0 file: shipped settings\r\n");
}

// Where the file system cannot rename without replacing (some network folders), a shipped file
// takes its name by a second link, and its ".new" name goes; still nothing that stands at the
// ".dat" name is replaced, not even a link that leads nowhere.
TEST_F(ProgramFilesTest, AShippedFileTakesItsNameWhereNoRenameCanRefuseToReplace)
{
    put(program("kezdata.new"), "shipped settings\r\n");
    put(program("thelists.new"), "No Lists\r\n");
    ASSERT_TRUE(QFile::link(program("nowhere.dat"), program("thelists.dat")));

    ChildProcess child([&] {
        if (!systemCallsFailWith({{SYS_renameat2}}, EINVAL))
            return 1;
        ProgramFiles::supplyShippedDefaults(program());
        return 0;
    });
    ASSERT_EQ(child.result(), 0);

    EXPECT_EQ(standing(program("kezdata.dat")), "0 file: shipped settings\r\n");
    EXPECT_EQ(standing(program("kezdata.new")), "nothing");
    EXPECT_EQ(standing(program("thelists.dat")), "0 link to " + program("nowhere.dat").toStdString());
    EXPECT_EQ(standing(program("thelists.new")), "0 file: No Lists\r\n");
}

// Teacher B puts, in the folder that holds A's program folder, his link to A's private folder in
// its place: A's title screen deletes no word-processor file there and makes no folder there.
TEST_F(ProgramFilesTest, TheTitleStepChangesNothingWhereAnotherAccountsLinkLeads)
{
    const QString parent = file("shared");
    makeSharedFolder(parent);
    const QString ownProgram = parent + "/program";
    ASSERT_TRUE(QDir().mkdir(ownProgram));
    giveTo(TeacherA, ownProgram, 0755);
    put(privateFolder() + "/temp7.rtf", "{\\rtf1 A's}");
    giveTo(TeacherA, privateFolder() + "/temp7.rtf", 0600);
    ASSERT_EQ(asAccount(B, [&] {
                  return rename(QFile::encodeName(ownProgram).constData(),
                                QFile::encodeName(parent + "/moved").constData()) == 0
                          && symlink(QFile::encodeName(privateFolder()).constData(),
                                     QFile::encodeName(ownProgram).constData()) == 0
                      ? 0
                      : 1;
              }),
              0);

    EXPECT_EQ(asAccount(A, [&] {
                  ProgramFiles::supplyShippedDefaults(ownProgram);
                  ProgramFiles::EnsureWorksheetsFolder(ownProgram);
                  ProgramFiles::DeleteTempWorksheets(ownProgram);
                  ProgramFiles::RemoveUnfinishedWrites(ownProgram, QString());
                  return 0;
              }),
              0);

    EXPECT_EQ(entriesOf(privateFolder()), QStringList({"secret.dat", "temp7.rtf"}));
    EXPECT_EQ(entriesOf(parent + "/moved"), QStringList());
}

// Only a regular file under a word-processor file's name is deleted: a folder, a link or a pipe
// of that name stays, as does the file a link leads to.
TEST_F(ProgramFilesTest, OnlyRegularFilesAreDeletedAsWordProcessorFiles)
{
    put(program("kept.rtf"), "{\\rtf1 kept}");
    const struct
    {
        const char* label;
        std::function<void()> plant;
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(program("temp3.rtf"))); }},
        {"a link to a file", [&] { ASSERT_TRUE(QFile::link(program("kept.rtf"), program("temp3.rtf"))); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(program("temp3.rtf")).constData(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.plant();
        put(program("temp4.rtf"), "{\\rtf1 left by a word processor}");
        const std::string before = standing(program("temp3.rtf"));

        ProgramFiles::DeleteTempWorksheets(program());

        EXPECT_EQ(standing(program("temp3.rtf")), before);
        EXPECT_EQ(standing(program("temp4.rtf")), "nothing");
        EXPECT_EQ(bytesOf(program("kept.rtf")), "{\\rtf1 kept}");
        QDir().rmdir(program("temp3.rtf"));
        QFile::remove(program("temp3.rtf"));
    }
}
