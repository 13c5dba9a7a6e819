/*
 * Tests the clue writer of the colour-in worksheet. colorInClues reduces the picture's regions to
 * one clue per distinct word. WriteColorInClues writes the clues into a RichTextBox after the
 * picture, in the layout that SharedState::ColorClueType picks: words or scrambled words three to
 * a row in 31-character cells, or definitions in two columns of 50 characters wrapped at 40. Text
 * is Courier New 10, and 8 once the columns pass fifteen rows. regionsOf fills the region arrays
 * as the picture window leaves them, and the ClueBox fixture writes the frame's centred picture
 * line first.
 */
#include "generation/ColorInClues.h"

#include "support/DocumentParagraphs.h"
#include "platform/Random.h"
#include "platform/richtext/RichTextBox.h"
#include "state/ColorClue.h"
#include "state/SharedState.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

struct Region
{
    const char* word;
    const char* definition;
    // Colour number: 1 to 8 have names in colorName, and other numbers name nothing.
    int color;
};

// The clue writer's input: regions with their words, as the picture window leaves them.
std::unique_ptr<SharedState> regionsOf(std::initializer_list<Region> regions, int16_t clueType)
{
    auto state = std::make_unique<SharedState>();
    int r = 0;
    for (const Region& region : regions) {
        // Incremented before storing, so the regions fill indices from 1 and RegionCount ends as
        // the number of regions given, empty ones included.
        ++r;
        state->RegionWords[r] = QLatin1String(region.word);
        state->RegionDefinitions[r] = QLatin1String(region.definition);
        state->RegionColors[r] = int16_t(region.color);
    }
    state->RegionCount = int16_t(r);
    state->ColorClueType = clueType;
    return state;
}

// A worksheet box as the frame leaves it for the clues: the picture's line, centred, caret at the end.
class ClueBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Random::reset();
        box.document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        box.setSelAlignment(RichTextBox::Alignment::Center);
        // The picture line is centred in Times New Roman 12. The checks for left alignment and
        // Courier New therefore show that the writer sets its own format.
        box.setSelText(QStringLiteral("picture\n"));
        box.setSelFontSize(12);
    }

    // The text written after the picture's line.
    QString written() const { return box.Text().mid(QStringLiteral("picture\n").size()); }
    // paragraphsOf yields the picture line's paragraph first, and mid(1) drops it.
    QList<Paragraph> writtenParagraphs() const { return paragraphsOf(*box.document()).mid(1); }

    RichTextBox box;
};

QString cell(const QString& text, const QString& color)
{
    // leftJustified only pads and never cuts, so a cell already 31 or more characters long stays
    // as it is.
    return (text + color).leftJustified(31);
}

} // namespace

TEST(ColorInClues, ColourNames)
{
    const QStringList names = {" (Blue)", " (Red)", " (Green)", " (Brown)", " (Yellow)", " (Light Blue)", " (Black)", " (Purple)"};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(colorName(c), names[c - 1]);
    // Numbers outside 1 to 8 give an empty string.
    EXPECT_EQ(colorName(0), QString());
    EXPECT_EQ(colorName(9), QString());
}

TEST(ColorInClues, OneClueForEachDistinctWordWithTheColourOfItsFirstRegion)
{
    const auto state = regionsOf({{"apple", "a fruit", 2},
                                  {"pear", "another fruit", 3},
                                  {"apple", "a fruit", 2},
                                  {"Apple", "a company", 5},
                                  {"apple", "a fruit", 2},
                                  {"", "", 4}, // a region no word reached
                                  {"apple", "a fruit", 2},
                                  {"pear", "another fruit", 7}},
                                 ColorClue::Word);
    // A repeated word keeps its first region's colour and definition, so pear stays 3, not 7. Case
    // counts, so "Apple" is a clue of its own. The empty region adds no clue.
    const QList<ColorInClue> clues = colorInClues(*state);
    ASSERT_EQ(clues.size(), 3);
    EXPECT_EQ(clues[0].word, "apple");
    EXPECT_EQ(clues[0].color, 2);
    EXPECT_EQ(clues[1].word, "pear");
    EXPECT_EQ(clues[1].definition, "another fruit");
    EXPECT_EQ(clues[1].color, 3);
    EXPECT_EQ(clues[2].word, "Apple");
    EXPECT_EQ(clues[2].color, 5);
}

