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

TEST_F(LanguageCodesTest, AtMostAHundredRecords)
{
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << QString(QChar(u'a' + i % 26)) << "A" << "B";
    writeLines("flcodelist.dat", lines);
    EXPECT_EQ(LanguageCodes::readRecords().size(), LanguageCodes::MaxRecords);
}

TEST_F(LanguageCodesTest, CaptionsFollowTheFirstLineEqualToTheCode)
{
    const auto french = LanguageCodes::findCaptions("F");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->first, "French Words");
    EXPECT_EQ(french->second, "French Words");
    EXPECT_FALSE(LanguageCodes::findCaptions("Q"));
    EXPECT_FALSE(LanguageCodes::findCaptions("s")) << "the code is compared exactly";
}

TEST_F(LanguageCodesTest, MissingFileHasNoRecords)
{
    QFile::remove(file("flcodelist.dat"));
    EXPECT_TRUE(LanguageCodes::readRecords().isEmpty());
    EXPECT_FALSE(LanguageCodes::findCaptions("S"));
}

TEST(LanguageName, NameEndsAtTheFirstBlankOrHyphen)
{
    EXPECT_EQ(LanguageCodes::languageName("Spanish-English"), "Spanish");
    EXPECT_EQ(LanguageCodes::languageName("French Words"), "French");
    EXPECT_EQ(LanguageCodes::languageName("German"), "German");
    EXPECT_EQ(LanguageCodes::languageName("  Italian words"), "Italian");
}

} // namespace
