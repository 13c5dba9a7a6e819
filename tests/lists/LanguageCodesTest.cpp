/*
 * Checks the reader of flcodelist.dat, which holds records of three lines each: a code, caption A
 * and caption B. The fixture writes the file into a fresh program folder before each test. The
 * tests check four things: readRecords keeps only whole records, in file order, up to 101 of them;
 * findCaptions matches a code exactly; a missing file gives nothing; and languageName keeps only
 * the leading word of a caption.
 */
#include "lists/LanguageCodes.h"

#include "support/ProgramFolderFixture.h"

#include <QFile>

namespace {

class LanguageCodesTest : public ProgramFolderTest
{
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Eleven lines give three whole records and two lines left over, so "X" has no second
        // caption and must not be read as a record. "F" has the same text for both captions, and "
        // German words" starts with blanks.
        writeLines("flcodelist.dat", {"S", "Spanish Words", "Spanish-English", "F", "French Words", "French Words",
                                      "G", "German", "  German words", "X", "cut short"});
    }
};

TEST_F(LanguageCodesTest, RecordsInFileOrderWithoutTheCutOffOne)
{
    const QList<LanguageRecord> records = LanguageCodes::readRecords();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].code, "S");
    EXPECT_EQ(records[0].captionA, "Spanish Words");
    EXPECT_EQ(records[0].captionB, "Spanish-English");
    EXPECT_EQ(records[2].code, "G");
}

TEST_F(LanguageCodesTest, RoomForAHundredAndOneRecords)
{
    const struct
    {
        int inFile;
        int read;
    } cases[] = {{100, 100}, {101, 101}, {102, 101}, {120, 101}};
    for (const auto& c : cases) {
        QStringList lines;
        for (int i = 0; i < c.inFile; ++i)
            lines << QString(QChar(u'a' + i % 26)) << QStringLiteral("A%1").arg(i) << "B";
        writeLines("flcodelist.dat", lines);
        const QList<LanguageRecord> records = LanguageCodes::readRecords();
        ASSERT_EQ(records.size(), c.read) << c.inFile << " in the file";
        EXPECT_EQ(records.last().captionA, QStringLiteral("A%1").arg(c.read - 1)) << "the first ones, in file order";
    }
}

TEST_F(LanguageCodesTest, CaptionsFollowTheFirstLineEqualToTheCode)
{
    const auto french = LanguageCodes::findCaptions("F");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->first, "French Words");
    EXPECT_EQ(french->second, "French Words");
    // An absent code gives an empty optional rather than empty captions.
    EXPECT_FALSE(LanguageCodes::findCaptions("Q"));
    // "S" is in the file, but "s" is not found, because case is not folded.
    EXPECT_FALSE(LanguageCodes::findCaptions("s")) << "the code is compared exactly";
}

TEST_F(LanguageCodesTest, MissingFileHasNoRecords)
{
    // file() gives the path inside the fixture's program folder, so only this test's copy goes.
    QFile::remove(file("flcodelist.dat"));
    EXPECT_TRUE(LanguageCodes::readRecords().isEmpty());
    EXPECT_FALSE(LanguageCodes::findCaptions("S"));
}

// A plain TEST needs no file, since languageName works on its argument alone. "  Italian words"
// shows that leading blanks are skipped before the name is cut at the blank that follows it.
TEST(LanguageName, NameEndsAtTheFirstBlankOrHyphen)
{
    EXPECT_EQ(LanguageCodes::languageName("Spanish-English"), "Spanish");
    EXPECT_EQ(LanguageCodes::languageName("French Words"), "French");
    EXPECT_EQ(LanguageCodes::languageName("German"), "German");
    EXPECT_EQ(LanguageCodes::languageName("  Italian words"), "Italian");
}

} // namespace
