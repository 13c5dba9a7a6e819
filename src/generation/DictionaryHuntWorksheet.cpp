/*
 * Writes the Dictionary Hunt worksheet. After WordDraw::Start, each WordDraw::Next gives a word
 * index; that word's hunt clue and definition are written to the box, and the word itself goes to
 * the answer key.
 */
#include "generation/DictionaryHuntWorksheet.h"

#include "generation/DictionaryHuntPattern.h"
#include "generation/NumberedItems.h"
#include "generation/WordDraw.h"
#include "state/SharedState.h"

void WriteDictionaryHuntWorksheet(RichTextBox& box, QString& answerKey)
{
    SharedState& state = shared();
    const int count = state.WordCount;

    WordDraw::Start(state, count);
    for (int item = 1; item <= count; ++item) {
        const int k = WordDraw::Next(state, count);
        NumberedItems::writeItemLine(box, NumberedItems::number(item, 5) + huntClue(state.Words[k], state.LetterPattern));
        // The definition is written for every item, whatever GiveDefinitions or WordsOnlyList
        // hold.
        NumberedItems::writeDefinitionLine(box, state.Definitions[k]);
        answerKey += NumberedItems::number(item, 4) + state.Words[k] + QLatin1Char('\n');
    }
}
