/*
 * Tests for TextFile and LineStore. They cover the single-byte code page that decode and encode
 * map between, line splitting on CR LF, LF and CR, and writes that must either land whole or leave
 * the old file untouched. Each ProgramFolderTest case works in its own folder, reached through
 * file(). It writes raw bytes with writeBytes and reads them back with bytesOf, so the checks see
 * the exact bytes on disk. The write tests wrap calls in the support fault helpers, then check the
 * old bytes, folder listings, permissions and links, and that removeUnfinishedWrites clears only
 * leftovers of names its predicate accepts.
 */
#include "platform/TextFile.h"

#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare alike; tests that need the difference check existence on their own.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open records a failure
// while the calling test carries on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Decoding then encoding all 256 byte values must give back the same bytes, so each byte maps to
// its own character and back again.
TEST(TextFileCodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(TextFile::encode(TextFile::decode(all)), all);
}

// Bytes from 0x80 to 0x9F must decode to the letters and marks of the code page rather than to
// control characters, and encode must map those characters back to their single bytes.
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
    // The emoji case expects both UTF-16 halves of the pair back together, and it is named first
    // even though a later ł cannot be stored either; the empty text and the all-storable text give
    // nullopt.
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
    // A high surrogate with no low half after it cannot be stored, and it comes back alone as that
    // one code unit.
    const QString loneHalf = QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b");
    EXPECT_EQ(TextFile::firstUnstorableCharacter(loneHalf), QString(QChar(0xD83D)));
}

TEST(TextFileCodePage, CharactersOutsideBecomeQuestionMarks)
{
    // encode does not fail on characters outside the code page; each one becomes '?', so 'a',
    // U+4E2D, 'b' gives "a?b", and representable is the check that reports such text.
    EXPECT_EQ(TextFile::encode(QString::fromUtf8("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_FALSE(TextFile::representable(QString::fromUtf8("\u4E2D")));
    EXPECT_TRUE(TextFile::representable(QString::fromUtf8("Größe €")));
}

TEST(TextFileLines, SplitsEveryLineEnding)
{
    struct Case { const char* text; QStringList lines; };
    // One ending after the last line adds no empty line, a missing final ending still yields the
    // last line, and a lone CR counts as an ending; each extra ending adds an empty line, so CR LF
    // CR LF x gives two blanks and then x.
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
    // Beyond the splitLines cases, these add mixed endings such as LF CR and CR CR LF, and high
    // bytes, so splitting the bytes and then decoding must match decoding and then splitting.
    const char* const files[] = {"",        "a\r\nb\r\n",    "a\nb\n", "a\r\nb",        "a\rb\r",
                                 "\r\n\r\nx", "a\r\n\r\n",    "\n\r",   "\x80\xE9\r\n\x9F", "x\r\r\ny"};
    for (const char* bytes : files) {
        // The same name is overwritten for each case, so each read sees only that case's bytes.
        writeBytes(file("x.dat"), bytes);
        const auto lines = TextFile::readLines(file("x.dat"));
        ASSERT_TRUE(lines) << bytes;
        EXPECT_EQ(*lines, TextFile::splitLines(TextFile::decode(bytes))) << bytes;
    }
}

TEST_F(TextFileWrite, WritesCrLfAfterEveryLine)
{
    // Every line, the last included, gets CR LF; an empty line becomes a bare CR LF, and é is
    // stored as one code page byte.
    ASSERT_TRUE(TextFile::writeLines(file("x.dat"), {"one", "", QString::fromUtf8("café")}));
    EXPECT_EQ(bytesOf(file("x.dat")), QByteArray("one\r\n\r\ncaf\xE9\r\n"));
    auto back = TextFile::readLines(file("x.dat"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, QStringList({"one", "", QString::fromUtf8("café")}));
}

TEST_F(TextFileWrite, OnlyRegularFilesOfADataFilesSizeAreRead)
{
    // readLines and LineStore::load must refuse five paths: a missing file, a named pipe, a file
    // one byte over MaxFileSize, a folder, and a device whose reads never end.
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
    // appendLines must refuse the pipe and the oversized file too, and the size check shows the
    // refusal left the big file exactly as long as before.
    EXPECT_FALSE(TextFile::appendLines(file("pipe.dat"), {"x"}));
    EXPECT_FALSE(TextFile::appendLines(file("huge.dat"), {"x"}));
    EXPECT_EQ(QFileInfo(file("huge.dat")).size(), TextFile::MaxFileSize + 1);
}

TEST_F(TextFileWrite, FailedWriteLeavesTheOldFileWhole)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    {
        // The test relies on this FileSizeLimit of 8 making the long line fail; both calls must
        // report false and leave the old bytes.
        const FileSizeLimit full(8);
        EXPECT_FALSE(TextFile::writeLines(path, {"a line longer than the disk has room for"}));
        EXPECT_FALSE(TextFile::appendLines(path, {"a line longer than the disk has room for"}));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
    // The pattern also matches any temporary name built on keep.dat, and Hidden adds names that
    // start with a dot.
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
    // Owner read-write plus group read are set so the last check can confirm that refused writes
    // left exactly these bits.
    const auto listPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(writable, listPermissions));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    // 300 copies make the new content far larger than the limit of 64 used in the full-disk cases.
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
            // The folder is locked only inside this block, for the call itself, so the checks
            // after it can read and list the folder again.
            const UnwritableFolder locked(file("shared"));
            std::optional<FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(64);
            written = c.append ? TextFile::appendLines(c.path, many) : TextFile::writeLines(c.path, many);
        }
        // Every case must fail, because with the folder locked no temporary file can be made
        // beside the target, and an in-place write is not accepted instead.
        EXPECT_FALSE(written);
        EXPECT_EQ(bytesOf(c.path), QByteArray("old\r\n"));
        // The listing must hold just the two files, so no temporary file was made or left.
        EXPECT_EQ(QDir(file("shared")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"list.dat", "locked.dat"}));
    }
    // The owner, group and other bits; the "user" bits only repeat those that apply to us.
    EXPECT_EQ(QFileInfo(writable).permissions() & 0xF0FF, listPermissions);
}

