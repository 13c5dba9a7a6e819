/*
 * Writes the riddle line, then the letter block, then the word bank. The letter block is built by
 * RiddleBlocks from the punchline and from insertion points drawn at random. Every style call
 * comes before the text it styles, because it applies to the text written next.
 */
#include "generation/RiddleBlackOut.h"

#include "generation/RiddleBlock.h"
#include "generation/WordBank.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

#include <QStringList>

namespace {

// Words and Definitions are indexed from 1 with slot 0 unused, so the list starts at index 1;
// count must lie between 0 and MaxWords.
QStringList entries(const std::array<QString, SharedState::MaxWords + 1>& values, int count)
{
    return QStringList(values.begin() + 1, values.begin() + 1 + count);
}

} // namespace

void WriteRiddleBlackOutPuzzle(RichTextBox& box, QString& answerKey)
{
    const SharedState& state = shared();
    const int count = state.WordCount;

    box.setSelItalic(true);
    box.setSelFontSize(14);
    box.setSelBold(true);
    box.setSelUnderline(true);
    box.setSelText(QLatin1String("Riddle: ") + state.RiddleText + QLatin1String("\n\n"));
    box.setSelItalic(false);
    box.setSelUnderline(false);

    // The key is replaced, not added to.
    answerKey = QLatin1String("Answer: ") + state.RiddlePunchline;

    const QStringList words = entries(state.Words, count);
    const RiddleBlock block = RiddleBlocks::build(
        state.RiddlePunchline, words, RiddleBlocks::drawInsertionPositions(int(state.RiddlePunchline.size()), count));

    // With definitions given, the block has no blank lines around it and uses 14 pt instead of 20.
    const QString apart = state.GiveDefinitions ? QString() : QStringLiteral("\n\n");
    box.setSelText(apart);
    box.setSelFontName(QStringLiteral("Times New Roman"));
    box.setSelFontSize(state.GiveDefinitions ? 14 : 20);
    box.setSelBold(true);
    box.setSelAlignment(RichTextBox::Alignment::Center);
    box.setSelText(RiddleBlocks::text(block));
    box.setSelText(apart);

    WriteRiddleBlackOutWordBank(box);
}

void WriteRiddleBlackOutWordBank(RichTextBox& box)
{
    const SharedState& state = shared();
    const int count = state.WordCount;

    // Moving to the end first makes the bank follow whatever the box holds, wherever the selection
    // was left.
    box.moveToEnd();
    box.setSelUnderline(true);
    box.setSelFontSize(14);
    box.setSelBold(true);
    // The line break comes before the alignment, so that the block's last line stays centred.
    box.setSelText(QStringLiteral("\n"));
    box.setSelAlignment(RichTextBox::Alignment::Left);
    // The heading is underlined and followed by a run of 36 underscores.
    box.setSelText(QLatin1String("Black Out These Words In The Puzzle Above:") + QString(36, QLatin1Char('_'))
                   + QLatin1Char('\n'));
    box.setSelUnderline(false);
    box.setSelBold(false);

    // Either the numbered definitions at 12 pt, or the words as stored, four to a row.
    if (state.GiveDefinitions)
        writeNumberedDefinitions(box, entries(state.Definitions, count), 12);
    else
        writeWordRows(box, entries(state.Words, count));
    // A closing rule of 90 underscores, with no line break after it.
    box.setSelText(QString(90, QLatin1Char('_')));
}
