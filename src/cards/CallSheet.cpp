/*
 * Composes the teacher's call sheet by setting selection formats and then inserting text at the
 * caret, so each setSel call shapes only the text inserted after it. isLargeBingoList on the word
 * count picks between the check-mark layout and the column-letter layout, both for the directions
 * and for the lines. WordsOnlyList decides whether the lines carry definitions and whether the
 * teacher reads words or definitions.
 */
#include "cards/CallSheet.h"

#include "cards/BingoCard.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

namespace {

const QString Face = QStringLiteral("Times New Roman");

} // namespace

// The directions are built from four pieces in a fixed order. The second piece ends in
// mid-sentence ("...if they have ") and the third completes it, so the pieces cannot be reordered
// on their own.
QString callSheetDirections(bool wordsOnlyList, bool largeList)
{
    QString directions = QStringLiteral("Teacher directions: Distribute a unique Vocabulary Bingo card to each student. ");
    directions += wordsOnlyList
                      ? QStringLiteral("Randomly call out words from below. ")
                      : QStringLiteral("Randomly call out definitions from below (the word that matches the definition "
                                       "is in brackets preceding the definition. It should NOT be read out loud...). ");
    directions += largeList
                      ? QStringLiteral("Make a check mark in the <Called> column beside the word to keep track of which "
                                       "ones have been used. The students should scan their cards to see if they have ")
                      : QStringLiteral("When you call a word, randomly select a column letter (B, I, N, G, or O) and call "
                                       "it out as well. Cross out the column letter you call to keep track of which "
                                       "ones have been used. The students should scan their cards in only that column "
                                       "to see if they have ");
    directions += wordsOnlyList ? QStringLiteral("the word that you called. ")
                                : QStringLiteral("the word matching the definition that you called. ");
    directions += QStringLiteral("If they find it, they should cover up that square on their card (also remind them "
                                 "that they may cover the <Free Space> on their cards at any time). The first student "
                                 "to cover up five squares in a line, either horizontally, vertically, or diagonally, "
                                 "wins the game.");
    return directions;
}

void BuildCallSheet(RichTextBox& box, const SharedState& state)
{
    const bool large = isLargeBingoList(state.WordCount);
    // Clearing first means a repeated load rebuilds the sheet instead of stacking a second copy
    // below the first.
    box.clear();
    box.setSelFontSize(18);
    box.setSelBold(true);
    box.setSelFontName(Face);
    box.setSelAlignment(RichTextBox::Alignment::Center);
    box.setSelText(QStringLiteral("Vocabulary Bingo\n"));
    box.setSelFontSize(14);
    box.setSelText(QStringLiteral("Teacher Call Sheet\n\n"));
    box.setSelFontSize(10);
    // Bold and the face are set again before the directions, so the formatting of the directions
    // does not rest on what the title lines left selected.
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelFontName(Face);
    box.setSelText(callSheetDirections(state.WordsOnlyList, large) + QLatin1Char('\n'));
    box.setSelItalic(false);
    box.setSelFontSize(20);
    box.setSelUnderline(true);
    // The rule is 35 underscores at 20 pt. Underline stays on through the 12 pt column heading
    // below and is switched off only before the word lines.
    box.setSelText(QString(35, QLatin1Char('_')) + QStringLiteral("\n\n"));
    box.setSelFontSize(12);
    box.setSelAlignment(RichTextBox::Alignment::Left);
    box.setSelText(large ? QStringLiteral("Called:\n") : QStringLiteral("Column:\n"));
    box.setSelUnderline(false);
    // The word lines inherit the 12 pt, left-aligned, bold, non-underlined formatting set just
    // above.
    AppendCallSheetLines(box, state);
}

void AppendCallSheetLines(RichTextBox& box, const SharedState& state)
{
    // A large list gets a blank to tick; a small list repeats the five column letters, which the
    // teacher crosses out per call.
    const QString prefix =
        isLargeBingoList(state.WordCount) ? QStringLiteral("_____   ") : QStringLiteral("B  I  N  G  O   ");
    QString lines;
    // Words and Definitions are read from index 1 to WordCount inclusive. For example, word 3
    // "cat" on a small list that is not words-only gives "B  I  N  G  O    3.  [cat] ------"
    // followed by its definition.
    for (int i = 1; i <= state.WordCount; ++i) {
        lines += prefix + QLatin1Char(' ') + QString::number(i) + QStringLiteral(".  [") + state.Words[i]
                 + QLatin1Char(']');
        if (!state.WordsOnlyList)
            lines += QStringLiteral(" ------") + state.Definitions[i];
        lines += QLatin1Char('\n');
    }
    // All lines are inserted in one call, so they share a single run of formatting.
    box.setSelText(lines);
}