// The file is replaced by a new one, which must be as readable and writable as the old one was.
TEST_F(TextFileWrite, TheNewFileKeepsTheOldOnesPermissionsOwnerAndGroup)
{
    // A mode of -1 means no old file exists, so the new file takes 0666 less the umask: 022 gives
    // 0644 and 077 gives 0600. An existing file keeps its own mode even when the umask would
    // remove bits, as 0644 under 077.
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
            // Giving a file to other ids needs privilege to change its owner; the assertion stops
            // the case if that is refused.
            ASSERT_EQ(chown(name.constData(), 12345, 23456), 0);
        }
        // umask returns the previous mask, which is put back right after the write so later cases
        // and tests see the usual value.
        const mode_t before = umask(mode_t(c.umask));
        const bool written = TextFile::writeLines(path, {"new"});
        umask(before);
        ASSERT_TRUE(written);
        struct stat after{};
        ASSERT_EQ(stat(name.constData(), &after), 0);
        // Only the permission, setuid, setgid and sticky bits are compared, not the bits that give
        // the file type.
        EXPECT_EQ(int(after.st_mode & 07777), c.expected);
        if (c.mode >= 0) {
            EXPECT_EQ(after.st_uid, 12345u);
            EXPECT_EQ(after.st_gid, 23456u);
        }
        EXPECT_EQ(bytesOf(path), QByteArray("new\r\n"));
    }
}

