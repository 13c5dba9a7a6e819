/*
 * Tests how SettingsFile reads and rewrites the program folder's "kezdata.dat". Each test writes
 * that file with writeLines, calls SettingsFile::read or SettingsFile::rewrite, and compares
 * values or exact bytes. read turns the list line, the AutoClipArt switch line and the picture
 * line into values, and takes the previous picture as its fallback. rewrite replaces only the
 * numbered lines it is given and reports an outcome. The read cases run as one parameterized suite
 * over the ReadCases table, with "%F" filled in at run time.
 */
#include "platform/ProgramFolder.h"
#include "shell/SettingsFile.h"
#include "support/FileFaults.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A program folder with a pencil picture of its own, so "default" can be told from a missing file.
class SettingsFileTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The shared link is removed so mkpath makes a real images folder here, and "default" then
        // resolves to this folder's own pencil picture.
        QFile::remove(file("images")); // the shared, linked picture folder
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("images")));
        writeLines(QStringLiteral("images/pencil.jpg"), {QStringLiteral("picture")});
        writeLines(QStringLiteral("owl.jpg"), {QStringLiteral("picture")});
        // The link belongs to teacher B, so a read run by the test's account sees another
        // account's link, which the table expects to be refused as a picture.
        makeLinkAs(TeacherB, file(QStringLiteral("owl.jpg")), file(QStringLiteral("b-owl.jpg")));
    }

    // "%F" stands for the program folder.
    QString expand(const QString& text) const
    {
        // replace works in place, so the const argument is copied first.
        QString t = text;
        return t.replace(QStringLiteral("%F"), folder());
    }
};

// lines are written to the settings file; previousPicture is passed to read; the last three fields
// are the values read must return, all with "%F" still unexpanded.
struct ReadCase
{
    const char* name;
    QStringList lines;
    QString previousPicture;
    QString listFilePath;
    bool autoClipArtOn;
    QString autoClipArtPicture;
};

const QString Reserved = QStringLiteral("reserved");

QStringList settings(const QString& list, const QString& clipArt, const QString& picture)
{
    // Line layout the tests rely on: index 3 is the list file, 4 the AutoClipArt switch, 5 its
    // picture and 6 the closing "E".
    return {Reserved, Reserved, Reserved, list, clipArt, picture, QStringLiteral("E")};
}

// The switch counts as on only for exactly "AC ON". While it is off, the expected picture is
// previousPicture, for example owl.jpg in the "while off" case. A picture that is missing, a
// folder or a foreign link turns it off with an empty picture, even when a previous one was given.
const ReadCase ReadCases[] = {
    {"five asterisks mean the list file of the program folder", settings("*****", "AC OFF", ""), "",
     "%F/thelists.dat", false, ""},
    {"five asterisks and a blank are a path", settings("***** ", "AC OFF", ""), "", "***** ", false, ""},
    {"any other text is the list file's path", settings("/home/teacher/spanish.dat", "AC OFF", ""), "",
     "/home/teacher/spanish.dat", false, ""},
    {"AC ON with default gives the pencil", settings("*****", "AC ON", "default"), "", "%F/thelists.dat", true,
     "%F/images/pencil.jpg"},
    {"default in any case", settings("*****", "AC ON", "DeFaulT"), "", "%F/thelists.dat", true,
     "%F/images/pencil.jpg"},
    {"a leading blank makes default a missing file", settings("*****", "AC ON", " default"), "", "%F/thelists.dat",
     false, ""},
    {"a trailing blank makes default a missing file", settings("*****", "AC ON", "default "), "", "%F/thelists.dat",
     false, ""},
    {"the picture's path is trimmed of blanks", settings("*****", "AC ON", "  %F/owl.jpg  "), "", "%F/thelists.dat",
     true, "%F/owl.jpg"},
    {"a deleted picture switches AutoClipArt off", settings("*****", "AC ON", "%F/gone.jpg"), "%F/owl.jpg",
     "%F/thelists.dat", false, ""},
    {"a folder is no picture", settings("*****", "AC ON", "%F/images"), "", "%F/thelists.dat", false, ""},
    {"another account's link is no picture", settings("*****", "AC ON", "%F/b-owl.jpg"), "", "%F/thelists.dat",
     false, ""},
    {"ac on in small letters is off", settings("*****", "ac on", "default"), "", "%F/thelists.dat", false, ""},
    {"AC ON and a blank is off", settings("*****", "AC ON ", "default"), "", "%F/thelists.dat", false, ""},
    {"while off the picture line is not read", settings("*****", "AC OFF", "default"), "%F/owl.jpg",
     "%F/thelists.dat", false, "%F/owl.jpg"},
    {"a short file reads as far as it goes", {Reserved, Reserved, Reserved, "*****", "AC ON"}, "",
     "%F/thelists.dat", false, ""},
    {"a file without a list line gives no list file", {Reserved}, "%F/owl.jpg", "", false, "%F/owl.jpg"},
    {"an empty file", {}, "", "", false, ""},
};

class SettingsReadTest : public SettingsFileTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(SettingsReadTest, ReadsTheValues)
{
    const ReadCase& c = GetParam();
    QStringList lines;
    for (const QString& line : c.lines)
        lines += expand(line);
    writeLines(QStringLiteral("kezdata.dat"), lines);
    const QByteArray before = readBytes(QStringLiteral("kezdata.dat"));

