/*
 * Fills the handwriting sheet by alternating text typed into the box with strips pasted through
 * the HandwritingStrips callbacks. showStripWindow must run before pasteStrip, because it leaves
 * the strip for the shared CurrentWord on the clipboard.
 */
#include "generation/HandwritingSheet.h"

#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

void WriteHandwritingSheet(RichTextBox& box, const HandwritingStrips& strips)
{
    SharedState& state = shared();
    // Without tracing letters, CurrentWord is cleared and the strip is made once before the loop;
    // every later paste reuses that clipboard strip.
    if (!state.ShowTracingLetters) {
        state.CurrentWord.clear();
        strips.showStripWindow();
    }
    for (int i = 1; i <= state.WordCount; ++i) {
        if (state.ShowTypedWord) {
            box.setSelAlignment(RichTextBox::Alignment::Left);
            box.moveToEnd();
            box.setSelFontSize(16);
            box.setSelFontName(QStringLiteral("Times New Roman"));
            box.setSelText(QString(10, QLatin1Char(' ')) + state.Words[i]);
            // The separator is written only when a definition follows the typed word.
            if (state.GiveDefinitions)
                box.setSelText(QStringLiteral("---  "));
        } else {
            // Without the typed word, only the definition follows, centred, bold and at 12 pt.
            box.setSelAlignment(RichTextBox::Alignment::Center);
            box.setSelFontSize(12);
            box.setSelBold(true);
        }
        if (state.GiveDefinitions) {
            box.setSelItalic(true);
            box.setSelText(state.Definitions[i] + QLatin1Char('\n'));
            box.setSelItalic(false);
        } else if (state.ShowTypedWord) {
            box.setSelText(QStringLiteral("\n"));
        }
        if (state.ShowTracingLetters) {
            state.CurrentWord = state.Words[i];
            strips.showStripWindow();
        }
        // Colour and centring are reset before each paste, so the strip is centred whatever
        // formatting came before it.
        box.setSelColor(Qt::black);
        box.setSelAlignment(RichTextBox::Alignment::Center);
        strips.pasteStrip();
        box.moveToEnd();
        box.setSelText(QStringLiteral("\n"));
    }
    // The caret returns to the start once every word is written.
    box.setSelStart(0);
}
