/*
 * WordDraw is started once for the shared word count and then gives one word index per item; each
 * item gets a number, the word hidden by blackOutLine, then its definition or a blank gap, and the
 * answer key gets the same number with the plain word.
 */
#include "generation/BlackOutWorksheet.h"

#include "generation/BlackOutLine.h"
#include "generation/NumberedItems.h"
#include "generation/WordDraw.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

void WriteBlackOutWorksheet(RichTextBox& box, QString& answerKey)
{
    SharedState& state = shared();
    const int count = state.WordCount;

    WordDraw::Start(state, count);
    for (int item = 1; item <= count; ++item) {
        const int k = WordDraw::Next(state, count);
        const QString number = NumberedItems::number(item, 5);
        NumberedItems::writeItemLine(box, number + blackOutLine(state.Words[k]));
        if (state.GiveDefinitions) {
            NumberedItems::writeDefinitionLine(box, state.Definitions[k]);
        } else {
            // The gap is written in 12-point, non-bold type, whatever formatting the item line
            // left selected.
            box.setSelFontSize(12);
            box.setSelBold(false);
            box.setSelText(QStringLiteral("\n\n"));
        }
        answerKey += number + state.Words[k] + QLatin1String("\n\n");
    }
}