    const auto values = SettingsFile::read(expand(c.previousPicture));

    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->listFilePath, expand(c.listFilePath));
    EXPECT_EQ(values->autoClipArtOn, c.autoClipArtOn);
    EXPECT_EQ(values->autoClipArtPicture, expand(c.autoClipArtPicture));
    // Reading must leave the file byte for byte as it was written.
    EXPECT_EQ(readBytes(QStringLiteral("kezdata.dat")), before) << "reading changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Lines, SettingsReadTest, ::testing::ValuesIn(ReadCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and '_', so every other
                             // character is replaced; for example "five asterisks" becomes
                             // "five_asterisks".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST_F(SettingsFileTest, AMissingFileOrAPipeCannotBeRead)
{
    QFile::remove(file("kezdata.dat"));
    EXPECT_FALSE(SettingsFile::read(QString()).has_value());
    // A pipe under the settings name is refused just as a missing file is, and read returns no
    // value.
    const NamedPipe pipe(file("kezdata.dat"));
    EXPECT_FALSE(SettingsFile::read(QString()).has_value());
}

TEST_F(SettingsFileTest, RewriteKeepsEveryLineItDoesNotSet)
{
    // Holds an empty line, bytes that are not UTF-8 and a last line with no line end, all of which
    // must come through unchanged.
    const QByteArray original = "one\r\n\r\nthree\r\n*****\r\nAC OFF\r\ndefault\r\nE\r\nextra \xe9t\xe9\r\n\r\nlast";
    QFile f(file("kezdata.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original);
    f.close();

    ASSERT_EQ(SettingsFile::rewrite({{SettingsFile::AutoClipArtLine, QStringLiteral("AC ON")},
                                     {SettingsFile::AutoClipArtPictureLine, QStringLiteral("/pics/owl.jpg")}})
                  .outcome,
              TextFile::Outcome::Written);

    EXPECT_EQ(readBytes(QStringLiteral("kezdata.dat")),
              QByteArray("one\r\n\r\nthree\r\n*****\r\nAC ON\r\n/pics/owl.jpg\r\nE\r\nextra \xe9t\xe9\r\n\r\nlast\r\n"));
}

TEST_F(SettingsFileTest, LinkingTwiceKeepsTheNumberOfLines)
{
    writeLines(QStringLiteral("kezdata.dat"), settings("*****", "AC OFF", "default"));

    ASSERT_EQ(SettingsFile::rewrite({{SettingsFile::ListFileLine, QStringLiteral("/a/first.dat")}}).outcome,
              TextFile::Outcome::Written);
    ASSERT_EQ(SettingsFile::rewrite({{SettingsFile::ListFileLine, QStringLiteral("/b/second.dat")}}).outcome,
              TextFile::Outcome::Written);

    EXPECT_EQ(readBytes(QStringLiteral("kezdata.dat")),
              QByteArray("reserved\r\nreserved\r\nreserved\r\n/b/second.dat\r\nAC OFF\r\ndefault\r\nE\r\n"));
}

TEST_F(SettingsFileTest, RewriteOfAShortFilePadsItToTheLineSet)
{
    writeLines(QStringLiteral("kezdata.dat"), {QStringLiteral("a"), QStringLiteral("b")});

    ASSERT_EQ(SettingsFile::rewrite({{SettingsFile::AutoClipArtLine, QStringLiteral("AC OFF")}}).outcome,
              TextFile::Outcome::Written);

    // Two lines are padded with empty ones up to the line being set, giving five lines: a, b, two
    // blanks, then AC OFF.
    EXPECT_EQ(readBytes(QStringLiteral("kezdata.dat")), QByteArray("a\r\nb\r\n\r\n\r\nAC OFF\r\n"));
}

// A full disk, a path the Windows-1252 file cannot hold ("?" would link to another file), or
// another copy of the program changing a file of the folder for longer than the wait.
TEST_F(SettingsFileTest, AFailedRewriteLeavesTheFileAsItWas)
{
    writeLines(QStringLiteral("kezdata.dat"), settings("*****", "AC OFF", "default"));
    const QByteArray before = readBytes(QStringLiteral("kezdata.dat"));
    {
        // The limit is half the file's size, so the rewritten file cannot be written in full.
        const FileSizeLimit full(before.size() / 2);
        EXPECT_EQ(SettingsFile::rewrite({{SettingsFile::ListFileLine, QStringLiteral("/a/lists.dat")}}).outcome,
                  TextFile::Outcome::Unwritten);
    }
    EXPECT_EQ(
        SettingsFile::rewrite({{SettingsFile::ListFileLine, QString::fromUtf8("/home/łucja/lists.dat")}}).outcome,
        TextFile::Outcome::Unwritten);
    {
        // While another holder keeps the file locked, rewrite gives up with Busy.
        const LockHeldElsewhere otherCopy(file("kezdata.dat"));
        EXPECT_EQ(SettingsFile::rewrite({{SettingsFile::ListFileLine, QStringLiteral("/a/lists.dat")}}).outcome,
                  TextFile::Outcome::Busy);
    }
    // None of the three failures may touch the original bytes.
    EXPECT_EQ(readBytes(QStringLiteral("kezdata.dat")), before);
}

TEST_F(SettingsFileTest, RewriteOfAMissingFileFailsAndCreatesNothing)
{
    QFile::remove(file("kezdata.dat"));

    // With no file to read, rewrite reports Unreadable and does not create one.
    EXPECT_EQ(SettingsFile::rewrite({{SettingsFile::ListFileLine, QStringLiteral("/a/lists.dat")}}).outcome,
              TextFile::Outcome::Unreadable);
    EXPECT_FALSE(QFile::exists(file("kezdata.dat")));
}

} // namespace
