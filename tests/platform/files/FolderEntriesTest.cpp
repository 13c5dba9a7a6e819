#include "platform/files/FolderEntries.h"

#include "platform/files/Descriptor.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

namespace {

// What may stand at a name.
enum class Kind { Nothing, File, Folder, LinkToFile, LinkToFolder, LinkToNowhere, Pipe };

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Nothing:
        return "nothing";
    case Kind::File:
        return "a file";
    case Kind::Folder:
        return "a folder";
    case Kind::LinkToFile:
        return "a link to a file";
    case Kind::LinkToFolder:
        return "a link to a folder";
    case Kind::LinkToNowhere:
        return "a link that leads nowhere";
    case Kind::Pipe:
        return "a pipe";
    }
    return "";
}

// A folder of the test's own, with a file and a folder beside the names the cases use.
class FolderEntriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile target(path("target.dat"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        ASSERT_EQ(target.write("kept\r\n"), 6);
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("target"));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QByteArray encoded(const QString& name) const { return QFile::encodeName(path(name)); }

    Descriptor folder(const QString& name = QString()) const
    {
        return Descriptor(::open(QFile::encodeName(name.isEmpty() ? m_dir.path() : path(name)).constData(),
                                 O_PATH | O_DIRECTORY | O_CLOEXEC));
    }

    void put(Kind kind, const QString& name) const
    {
        const QByteArray at = encoded(name);
        switch (kind) {
        case Kind::Nothing:
            return;
        case Kind::File: {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            return;
        }
        case Kind::Folder:
            ASSERT_EQ(mkdir(at.constData(), 0755), 0);
            return;
        case Kind::LinkToFile:
            ASSERT_EQ(symlink(encoded("target.dat").constData(), at.constData()), 0);
            return;
        case Kind::LinkToFolder:
            ASSERT_EQ(symlink(encoded("target").constData(), at.constData()), 0);
            return;
        case Kind::LinkToNowhere:
            ASSERT_EQ(symlink(encoded("gone").constData(), at.constData()), 0);
            return;
        case Kind::Pipe:
            ASSERT_EQ(mkfifo(at.constData(), 0644), 0);
            return;
        }
    }

    // What stands at the name, unfollowed.
    Kind standing(const QString& name) const
    {
        struct stat found{};
        if (lstat(encoded(name).constData(), &found) != 0)
            return Kind::Nothing;
        if (S_ISREG(found.st_mode))
            return Kind::File;
        if (S_ISDIR(found.st_mode))
            return Kind::Folder;
        if (S_ISFIFO(found.st_mode))
            return Kind::Pipe;
        const QString target = QFile::symLinkTarget(path(name));
        return target == path("target.dat") ? Kind::LinkToFile
            : target == path("target")       ? Kind::LinkToFolder
                                             : Kind::LinkToNowhere;
    }

    void clear(const QString& name) const
    {
        if (!QDir().rmdir(path(name)))
            QFile::remove(path(name));
    }

    // What the files the links lead to hold.
    void expectTargetsKept() const
    {
        QFile target(path("target.dat"));
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), "kept\r\n");
        EXPECT_EQ(standing("target"), Kind::Folder);
        EXPECT_EQ(QDir(path("target")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

// The name alone goes, and only a regular file's: never a folder, a link, nor what a link leads to.
TEST_F(FolderEntriesTest, OnlyARegularFileIsRemoved)
{
    const Descriptor at = folder();
    for (const Kind kind : {Kind::File, Kind::Folder, Kind::LinkToFile, Kind::LinkToFolder, Kind::LinkToNowhere,
                            Kind::Pipe, Kind::Nothing}) {
        SCOPED_TRACE(nameOf(kind));
        put(kind, "temp1.rtf");
        const bool regular = kind == Kind::File;
        EXPECT_EQ(FolderEntries::removeRegularFile(at.get(), "temp1.rtf"), regular);
        EXPECT_EQ(standing("temp1.rtf"), regular ? Kind::Nothing : kind);
        expectTargetsKept();
        clear("temp1.rtf");
    }
}

// A folder is made where nothing stands; one found there will do, but nothing else, not even a
// link to a folder, and nothing is made where a link leads.
TEST_F(FolderEntriesTest, AFolderIsMadeOnlyWhereNothingOrAFolderStands)
{
    const Descriptor at = folder();
    for (const Kind kind : {Kind::Nothing, Kind::Folder, Kind::File, Kind::LinkToFolder, Kind::LinkToNowhere,
                            Kind::LinkToFile, Kind::Pipe}) {
        SCOPED_TRACE(nameOf(kind));
        put(kind, "printouts");
        const bool folderThere = kind == Kind::Nothing || kind == Kind::Folder;
        EXPECT_EQ(FolderEntries::makeFolder(at.get(), "printouts"), folderThere);
        EXPECT_EQ(standing("printouts"), folderThere ? Kind::Folder : kind);
        EXPECT_EQ(standing("gone"), Kind::Nothing);
        expectTargetsKept();
        clear("printouts");
    }
}

// A name is free only where the folder says that nothing stands there: a link that leads nowhere
// is something, and a folder that this account cannot search says nothing, so that no file is
// made as new where one may stand.
TEST_F(FolderEntriesTest, ANameIsFreeOnlyWhereNothingStandsThere)
{
    const Descriptor at = folder();
    for (const Kind kind : {Kind::Nothing, Kind::File, Kind::Folder, Kind::LinkToNowhere, Kind::Pipe}) {
        SCOPED_TRACE(nameOf(kind));
        put(kind, "kezdata.dat");
        EXPECT_EQ(FolderEntries::isFree(at.get(), "kezdata.dat"), kind == Kind::Nothing);
        EXPECT_EQ(FolderEntries::isRegularFile(at.get(), "kezdata.dat"), kind == Kind::File);
        clear("kezdata.dat");
    }

    // Another account's folders: one that every account may search, one that only its owner may.
    for (const mode_t mode : {0755, 0700}) {
        SCOPED_TRACE(mode == 0755 ? "a folder that may be searched" : "a folder that may not be searched");
        ASSERT_EQ(chmod(QFile::encodeName(path("target")).constData(), mode), 0);
        const Descriptor other = folder("target");
        ASSERT_TRUE(other.isOpen());
        const int found = asAccount(TeacherA, [&] {
            return (FolderEntries::isFree(other.get(), "kezdata.dat") ? 1 : 0)
                | (FolderEntries::isRegularFile(other.get(), "kezdata.dat") ? 2 : 0);
        });
        EXPECT_EQ(found, mode == 0755 ? 1 : 0);
    }
}

// A listing that fails part way, after its first entries (an I/O error, a network folder gone),
// is no listing: a part of the folder would read as the whole of it. So is one that fails at once.
TEST_F(FolderEntriesTest, AListingThatFailsPartWayGivesNoNames)
{
    // Enough entries that the kernel gives them in several pieces.
    constexpr int Files = 3000;
    for (int i = 0; i < Files; ++i) {
        QFile file(path(QString("a file of the folder, number %1.dat").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const Descriptor at = folder();
    const auto whole = FolderEntries::names(at.get());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), Files + 2);
    const auto regular = FolderEntries::regularFiles(at.get());
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->size(), Files + 1);

    const struct
    {
        const char* label;
        int passing;
        std::function<bool()> listed;
    } cases[] = {
        {"the names, part way", 1, [&] { return FolderEntries::names(at.get()).has_value(); }},
        {"the regular files, part way", 1, [&] { return FolderEntries::regularFiles(at.get()).has_value(); }},
        {"the names, at once", 0, [&] { return FolderEntries::names(at.get()).has_value(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ChildProcess child([&] {
            if (!systemCallsFailOnceWith({{SYS_getdents64}}, EIO, c.passing))
                return 2;
            return c.listed() ? 1 : 0;
        });
        EXPECT_EQ(child.result(), 0);
    }
}
