/*
 * Checks the word-bank writers by reading back the text and run formats a RichTextBox holds.
 * writeWordRows lays the words out four to a row in 21-character columns of 12-pt Courier New.
 * writeNumberedDefinitions numbers each definition at the point size it is passed.
 */
#include "generation/WordBank.h"

#include "platform/richtext/RichTextBox.h"
#include "support/DocumentParagraphs.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Writes into a fresh box and splits its whole text at line breaks, so a final line break yields
// one last empty string.
QStringList rowsOf(const QStringList& words)
{
    RichTextBox box;
    writeWordRows(box, words);
    return box.Text().split(QLatin1Char('\n'));
}

} // namespace

TEST(WordBank, WordRowsHoldFourWordsInTwentyOneCharacterColumns)
{
    const QStringList rows = rowsOf({"cat", "volcano", "ice age", "dog", "emu"});
    ASSERT_EQ(rows.size(), 3); // two rows and the text after the last line break
    EXPECT_EQ(rows[0], QString("cat").leftJustified(21) + QString("volcano").leftJustified(21)
                           + QString("ice age").leftJustified(21) + "dog");
    EXPECT_EQ(rows[1], "emu");
    EXPECT_EQ(rows[2], "");
}

TEST(WordBank, ALongWordIsKeptApartFromTheNext)
{
    const QString twentyOne(21, QLatin1Char('a'));
    const QString twenty(20, QLatin1Char('b'));
    const QStringList rows = rowsOf({twentyOne, twenty, "c", "d"});
    // A 21-letter word fills its column with nothing left to pad, yet a blank still follows it;
    // the 20-letter word gets one pad blank, which is why both show a single blank.
    EXPECT_EQ(rows[0], twentyOne + " " + twenty + " " + QString("c").leftJustified(21) + "d");
}

TEST(WordBank, RowsAreCourierNewTwelvePoint)
{
    RichTextBox box;
    writeWordRows(box, {"cat", "dog"});
    for (const Paragraph& p : paragraphsOf(*box.document()))
        for (const TextRun& run : p.runs) {
            EXPECT_EQ(run.font, "Courier New");
            EXPECT_EQ(run.size, 12);
        }
}

TEST(WordBank, DefinitionsAreNumberedWithALeadingBlankAtTheSizeGiven)
{
    RichTextBox box;
    writeNumberedDefinitions(box, {"a small animal", "a mountain"}, 10);
    // Each definition gets a leading blank, its number, a parenthesis and two blanks, and every
    // line ends with a line break, the last one included.
    EXPECT_EQ(box.Text(), " 1)  a small animal\n 2)  a mountain\n");
    for (const Paragraph& p : paragraphsOf(*box.document()))
        for (const TextRun& run : p.runs) {
            EXPECT_EQ(run.font, "Times New Roman");
            EXPECT_EQ(run.size, 10);
        }
}
