#include "generation/BlackOutWorksheet.h"

#include "generation/BlackOutLine.h"
#include "generation/WordDraw.h"
#include "platform/RichTextBox.h"
#include "state/SharedState.h"

void WriteBlackOutWorksheet(RichTextBox& box, QString& answerKey)
{
    SharedState& state = shared();
    const int count = state.WordCount;

    WordDraw::Start(state, count);
    for (int item = 1; item <= count; ++item) {
        const int k = WordDraw::Next(state, count);
        const QString number = QString::number(item) + QLatin1String(")     ");
        box.setSelFontSize(14);
        box.setSelBold(true);
        box.setSelText(number + blackOutLine(state.Words[k]) + QLatin1Char('\n'));
        box.setSelFontSize(12);
        box.setSelBold(false);
        if (state.GiveDefinitions)
            box.setSelText(QLatin1String("        (Definition: ") + state.Definitions[k] + QLatin1String(")\n\n"));
        else
            box.setSelText(QStringLiteral("\n\n"));
        answerKey += number + state.Words[k] + QLatin1String("\n\n");
    }
}