TEST_F(ClueBox, WordCluesStandThreeToARowInCellsOfThirtyOneCharacters)
{
    const auto state = regionsOf({{"ant", "", 1}, {"bee", "", 2}, {"cat", "", 3}, {"dog", "", 4},
                                  {"eel", "", 5}, {"fox", "", 6}, {"gnu", "", 8}},
                                 ColorClue::Word);
    WriteColorInClues(box, *state);

    // Each third cell ends its row unpadded, followed by a line break. gnu is the seventh clue but
    // gets Purple from its colour 8, so the name follows the region's colour and not the clue
    // number.
    EXPECT_EQ(written(), cell("1) ant", " (Blue)") + cell("2) bee", " (Red)") + "3) cat (Green)\n"
                             + cell("4) dog", " (Brown)") + cell("5) eel", " (Yellow)") + "6) fox (Light Blue)\n"
                             + cell("7) gnu", " (Purple)"));
    const QList<Paragraph> rows = writtenParagraphs();
    ASSERT_EQ(rows.size(), 3);
    for (const Paragraph& row : rows) {
        EXPECT_EQ(row.alignment, RichTextBox::Alignment::Left);
        for (const TextRun& run : row.runs) {
            EXPECT_EQ(run.font, "Courier New");
            EXPECT_EQ(run.size, 10);
            EXPECT_FALSE(run.bold);
            // The clue is upright, its colour and the blanks after it italic.
            EXPECT_EQ(run.italic, run.text.startsWith(QLatin1Char(' '))) << run.text.toStdString();
        }
    }
    EXPECT_EQ(rows[0].runs[0].text, "1) ant");
    // The colour run is padded to fill the cell: 31 − 6 for "1) ant" leaves 25 characters.
    EXPECT_EQ(rows[0].runs[1].text, QString(" (Blue)").leftJustified(31 - 6));
    // The last row ends without a line break, its last cell filled out like any other.
    EXPECT_EQ(rows[2].runs.back().text, QString(" (Purple)").leftJustified(31 - 6));
}

TEST_F(ClueBox, ACellAlreadyThirtyOneCharactersWideGetsNoBlanks)
{
    const auto state = regionsOf({{"international", "", 6}, {"extraordinaryy", "", 6}, {"cat", "", 1}},
                                 ColorClue::Word);
    WriteColorInClues(box, *state);
    // "1) international (Light Blue)" is 29 characters, "2) extraordinaryy (Light Blue)" 30.
    EXPECT_EQ(written(), "1) international (Light Blue)  2) extraordinaryy (Light Blue) 3) cat (Blue)\n");

    // A fresh box with no picture line, so its whole text is compared. "1) internationally (Light
    // Blue)" is 3 + 15 + 13 = 31 characters and gets no blanks.
    RichTextBox wide;
    const auto longer = regionsOf({{"internationally", "", 6}, {"b", "", 1}}, ColorClue::Word);
    WriteColorInClues(wide, *longer);
    EXPECT_EQ(wide.Text(), "1) internationally (Light Blue)" + cell("2) b", " (Blue)"));
}

