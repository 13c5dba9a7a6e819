/*
 * Builds and prints one sign per word: PrintSigns walks the words in order, ComposeSign rewrites
 * the shared box for each, and SignWordSize measures the word on the printer. The printer is
 * shared state here: ComposeSign turns it to landscape, and SignWordSize leaves its font set to
 * the bold face at the size found, before the box prints on it.
 */
#include "cards/SignRun.h"

#include "platform/printing/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "setup/SignFormat.h"
#include "state/SharedState.h"

namespace {

constexpr int LargestWordSize = 120;
constexpr double WidthShare = 0.9;
// Point size of the blank first line that sits above the word.
constexpr double SpacerSize = 80;
constexpr double DefinitionSize = 50;

} // namespace

int SignWordSize(Printer& printer, const QString& word, const QString& fontName)
{
    printer.setFontName(fontName);
    printer.setFontBold(true);
    const double widest = WidthShare * printer.ScaleWidth();
    int size = LargestWordSize;
    // Tries 120, 119, ... and stops at the first size that fits; if none fits, the loop ends with
    // size at 1.
    for (; size > 1; --size) {
        printer.setFontSize(size);
        if (printer.TextWidth(word) < widest)
            break;
    }
    return size;
}

void ComposeSign(RichTextBox& box, Printer& printer, const SharedState& state, int i)
{
    box.clear();
    // Landscape is set before the word is measured, so the 0.9 share is of the landscape width.
    printer.setOrientation(PrintOrientation::Landscape);
    if (state.SignContent == SignFormat::WordAndDefinition || state.SignContent == SignFormat::WordOnly) {
        box.setSelBold(true);
        box.setSelAlignment(RichTextBox::Alignment::Center);
        box.setSelFontSize(SpacerSize);
        box.setSelText(QStringLiteral("\n"));
        box.setSelFontSize(SignWordSize(printer, state.Words[i], state.WordFontName));
        box.setSelUnderline(true);
        box.setSelFontName(state.WordFontName);
        box.setSelColor(SignFormat::colorOfNumber(state.WordFontColor));
        box.setSelText(state.Words[i] + QLatin1Char('\n'));
    }
    if (state.SignContent == SignFormat::WordAndDefinition || state.SignContent == SignFormat::DefinitionOnly) {
        box.setSelBold(true);
        box.setSelAlignment(RichTextBox::Alignment::Center);
        box.setSelFontSize(DefinitionSize);
        box.setSelUnderline(false);
        box.setSelItalic(true);
        box.setSelFontName(state.DefinitionFontName);
        box.setSelColor(SignFormat::colorOfNumber(state.DefinitionFontColor));
        box.setSelText(QLatin1Char('\n') + state.Definitions[i]);
    }
}

SignRunResult PrintSigns(RichTextBox& box, Printer& printer, const SharedState& state)
{
    SignRunResult result;
    // Words and Definitions are read from 1 to WordCount. On a failed print, signsPrinted still
    // holds the count of signs before it.
    for (int i = 1; i <= state.WordCount; ++i) {
        ComposeSign(box, printer, state, i);
        if (!box.print(printer, false))
            return result;
        result.signsPrinted = i;
    }
    result.complete = true;
    return result;
}
