/*
 * Tests the text and format of the teacher call sheet, which BuildCallSheet writes into a rich
 * text box from the shared word list. The fixture resets the shared state before each test, and
 * sheetLines builds the sheet and splits its plain text into lines. Parameterised cases cover
 * lists just below and at 24 words, with and without definitions, and a 1000-word list. Other
 * tests check a single word line with RTF-special characters, the character and paragraph format
 * of every line, and the four texts of the directions.
 */
#include "cards/CallSheet.h"

#include "BingoTestWords.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class CallSheet : public ::testing::Test
{
protected:
    // Resetting here keeps words and settings from one test out of the next.
    void SetUp() override { resetSharedState(); }

    QStringList sheetLines()
    {
        BuildCallSheet(box, shared());
        // The sheet ends with a newline, so the split leaves an empty last element.
        return box.Text().split(QLatin1Char('\n'));
    }

    RichTextBox box;
};

// The heading lines above the word lines: title, subtitle, blank, directions, rule, blank, column head.
constexpr int HeadLines = 7;

// columnHead and firstLine are the sixth line and the first word line expected for this list.
struct SheetKind
{
    int words;
    bool withDefinitions;
    const char* columnHead;
    const char* firstLine;
};

void PrintTo(const SheetKind& kind, std::ostream* os)
{
    *os << kind.words << (kind.withDefinitions ? " words with definitions" : " words only");
}

class CallSheetKinds : public CallSheet, public ::testing::WithParamInterface<SheetKind>
{
};

TEST_P(CallSheetKinds, HasTheHeadAndLineOfItsKind)
{
    const SheetKind& kind = GetParam();
    useBingoWords(numberedWords(kind.words), kind.withDefinitions);
    const QStringList lines = sheetLines();
    // There are seven head lines, one line per word and the empty element after the final newline,
    // so 24 words give 32 lines.
    ASSERT_EQ(lines.size(), HeadLines + kind.words + 1);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Vocabulary Bingo", "Teacher Call Sheet", ""}));
    // A list counts as large from 24 words up.
    EXPECT_EQ(lines[3], callSheetDirections(!kind.withDefinitions, kind.words >= 24));
    EXPECT_EQ(lines[4], QString(35, QLatin1Char('_')));
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], QString::fromUtf8(kind.columnHead));
    EXPECT_EQ(lines[HeadLines], QString::fromUtf8(kind.firstLine));
    EXPECT_EQ(lines.last(), "");
}

// The cases bracket the cutoff. 23 words give a "Column:" head and B I N G O letters to cross out,
// while 24 or 1000 words give "Called:" and a blank to check off. A words-only list drops the
// dashes and definition.
INSTANTIATE_TEST_SUITE_P(
    Lists, CallSheetKinds,
    ::testing::Values(SheetKind{23, true, "Column:", "B  I  N  G  O    1.  [w1] ------means w1"},
                      SheetKind{24, true, "Called:", "_____    1.  [w1] ------means w1"},
                      SheetKind{23, false, "Column:", "B  I  N  G  O    1.  [w1]"},
                      SheetKind{24, false, "Called:", "_____    1.  [w1]"},
                      SheetKind{1000, true, "Called:", "_____    1.  [w1] ------means w1"}));

TEST_F(CallSheet, WordSevenOfALargeListReadsBoxNumberWordAndDefinition)
{
    QStringList words = numberedWords(30);
    words[6] = QStringLiteral("volcano");
    useBingoWords(words);
    // Braces and a backslash must come through as plain text rather than being read as RTF.
    shared().Definitions[7] = QStringLiteral("a mountain that {erupts} \\ spits");
    // Word lines start at index HeadLines with word 1, so word 7 is at HeadLines + 6.
    EXPECT_EQ(sheetLines()[HeadLines + 6],
              QStringLiteral("_____    7.  [volcano] ------a mountain that {erupts} \\ spits"));
}