TEST_F(ClueBox, ScrambledCluesArePermutationsOfTheirWords)
{
    const auto state = regionsOf({{"Vocabulary", "", 1}, {"a", "", 2}, {"Mississippi", "", 3}, {"ice age", "", 4}},
                                 ColorClue::ScrambledWord);
    WriteColorInClues(box, *state);
    const QStringList rows = written().split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 2);
    const QStringList words = {"Vocabulary", "a", "Mississippi", "ice age"};
    const QString colors[] = {" (Blue)", " (Red)", " (Green)", " (Brown)"};
    // The rows are joined because clue 4 stands alone on the second row.
    QString rest = rows[0] + rows[1];
    for (int n = 1; n <= 4; ++n) {
        const QString prefix = QString::number(n) + ") ";
        ASSERT_TRUE(rest.startsWith(prefix)) << rest.toStdString();
        // A scramble is as long as its word, including the blank of "ice age". Sorting both
        // strings compares their characters regardless of order.
        QString scramble = rest.mid(prefix.size(), words[n - 1].size());
        QString sortedScramble = scramble;
        QString sortedWord = words[n - 1];
        std::sort(sortedScramble.begin(), sortedScramble.end());
        std::sort(sortedWord.begin(), sortedWord.end());
        EXPECT_EQ(sortedScramble, sortedWord) << scramble.toStdString();
        rest = rest.mid(prefix.size() + scramble.size());
        ASSERT_TRUE(rest.startsWith(colors[n - 1]));
        // Third cells are unpadded, so only the colour is skipped. Other cells are skipped to
        // their end: for "1) Vocabulary" that is 31 − 3 − 10 = 18 characters, " (Blue)" plus 11
        // blanks.
        rest = rest.mid(n % 3 == 0 ? colors[n - 1].size() : 31 - prefix.size() - scramble.size());
    }
    EXPECT_TRUE(rest.isEmpty());
}

TEST(ColorInClues, ScrambleTakesEachPositionOnceInTheOrderDrawn)
{
    Random::reset();
    // Positions 3, 3 (taken, drawn again), 1, 2 of "abC".
    Random::queueDraws({0.9, 0.8, 0.1, 0.5});
    // Draws are taken in order, and a draw that names a position already taken is discarded, so
    // four draws yield three characters.
    EXPECT_EQ(scrambleWord(QStringLiteral("abC")), "Cab");
    EXPECT_EQ(scrambleWord(QStringLiteral("x")), "x");
    EXPECT_EQ(scrambleWord(QString()), QString());
}

