#include "generation/ClozeWorksheet.h"

#include "generation/ClozePattern.h"
#include "generation/WordDraw.h"
#include "platform/RichTextBox.h"
#include "state/SharedState.h"

void WriteClozeWorksheet(RichTextBox& box, QString& answerKey)
{
    SharedState& state = shared();
    const ClozeOptions options{state.LetterPattern, state.ClozeEveryLetters, state.ClozeBlanksAtATime};
    const bool withDefinitions = !state.WordsOnlyList && state.GiveDefinitions;
    const int count = state.WordCount;

    WordDraw::Start(state, count);
    for (int item = 1; item <= count; ++item) {
        const int k = WordDraw::Next(state, count);
        const QString itemLine = QString::number(item) + QLatin1String(")     ")
                                 + clozeWorksheetPattern(state.Words[k], options);
        if (withDefinitions) {
            box.setSelFontSize(14);
            box.setSelBold(true);
            box.setSelText(itemLine + QLatin1Char('\n'));
            box.setSelFontSize(12);
            box.setSelBold(false);
            box.setSelText(QLatin1String("        (Definition: ") + state.Definitions[k] + QLatin1String(")\n\n"));
        } else {
            box.setSelText(itemLine + QLatin1String("\n\n"));
        }
        answerKey += QString::number(item) + QLatin1String(")    ") + state.Words[k] + QLatin1Char('\n');
    }
}