TEST_F(CallSheet, EachPartHasItsFormat)
{
    useBingoWords(numberedWords(24));
    BuildCallSheet(box, shared());

    struct Format
    {
        double size;
        bool italic;
        bool underline;
        RichTextBox::Alignment alignment;
    };
    using A = RichTextBox::Alignment;
    const QList<Format> expected = {
        {18, false, false, A::Center}, {14, false, false, A::Center}, {14, false, false, A::Center},
        {10, true, false, A::Center},  {20, false, true, A::Center},  {20, false, true, A::Center},
        {12, false, true, A::Left},
    };
    int line = 0;
    // The loop stops before the last block, which is the empty one after the final newline.
    for (QTextBlock block = box.document()->begin(); block.isValid() && block.next().isValid();
         block = block.next(), ++line) {
        // Every line after the heads is plain 12-point text aligned left.
        const Format want = line < expected.size() ? expected[line] : Format{12, false, false, A::Left};
        // An empty line has no fragment, so its block's own character format is read instead.
        const QTextCharFormat format = block.length() > 1 ? block.begin().fragment().charFormat() : block.charFormat();
        SCOPED_TRACE(block.text().toStdString());
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList("Times New Roman"));
        EXPECT_EQ(format.fontPointSize(), want.size);
        // All lines are bold, the heads included.
        EXPECT_EQ(format.fontWeight(), QFont::Bold);
        EXPECT_EQ(format.fontItalic(), want.italic);
        EXPECT_EQ(format.fontUnderline(), want.underline);
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        EXPECT_EQ(alignment == Qt::AlignHCenter, want.alignment == A::Center);
        if (block.length() > 1) {
            // A second fragment in a block would mean the line mixes formats.
            EXPECT_TRUE((++block.begin()).atEnd()) << "one format per line";
        }
    }
    // The 7 head lines and 24 word lines give 31 blocks checked.
    EXPECT_EQ(line, HeadLines + 24);
}

struct DirectionsCase
{
    bool wordsOnlyList;
    bool largeList;
    const char* text;
};

// There is one text for each combination. Small lists add calling a column letter, large lists use
// the Called column, and lists with definitions have the teacher read definitions rather than
// words.
const DirectionsCase DirectionsCases[] = {
    {true, false,
        "Teacher directions: Distribute a unique Vocabulary Bingo card to each student. Randomly call out "
        "words from below. When you call a word, randomly select a column letter (B, I, N, G, or O) and "
        "call it out as well. Cross out the column letter you call to keep track of which ones have been "
        "used. The students should scan their cards in only that column to see if they have the word that "
        "you called. If they find it, they should cover up that square on their card (also remind them that "
        "they may cover the <Free Space> on their cards at any time). The first student to cover up five "
        "squares in a line, either horizontally, vertically, or diagonally, wins the game."},
    {true, true,
        "Teacher directions: Distribute a unique Vocabulary Bingo card to each student. Randomly call out "
        "words from below. Make a check mark in the <Called> column beside the word to keep track of which "
        "ones have been used. The students should scan their cards to see if they have the word that you "
        "called. If they find it, they should cover up that square on their card (also remind them that "
        "they may cover the <Free Space> on their cards at any time). The first student to cover up five "
        "squares in a line, either horizontally, vertically, or diagonally, wins the game."},
    {false, false,
        "Teacher directions: Distribute a unique Vocabulary Bingo card to each student. Randomly call out "
        "definitions from below (the word that matches the definition is in brackets preceding the "
        "definition. It should NOT be read out loud...). When you call a word, randomly select a column "
        "letter (B, I, N, G, or O) and call it out as well. Cross out the column letter you call to keep "
        "track of which ones have been used. The students should scan their cards in only that column to "
        "see if they have the word matching the definition that you called. If they find it, they should "
        "cover up that square on their card (also remind them that they may cover the <Free Space> on their "
        "cards at any time). The first student to cover up five squares in a line, either horizontally, "
        "vertically, or diagonally, wins the game."},
    {false, true,
        "Teacher directions: Distribute a unique Vocabulary Bingo card to each student. Randomly call out "
        "definitions from below (the word that matches the definition is in brackets preceding the "
        "definition. It should NOT be read out loud...). Make a check mark in the <Called> column beside "
        "the word to keep track of which ones have been used. The students should scan their cards to see "
        "if they have the word matching the definition that you called. If they find it, they should cover "
        "up that square on their card (also remind them that they may cover the <Free Space> on their cards "
        "at any time). The first student to cover up five squares in a line, either horizontally, "
        "vertically, or diagonally, wins the game."},
};

TEST(CallSheetDirections, FitTheListAndItsWayOfFillingCards)
{
    // The message names the case whose text differs.
    for (const DirectionsCase& c : DirectionsCases)
        EXPECT_EQ(callSheetDirections(c.wordsOnlyList, c.largeList), QString::fromUtf8(c.text))
            << "words only " << c.wordsOnlyList << ", large " << c.largeList;
}

} // namespace
