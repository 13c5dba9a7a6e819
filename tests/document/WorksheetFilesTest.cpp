/*
 * Checks the naming helpers of WorksheetFiles: the answer-key path built from a worksheet path,
 * the temp file name handed to the word processor, and the next such file drawn from the program's
 * random sequence inside the program folder. The table of cases shows that only a trailing ".rtf",
 * in any letter case, is dropped before "(Answer Key).rtf" is appended; every other name,
 * including one ending in "rtf" without the dot or in another extension, is kept whole.
 */
#include "document/WorksheetFiles.h"

#include "platform/ProgramFolder.h"
#include "platform/Random.h"
#include "support/ProgramFolderFixture.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a worksheet path and the answer-key path expected from it, both written as
// UTF-8 and converted with QString::fromUtf8 so the accented and dashed names of the last row
// compare correctly.
struct AnswerKeyCase
{
    const char* worksheet;
    const char* answerKey;
};

class AnswerKeyPath : public ::testing::TestWithParam<AnswerKeyCase>
{
};

TEST_P(AnswerKeyPath, TakesTheWorksheetNameLessItsRtfEnding)
{
    EXPECT_EQ(WorksheetFiles::answerKeyPath(QString::fromUtf8(GetParam().worksheet)),
              QString::fromUtf8(GetParam().answerKey));
}

// The ".rtf"-only row loses its whole name, so its key is "(Answer Key).rtf" in the same folder.
INSTANTIATE_TEST_SUITE_P(
    Names, AnswerKeyPath,
    ::testing::Values(AnswerKeyCase{"/home/t/Class/Week3.rtf", "/home/t/Class/Week3(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Class/Week3.RTF", "/home/t/Class/Week3(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Class/Week3.Rtf", "/home/t/Class/Week3(Answer Key).rtf"},
                      // Saved without ".rtf": the whole name stays, so two such worksheets of one
                      // folder get keys of their own and a short name keeps its key in its folder.
                      AnswerKeyCase{"/home/t/Class/Quiz", "/home/t/Class/Quiz(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Class/Spelling", "/home/t/Class/Spelling(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Class/abc", "/home/t/Class/abc(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Class/notes.txt", "/home/t/Class/notes.txt(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Class/Week3rtf", "/home/t/Class/Week3rtf(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Class/.rtf", "/home/t/Class/(Answer Key).rtf"},
                      AnswerKeyCase{"/home/t/Ünit 4 – Wörter.rtf", "/home/t/Ünit 4 – Wörter(Answer Key).rtf"}));

// Numbers of one, three and four digits show the name has no padding, blanks or upper limit on
// digits.
TEST(WordProcessorFileName, IsTempNumberRtfWithoutBlanks)
{
    EXPECT_EQ(WorksheetFiles::wordProcessorFileName(1), QStringLiteral("temp1.rtf"));
    EXPECT_EQ(WorksheetFiles::wordProcessorFileName(417), QStringLiteral("temp417.rtf"));
    EXPECT_EQ(WorksheetFiles::wordProcessorFileName(1000), QStringLiteral("temp1000.rtf"));
}

class NextWordProcessorFile : public ProgramFolderTest
{
};

TEST_F(NextWordProcessorFile, ContinuesTheProgramsSequenceWithoutReseeding)
{
    // Expected numbers from the sequence as it stands; a reseed from the clock would change them.
    Random::Rnd();
    // Each draw is scaled to a whole number from 1 up, e.g. a draw of 0.4165 gives int(416.5) + 1
    // = 417; after one discarded draw, first and second are the next two.
    const int first = int(1000 * Random::Rnd()) + 1;
    const int second = int(1000 * Random::Rnd()) + 1;
    // Resetting, fixing the clock and discarding one draw again brings the sequence to where first
    // is next, so both expectations hold only if nextWordProcessorFile continues that sequence.
    Random::reset();
    Random::setClock([] { return int64_t(123456789); });
    Random::Rnd();

    EXPECT_EQ(WorksheetFiles::nextWordProcessorFile(), file(QStringLiteral("temp%1.rtf").arg(first)));
    EXPECT_EQ(WorksheetFiles::nextWordProcessorFile(), file(QStringLiteral("temp%1.rtf").arg(second)));
}

} // namespace
