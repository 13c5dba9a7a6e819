/*
 * Builds the CLOZE worksheet by calling WordDraw::Start once and then WordDraw::Next once per item
 * to get each word's index. That index picks both the word, shown as its letter pattern under the
 * shared cloze options, and its definition.
 */
#include "generation/ClozeWorksheet.h"

#include "generation/ClozePattern.h"
#include "generation/NumberedItems.h"
#include "generation/WordDraw.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

void WriteClozeWorksheet(RichTextBox& box, QString& answerKey)
{
    SharedState& state = shared();
    const ClozeOptions options{state.LetterPattern, state.ClozeEveryLetters, state.ClozeBlanksAtATime};
    // Definitions are written only when the list carries them and they are asked for; a words-only
    // list overrides GiveDefinitions.
    const bool withDefinitions = !state.WordsOnlyList && state.GiveDefinitions;
    const int count = state.WordCount;

    WordDraw::Start(state, count);
    for (int item = 1; item <= count; ++item) {
        const int k = WordDraw::Next(state, count);
        const QString itemLine = NumberedItems::number(item, 5) + clozeWorksheetPattern(state.Words[k], options);
        if (withDefinitions) {
            NumberedItems::writeItemLine(box, itemLine);
            NumberedItems::writeDefinitionLine(box, state.Definitions[k]);
        } else {
            // Without definitions the item goes in as plain text at the caret and is followed by
            // one blank line.
            box.setSelText(itemLine + QLatin1String("\n\n"));
        }
        // The key passes width 4 where the worksheet line passes 5, and it holds the word itself,
        // not its pattern.
        answerKey += NumberedItems::number(item, 4) + state.Words[k] + QLatin1Char('\n');
    }
}
