/*
 * Checks that WriteMazeClueBank writes the right bank for each clue type after a pasted maze line,
 * and that it fills the answer key. It compares the box's text, the heading's format and the
 * clues' format. The test calls SetUp again for each case, so every clue type starts from a fresh
 * "[maze]\n" with the caret at its end, in centred 14-pt Times New Roman. `before` holds the box's
 * length at that point, and select() counts its offsets from it.
 */
#include "generation/MazeClueBank.h"

#include "platform/richtext/RichTextBox.h"
#include "state/MazeClueType.h"
#include "state/SharedState.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Words and Meanings are parallel. MazeWordOrder[k] takes PathOrder[k-1], so path position 1 holds
// word 3 ("ice age"), position 2 holds word 1 ("cat"), and so on.
const char* const Words[] = {"cat", "volcano", "ice age", "dog", "emu"};
const char* const Meanings[] = {"a pet", "a mountain that erupts", "a cold time", "a loyal pet", "a big bird"};
const int16_t PathOrder[] = {3, 1, 5, 2, 4};

// One expected bank line: each word but the last padded to 21 characters, then the last word and a
// newline, so {"dog"} gives just "dog\n".
QString row(const QStringList& words)
{
    QString text;
    for (int i = 0; i + 1 < words.size(); ++i)
        text += words[i].leftJustified(21);
    return text + words.back() + QLatin1Char('\n');
}

// The leading break ends the line after the maze; the heading text sits between that break and the
// trailing one.
const QString Heading = QStringLiteral("\nClue Bank:____________________________________\n");
// Ninety underscores close the bank, with no newline after them.
const QString Closing(90, QLatin1Char('_'));

// One clue type with its expected text and the font name and size its clues should carry.
struct BankCase
{
    int16_t type;
    QString bank; // what follows the maze, "" for none
    const char* font;
    double size;
};

} // namespace

// The box as the frame leaves it after the pasted maze: centred, 14-pt Times New Roman.
class MazeClueBankTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state.WordCount = 5;
        for (int k = 1; k <= 5; ++k) {
            state.Words[k] = QLatin1String(Words[k - 1]);
            state.Definitions[k] = QLatin1String(Meanings[k - 1]);
            state.MazeWordOrder[k] = PathOrder[k - 1];
        }
        box.setText(QStringLiteral("[maze]\n"));
        box.moveToEnd();
        box.setSelAlignment(RichTextBox::Alignment::Center);
        box.setSelFontName(QStringLiteral("Times New Roman"));
        box.setSelFontSize(14);
        // Offsets passed to select() count from here, the end of the maze line.
        before = box.length();
    }

    void select(int from, int length)
    {
        box.setSelStart(before + from);
        box.setSelLength(length);
    }

    SharedState state;
    RichTextBox box;
    int before = 0;
};

TEST_F(MazeClueBankTest, EachClueTypeWritesItsBankAndTheKeyInPathOrder)
{
    // The path-order cases read ice age, cat, emu, volcano, dog (words 3, 1, 5, 2, 4). The
    // list-order cases keep the order of Words. NoClues adds nothing and leaves the box's own
    // font.
    const BankCase cases[] = {
        {MazeClue::WordsInPathOrder, Heading + row({"ice age", "cat", "emu", "volcano"}) + row({"dog"}) + Closing,
         "Courier New", 12},
        {MazeClue::WordsInListOrder, Heading + row({"cat", "volcano", "ice age", "dog"}) + row({"emu"}) + Closing,
         "Courier New", 12},
        {MazeClue::DefinitionsInPathOrder,
         Heading + " 1)  a cold time\n 2)  a pet\n 3)  a big bird\n 4)  a mountain that erupts\n 5)  a loyal pet\n"
             + Closing,
         "Times New Roman", 10},
        {MazeClue::DefinitionsInListOrder,
         Heading + " 1)  a pet\n 2)  a mountain that erupts\n 3)  a cold time\n 4)  a loyal pet\n 5)  a big bird\n"
             + Closing,
         "Times New Roman", 10},
        {MazeClue::NoClues, "", "Times New Roman", 14},
    };
    // The key lists the words in path order for every clue type, NoClues included.
    const QString key = QStringLiteral("Here are the vocabulary words in the order they appear in the maze:\n\n"
                                       "1)  ice age\n2)  cat\n3)  emu\n4)  volcano\n5)  dog\n");
    for (const BankCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "clue type " << c.type);
        // Rebuilds the state and the box so this case writes onto a fresh maze line and not after
        // the previous case's bank.
        SetUp();
        state.MazeClueType = c.type;
        // Starts with leftover text so the check proves the key is replaced, not appended to.
        QString answerKey = QStringLiteral("left over");
        WriteMazeClueBank(box, state, answerKey);

        EXPECT_EQ(answerKey, key);
        EXPECT_EQ(box.Text(), QStringLiteral("[maze]\n") + c.bank);
        if (c.bank.isEmpty())
            continue;

        // The heading line, after the break that ends the maze's line: bold, underlined, 14 pt, left.
        select(1, int(Heading.size()) - 2);
        EXPECT_EQ(box.SelBold(), true);
        EXPECT_EQ(box.SelUnderline(), true);
        EXPECT_EQ(box.SelFontSize(), 14);
        EXPECT_EQ(box.SelAlignment(), RichTextBox::Alignment::Left);
        // The clues and the closing line in the clues' font, neither bold nor underlined.
        select(int(Heading.size()), int(c.bank.size() - Heading.size()));
        // This selection runs from the end of the heading to the end of the bank, so it covers
        // every clue and the closing line.
        EXPECT_EQ(box.SelFontName(), QString::fromLatin1(c.font));
        EXPECT_EQ(box.SelFontSize(), c.size);
        EXPECT_EQ(box.SelBold(), false);
        EXPECT_EQ(box.SelUnderline(), false);
    }
}
