#include "platform/files/FileReplacement.h"

#include "platform/files/Descriptor.h"
#include "support/FileFaults.h"
#include "support/SystemCallTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <functional>

#include <gtest/gtest.h>

namespace {

// How a rename that replaces nothing is made: by the file system, or where it cannot (a network
// folder), by a second link and the removal of the old name.
enum class Renaming { Renamed, Linked };

const char* nameOf(Renaming renaming)
{
    return renaming == Renaming::Renamed ? "renamed" : "linked";
}

class FileReplacementTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString dirPath() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QByteArray encoded(const QString& name) const { return QFile::encodeName(path(name)); }

    Descriptor folder() const
    {
        return Descriptor(::open(QFile::encodeName(m_dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray bytesOf(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // The work's result in a child that renames as `renaming` says.
    static int renamingSo(Renaming renaming, const std::function<int()>& work)
    {
        ChildProcess child([&] {
            if (renaming == Renaming::Linked && !systemCallsFailWith({{SYS_renameat2}}, EINVAL))
                return 125;
            return work();
        });
        return child.result();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

// A shipped file takes its name only where nothing stands, not even what another process put
// there after the caller looked: a file, a folder or a link that leads nowhere stays as it was,
// and so does the shipped file.
TEST_F(FileReplacementTest, ANameIsGivenOnlyWhereNothingStands)
{
    const struct
    {
        const char* label;
        std::function<void()> make;
        bool moves;
    } cases[] = {
        {"nothing", [] {}, true},
        {"a file", [&] { put("kezdata.dat", "the teacher's own\r\n"); }, false},
        {"a folder", [&] { ASSERT_TRUE(QDir(dirPath()).mkdir("kezdata.dat")); }, false},
        {"a link that leads nowhere",
         [&] { ASSERT_EQ(symlink(encoded("gone").constData(), encoded("kezdata.dat").constData()), 0); }, false},
    };
    for (const Renaming renaming : {Renaming::Renamed, Renaming::Linked}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.label) + ", " + nameOf(renaming));
            put("kezdata.new", "shipped\r\n");
            c.make();
            const QByteArray before = bytesOf("kezdata.dat");
            const Descriptor at = folder();
            EXPECT_EQ(renamingSo(renaming,
                                 [&] {
                                     const bool moved = FileReplacement::renameAsNew(at.get(), "kezdata.new",
                                                                                      "kezdata.dat");
                                     return moved == c.moves && (moved || errno == EEXIST) ? 0 : 1;
                                 }),
                      0);
            EXPECT_EQ(bytesOf("kezdata.dat"), c.moves ? QByteArray("shipped\r\n") : before);
            EXPECT_EQ(bytesOf("kezdata.new"), c.moves ? QByteArray("(none)") : QByteArray("shipped\r\n"));
            EXPECT_EQ(QFileInfo(path("kezdata.dat")).isSymLink(),
                      QLatin1String(c.label) == "a link that leads nowhere");
            EXPECT_FALSE(QFile::exists(path("gone")));
            QDir(dirPath()).rmdir("kezdata.dat");
            QFile::remove(path("kezdata.dat"));
            QFile::remove(path("kezdata.new"));
        }
    }
}

// A link put at the old name moves as a link, however the rename is made: no second link to the
// file it leads to is made, and that file stays as it was.
TEST_F(FileReplacementTest, ALinkMovesAsALink)
{
    put("private.dat", "A's own\r\n");
    for (const Renaming renaming : {Renaming::Renamed, Renaming::Linked}) {
        SCOPED_TRACE(nameOf(renaming));
        ASSERT_EQ(symlink(encoded("private.dat").constData(), encoded("kezdata.new").constData()), 0);
        const Descriptor at = folder();
        const auto moves = [&] { return FileReplacement::renameAsNew(at.get(), "kezdata.new", "kezdata.dat") ? 0 : 1; };
        EXPECT_EQ(renamingSo(renaming, moves), 0);
        EXPECT_EQ(QFileInfo(path("kezdata.dat")).symLinkTarget(), path("private.dat"));
        EXPECT_FALSE(QFileInfo::exists(path("kezdata.new")) || QFileInfo(path("kezdata.new")).isSymLink());
        struct stat target{};
        ASSERT_EQ(lstat(encoded("private.dat").constData(), &target), 0);
        EXPECT_EQ(target.st_nlink, 1u) << "a second link to the file was made";
        EXPECT_EQ(bytesOf("private.dat"), "A's own\r\n");
        QFile::remove(path("kezdata.dat"));
    }
}

// Where the name is given by a second link, another process may put another file at the old
// name before it is removed: that file stays.
TEST_F(FileReplacementTest, AFilePutAtTheOldNameMeanwhileStays)
{
    put("kezdata.new", "shipped\r\n");
    put("next", "put there meanwhile\r\n");
    const Descriptor at = folder();
    bool linked = false;
    bool swapped = false;
    const int result = traceSystemCalls(
        [&] {
            if (!systemCallsFailWith({{SYS_renameat2}}, EINVAL))
                return 125;
            return FileReplacement::renameAsNew(at.get(), "kezdata.new", "kezdata.dat") ? 0 : 1;
        },
        [&](const SystemCall& call) {
            // The call after the second link, before the old name goes.
            if (linked && !swapped)
                swapped = rename(encoded("next").constData(), encoded("kezdata.new").constData()) == 0;
            if (call.number == SYS_linkat)
                linked = true;
        });
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(bytesOf("kezdata.dat"), "shipped\r\n");
    EXPECT_EQ(bytesOf("kezdata.new"), "put there meanwhile\r\n");
}

// A new file tries a bounded number of names: where every one is taken, it is not written, and
// nothing is left.
TEST_F(FileReplacementTest, ANewFileGivesUpWhereEveryNameIsTaken)
{
    put("printout.pdf", "%PDF another job's");
    int asked = 0;
    ChildProcess child([&] {
        // A write that tried names for ever would end here.
        alarm(30);
        const QString written = FileReplacement::writeNew(
            dirPath(),
            [&](int) {
                ++asked;
                return QStringLiteral("printout.pdf");
            },
            "%PDF");
        return written.isEmpty() && asked <= FileReplacement::MaxNewNames + 1 ? 0 : 1;
    });
    EXPECT_EQ(child.result(), 0);
    EXPECT_EQ(entries(), QStringList{"printout.pdf"});
    EXPECT_EQ(bytesOf("printout.pdf"), "%PDF another job's");
}
