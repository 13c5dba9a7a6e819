#include "platform/TextFile.h"

#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

TEST_F(TextFileWrite, WritesCrLfAfterEveryLine)
{
    ASSERT_TRUE(TextFile::writeLines(file("x.dat"), {"one", "", QString::fromUtf8("café")}));
    EXPECT_EQ(bytesOf(file("x.dat")), QByteArray("one\r\n\r\ncaf\xE9\r\n"));
    auto back = TextFile::readLines(file("x.dat"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, QStringList({"one", "", QString::fromUtf8("café")}));
}

TEST_F(TextFileWrite, MissingFileCannotBeRead)
{
    EXPECT_FALSE(TextFile::readLines(file("none.dat")));
}

TEST_F(TextFileWrite, FailedWriteLeavesTheOldFileWhole)
{
    writeBytes(file("keep.dat"), "old\r\n");
    QDir(folder()).mkdir("locked");
    const QString locked = file("locked/list.dat");
    writeBytes(locked, "old\r\n");
    QFile::setPermissions(file("locked"), QFile::ReadOwner | QFile::ExeOwner);
    const bool rootCanWrite = QFileInfo(file("locked")).isWritable();
    const bool ok = TextFile::writeLines(locked, {"new"});
    QFile::setPermissions(file("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (rootCanWrite)
        GTEST_SKIP() << "running as a user who can write anywhere";
    EXPECT_FALSE(ok);
    EXPECT_EQ(bytesOf(locked), QByteArray("old\r\n"));
}

TEST_F(TextFileWrite, WritingToAFolderPathFails)
{
    QDir(folder()).mkdir("adir");
    EXPECT_FALSE(TextFile::writeLines(file("adir"), {"x"}));
    EXPECT_TRUE(QFileInfo(file("adir")).isDir());
}

TEST_F(TextFileWrite, AppendEndsAnUnfinishedLastLineFirst)
{
    writeBytes(file("a.dat"), "x\r\ny");
    ASSERT_TRUE(TextFile::appendLines(file("a.dat"), {"z"}));
    EXPECT_EQ(bytesOf(file("a.dat")), QByteArray("x\r\ny\r\nz\r\n"));
    ASSERT_TRUE(TextFile::appendLines(file("new.dat"), {"first"}));
    EXPECT_EQ(bytesOf(file("new.dat")), QByteArray("first\r\n"));
}

TEST_F(TextFileWrite, LineStoreChangesByIndexAndKeepsBlankLines)
{
    writeBytes(file("s.dat"), "a\n\nc");
    LineStore store;
    ASSERT_TRUE(store.load(file("s.dat")));
    EXPECT_EQ(store.count(), 3);
    EXPECT_EQ(store.line(1), "");
    EXPECT_EQ(store.line(9), "");
    store.setLine(2, "C");
    store.setLine(4, "E");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(bytesOf(file("s.dat")), QByteArray("a\r\n\r\nC\r\n\r\nE\r\n"));
}