// A list file reached through a link (shared with another program): the link stays and the
// file it points to takes the lines.
TEST_F(TextFileWrite, ALinkStaysALinkToTheFileWritten)
{
    ASSERT_TRUE(QDir(folder()).mkdir("elsewhere"));
    // For a link to a target that does not exist yet, the write must create the target and keep
    // the link.
    const struct { const char* label; bool targetExists; bool append; QByteArray expected; } cases[] = {
        {"write", true, false, "new\r\n"},
        {"append", true, true, "old\r\nnew\r\n"},
        {"a link to a file not yet made", false, false, "new\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString target = file("elsewhere/thelists.dat");
        const QString link = file("thelists.dat");
        // Both are removed first, so each case starts with no link and with a target only when it
        // asks for one.
        QFile::remove(target);
        QFile::remove(link);
        if (c.targetExists)
            writeBytes(target, "old\r\n");
        ASSERT_TRUE(QFile::link(target, link));
        ASSERT_TRUE(c.append ? TextFile::appendLines(link, {"new"}) : TextFile::writeLines(link, {"new"}));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        EXPECT_EQ(bytesOf(target), c.expected);
        // The target's folder must hold only the written file, so no temporary file was left
        // beside the target either.
        EXPECT_EQ(QDir(file("elsewhere")).entryList(QDir::Files | QDir::Hidden), QStringList{"thelists.dat"});
    }
}

// A kill before the rename leaves the old file whole and the new bytes in a temporary file
// beside it, which the clean-up knows by its name.
TEST_F(TextFileWrite, AKilledWriteLeavesTheOldFileAndALeftoverTheCleanUpRemoves)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    // 5000 lines make the output far larger than 4096, the amount passed to killedWhileWriting.
    const QStringList many(5000, QStringLiteral("a word that takes room"));
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "write");
        EXPECT_TRUE(killedWhileWriting(4096, [&] {
            append ? TextFile::appendLines(path, many) : TextFile::writeLines(path, many);
        }));
        EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
        // keep.dat?* needs at least one character after the name, so it lists leftovers but not
        // keep.dat itself; exactly one must exist, and it must hold some of the new bytes.
        const QStringList leftovers = QDir(folder()).entryList({"keep.dat?*"}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(leftovers.size(), 1);
        EXPECT_TRUE(QFileInfo(file(leftovers.first())).size() > 0);

        // A predicate that accepts another name must leave this leftover in place; only the one
        // accepting keep.dat removes it, and the original file stays unchanged.
        TextFile::removeUnfinishedWrites(folder(), [](const QString& name) { return name == "other.dat"; });
        EXPECT_TRUE(QFileInfo::exists(file(leftovers.first()))) << "not a leftover of that file";
        TextFile::removeUnfinishedWrites(folder(), [](const QString& name) { return name == "keep.dat"; });
        EXPECT_EQ(QDir(folder()).entryList({"keep.dat*"}, QDir::Files | QDir::Hidden), QStringList{"keep.dat"});
        EXPECT_EQ(bytesOf(path), QByteArray("old\r\n"));
    }
}

