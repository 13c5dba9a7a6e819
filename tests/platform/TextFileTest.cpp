#include "platform/TextFile.h"

#include "support/FileFaults.h"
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
        LineStore store;
        EXPECT_FALSE(store.load(path)) << path.toStdString();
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

// A list file linked on a shared folder: the file may be written, its folder may not.
TEST_F(TextFileWrite, AWritableFileInAFolderThatCannotBeWrittenIsWrittenInPlace)
{
    ASSERT_TRUE(QDir(folder()).mkdir("shared"));
    const QString writable = file("shared/list.dat");
    const QString readOnly = file("shared/locked.dat");
    writeBytes(writable, "old\r\n");
    writeBytes(readOnly, "old\r\n");
    const auto listPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(writable, listPermissions));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(file("shared"), QFile::ReadOwner | QFile::ExeOwner));
    const uint owner = QFileInfo(writable).ownerId();
    bool written = false;
    bool appended = false;
    bool lockedWritten = true;
    {
        const PermissionsBindRoot asAnyUser;
        written = TextFile::writeLines(writable, {"new"});
        appended = TextFile::appendLines(writable, {"more"});
        lockedWritten = TextFile::writeLines(readOnly, {"new"});
    }
    QFile::setPermissions(file("shared"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(written);
    EXPECT_TRUE(appended);
    EXPECT_EQ(bytesOf(writable), QByteArray("new\r\nmore\r\n"));
    // The owner, group and other bits; the "user" bits only repeat those that apply to us.
    EXPECT_EQ(QFileInfo(writable).permissions() & 0xF0FF, listPermissions);
    EXPECT_EQ(QFileInfo(writable).ownerId(), owner);
    EXPECT_FALSE(lockedWritten);
    EXPECT_EQ(bytesOf(readOnly), QByteArray("old\r\n"));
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