TEST(ColorInClues, DefinitionCluesWrapAtTheLastBlankWithinFortyCharacters)
{
    const struct
    {
        const char* name;
        QString text;
        int clue;
        QStringList lines;
    } cases[] = {
        {"forty characters stay whole", QString(40, 'a'), 1, {QString(40, 'a')}},
        {"break after the last blank", "1)  (Blue)- the quick brown fox jumps over the lazy dog", 1,
         {"1)  (Blue)- the quick brown fox jumps ", "    over the lazy dog"}},
        {"five blanks from clue 10", "10)  (Blue)- the quick brown fox jumps over the lazy dog", 10,
         {"10)  (Blue)- the quick brown fox jumps ", "     over the lazy dog"}},
        {"continuations wrap the same way",
         "3)  (Red)- aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo", 3,
         {"3)  (Red)- aaaa bbbb cccc dddd eeee ", "    ffff gggg hhhh iiii jjjj kkkk llll ",
          "    mmmm nnnn oooo"}},
        {"a blank at the fortieth character", QString(39, 'a') + " b", 1, {QString(39, 'a') + " ", "    b"}},
        {"no blank in forty characters", QString(45, 'x'), 1, {QString(40, 'x'), "    " + QString(5, 'x')}},
        {"a continuation with no blank after its indent", "1)  (Blue)- " + QString(50, 'y'), 1,
         {"1)  (Blue)- ", "    " + QString(36, 'y'), "    " + QString(14, 'y')}},
        {"the same from clue 10", "12)  (Red)- " + QString(50, 'y'), 12,
         {"12)  (Red)- ", "     " + QString(35, 'y'), "     " + QString(15, 'y')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A line breaks just after the last blank within 40 characters, and keeps that blank.
        // Continuations indent 4 blanks for clues below 10 and 5 from clue 10 on, and the indent
        // counts toward the 40. The indent's own blanks are no break point, so a continuation with
        // no blank is cut at 40 as "    " plus 36 letters. In the second case the 40th character
        // falls inside "over", so the first line stops at 38 characters, after "jumps ".
        const QStringList lines = wrapDefinitionClue(c.text, c.clue);
        EXPECT_EQ(lines, c.lines);
        for (const QString& line : lines)
            EXPECT_LE(line.size(), 40);
    }
}

TEST(ColorInClues, DefinitionColumnsAreIndependentListsOfLines)
{
    // Clue 1 wraps onto three lines, clue 2 onto one: clue 3 starts on row 4 of the left
    // column, clue 4 on row 2 of the right.
    const QString longClue = "1)  (Blue)- " + QString("word ").repeated(14);
    // The columns fill independently. Clues 1, 3 and 5 stack on the left as 3 + 1 + 1 lines, clues
    // 2 and 4 on the right, and row i pairs left line i with right line i.
    const QStringList rows = definitionRows({longClue, "2)  (Red)- short", "3)  (Green)- c", "4)  (Brown)- d", "5)  (Black)- e"});
    const QStringList left = wrapDefinitionClue(longClue, 1);
    ASSERT_EQ(left.size(), 3);
    // Left lines are padded to 50 even with nothing beside them, and right lines are not padded.
    EXPECT_EQ(rows, QStringList({left[0].leftJustified(50) + "2)  (Red)- short", left[1].leftJustified(50) + "4)  (Brown)- d",
                                 left[2].leftJustified(50), QString("3)  (Green)- c").leftJustified(50),
                                 QString("5)  (Black)- e").leftJustified(50)}));
}

TEST_F(ClueBox, DefinitionCluesAreNumberedInTwoColumnsOddOnTheLeft)
{
    const auto state = regionsOf({{"ant", "a small insect", 1},
                                  {"bee", "it makes honey", 2},
                                  {"ant", "a small insect", 1},
                                  {"cat", "a pet that purrs", 3},
                                  {"dog", "a pet that barks", 4},
                                  {"eel", "a long fish", 7}},
                                 ColorClue::Definition);
    WriteColorInClues(box, *state);
    // The duplicate "ant" is dropped, so five clues are numbered. The block starts with a line
    // feed, the colour name's leading blank puts two blanks after each number, and the last row
    // ends with a line break.
    EXPECT_EQ(written(), QString("\n") + QString("1)  (Blue)- a small insect").leftJustified(50) + "2)  (Red)- it makes honey\n"
                             + QString("3)  (Green)- a pet that purrs").leftJustified(50) + "4)  (Brown)- a pet that barks\n"
                             + QString("5)  (Black)- a long fish").leftJustified(50) + "\n");
    for (const Paragraph& p : writtenParagraphs())
        for (const TextRun& run : p.runs) {
            EXPECT_EQ(run.font, "Courier New");
            EXPECT_EQ(run.size, 10);
            EXPECT_FALSE(run.italic);
        }
}

TEST_F(ClueBox, DefinitionColumnsTurnSmallBeyondFifteenRows)
{
    for (int clues : {30, 31, 32}) { // 15, 16 and 16 rows
        SCOPED_TRACE(clues);
        // Entries are passed without numbers. The fresh box has no picture line, so its first
        // paragraph is the leading line feed.
        RichTextBox columns;
        QStringList entries;
        for (int k = 1; k <= clues; ++k)
            entries.append(" (Blue)- short");
        WriteColorInDefinitionColumns(columns, entries);
        const QList<Paragraph> paragraphs = paragraphsOf(*columns.document());
        // Odd clues go left, so the row count is the clue count halved and rounded up: 31 clues
        // give 16 rows.
        const int rows = (clues + 1) / 2;
        ASSERT_EQ(paragraphs.size(), rows + 2); // the LF before, the rows, the empty paragraph after
        // The size depends on rows, not clues: 30 clues in 15 rows keep 10 point.
        const double size = rows <= 15 ? 10 : 8;
        for (int i = 1; i <= rows; ++i)
            for (const TextRun& run : paragraphs[i].runs) {
                EXPECT_EQ(run.size, size);
                EXPECT_EQ(run.font, "Courier New");
            }
    }
    EXPECT_EQ(definitionRowsPointSize(15), 10);
    EXPECT_EQ(definitionRowsPointSize(16), 8);
}

TEST_F(ClueBox, AnUnknownClueTypeWritesNoClues)
{
    // Type 0 is none of the clue kinds the writer handles, so nothing follows the picture line.
    const auto state = regionsOf({{"ant", "a small insect", 1}}, 0);
    WriteColorInClues(box, *state);
    EXPECT_EQ(written(), QString());
}