// Only names that a write makes for a file the caller names are taken; the teacher's own
// files, folders, links and the temporary file of a write still under way stay.
TEST_F(TextFileWrite, TheCleanUpRemovesOnlyLeftoversOfTheNamedFiles)
{
    // Removed names have one form: an accepted file name, then .saving-, then exactly six ASCII
    // letters or digits. Kept names break that form by length, by a character outside that set, by
    // letter case, by an unaccepted or empty base name, by a missing dot or by a suffix.
    const QStringList removed = {"list.dat.saving-Ab12Cd", "list.dat.saving-000000", "list.dat.saving-zzzzzz",
                                 "a.b.saving-XYZ789", ".hidden.saving-abcdef"};
    const QStringList kept = {"list.dat", "list.dat.saving-Ab12C", "list.dat.saving-Ab12Cde", "list.dat.saving-Ab_2Cd",
                              "list.dat.saving-Ab12C\u00e9", "list.dat.backup", "list.dat.AbCdEf", "List.dat.saving-Ab12Cd",
                              "other.dat.saving-Ab12Cd", ".saving-Ab12Cd", "list.dat.saving-", "list.datsaving-Ab12Cd",
                              "list.dat.saving-Ab12Cd.txt"};
    for (const QString& name : removed + kept)
        writeBytes(file(name), "bytes\r\n");
    // The folder, the link and the held file all have names of the removed form, so only their
    // kind, or the lock, keeps them.
    ASSERT_TRUE(QDir(folder()).mkpath("list.dat.saving-Folder/inside"));
    writeBytes(file("elsewhere.dat"), "mine\r\n");
    ASSERT_TRUE(QFile::link(file("elsewhere.dat"), file("list.dat.saving-Link00")));
    // Another copy of the program is writing this one.
    writeBytes(file("list.dat.saving-Held00"), "half\r\n");
    QFile held(file("list.dat.saving-Held00"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // An exclusive flock held here marks a write still under way, and the clean-up must skip this
    // file while the lock is held.
    ASSERT_EQ(flock(held.handle(), LOCK_EX), 0);

    const QStringList accepted = {"list.dat", "a.b", ".hidden"};
    TextFile::removeUnfinishedWrites(folder(), [&](const QString& name) { return accepted.contains(name); });

    for (const QString& name : removed)
        EXPECT_FALSE(QFileInfo::exists(file(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{"list.dat.saving-Held00", "elsewhere.dat"})
        EXPECT_TRUE(QFileInfo::exists(file(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(file("list.dat.saving-Folder/inside")).isDir());
    // The link is removed neither itself nor through its target, whose bytes are checked next.
    EXPECT_TRUE(QFileInfo(file("list.dat.saving-Link00")).isSymLink());
    EXPECT_EQ(bytesOf(file("elsewhere.dat")), QByteArray("mine\r\n"));
}

// Windows-1252 has no "ł", no Greek and no emoji: a file that stored "?" instead would lose the
// teacher's text and claim success.
TEST_F(TextFileWrite, TextOutsideTheCodePageIsRefusedAndNothingIsWritten)
{
    const QString path = file("keep.dat");
    writeBytes(path, "old\r\n");
    // For each text, writeLines and appendLines must both fail, even when other lines in the call
    // are storable, and the old bytes must stay.
    for (const char* line : {"łódź", "Ελληνικά", "a 😀 b"}) {
        EXPECT_FALSE(TextFile::writeLines(path, {"fine", QString::fromUtf8(line)})) << line;
        EXPECT_FALSE(TextFile::appendLines(path, {QString::fromUtf8(line)})) << line;
        EXPECT_EQ(bytesOf(path), QByteArray("old\r\n")) << line;
    }
    // A refused write to a name not yet on disk must not create the file at all.
    EXPECT_FALSE(TextFile::writeLines(file("new.dat"), {QString::fromUtf8("łódź")}));
    EXPECT_FALSE(QFileInfo::exists(file("new.dat")));
}

TEST_F(TextFileWrite, WritingToAFolderPathFails)
{
    QDir(folder()).mkdir("adir");
    // The folder at the target path must survive the refused write and not be replaced by a file.
    EXPECT_FALSE(TextFile::writeLines(file("adir"), {"x"}));
    EXPECT_TRUE(QFileInfo(file("adir")).isDir());
}

TEST_F(TextFileWrite, AppendEndsAnUnfinishedLastLineFirst)
{
    // The last line y has no ending, so append adds CR LF before z; appending to a missing file
    // creates it with just the new line.
    writeBytes(file("a.dat"), "x\r\ny");
    ASSERT_TRUE(TextFile::appendLines(file("a.dat"), {"z"}));
    EXPECT_EQ(bytesOf(file("a.dat")), QByteArray("x\r\ny\r\nz\r\n"));
    ASSERT_TRUE(TextFile::appendLines(file("new.dat"), {"first"}));
    EXPECT_EQ(bytesOf(file("new.dat")), QByteArray("first\r\n"));
}

TEST_F(TextFileWrite, LineStoreChangesByIndexAndKeepsBlankLines)
{
    // The text a LF LF c holds three lines with an empty middle one; line() past the end gives an
    // empty string, and setLine at index 4 with count 3 pads index 3 with an empty line, so save
    // writes five lines, each ended by CR LF.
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
