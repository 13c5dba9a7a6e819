/*
 * Carries out a bingo run in one of two ways. The first prints the call sheet and then each card
 * that FillBingoCard draws from the shared state. The second appends the same cards as text after
 * the call sheet in the box and writes the whole box out as one RTF file for the word processor.
 * Both report each finished card through cardDone so the caller can move its progress on. The text
 * path separates pages with a marker paragraph, which ReplacePageBreakMarkers turns into real RTF
 * page breaks just before the write.
 */
#include "cards/BingoRun.h"

#include "cards/BingoCard.h"
#include "cards/BingoCardDrawing.h"
#include "cards/BingoCardText.h"
#include "document/WorksheetFiles.h"
#include "platform/Shell.h"
#include "platform/files/FileReplacement.h"
#include "platform/printing/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "state/SharedState.h"

namespace {

void appendPageBreakMarker(RichTextBox& box)
{
    // Moving to the end first puts the marker after everything already in the box, not wherever
    // the caret happens to be.
    box.moveToEnd();
    box.setSelText(QLatin1Char('\n') + PageBreakMarker + QLatin1Char('\n'));
}

} // namespace

BingoRunResult PrintBingoRun(const RichTextBox& callSheet, Printer& printer, SharedState& state,
                             const CardDone& cardDone)
{
    BingoRunResult result;
    // The outcome starts as a failure so that every early return reports one; only a run that gets
    // through every card sets Printed.
    result.outcome = BingoRunResult::Outcome::PrinterFailed;
    printer.setOrientation(PrintOrientation::Portrait);
    if (!callSheet.print(printer, false))
        return result;
    result.callSheetPrinted = true;
    // With a card count of zero only the call sheet prints, and the run still counts as Printed.
    for (int k = 1; k <= state.BingoCardCount; ++k) {
        if (!PrintBingoCard(printer, FillBingoCard(state)))
            return result;
        // cardsPrinted is set before cardDone, so a failure at card k+1 leaves the result saying
        // k.
        result.cardsPrinted = k;
        cardDone(k);
    }
    result.outcome = BingoRunResult::Outcome::Printed;
    return result;
}

BingoRunResult HandBingoRunToWordProcessor(RichTextBox& box, SharedState& state, const CardDone& cardDone)
{
    // The first marker separates the call sheet from card 1, and the check below adds none after
    // the last card. With 3 cards that makes 3 markers and 4 pages.
    appendPageBreakMarker(box);
    for (int k = 1; k <= state.BingoCardCount; ++k) {
        AppendBingoCardText(box, FillBingoCard(state));
        if (k < state.BingoCardCount)
            appendPageBreakMarker(box);
        cardDone(k);
    }

    BingoRunResult result;
    result.file = WorksheetFiles::nextWordProcessorFile();
    result.written = FileReplacement::write(result.file, ReplacePageBreakMarkers(box.toRtf()));
    // A failed write stops here, so the shell is never asked to open a partial file.
    if (result.written.result != FileReplacement::Result::Written) {
        result.outcome = BingoRunResult::Outcome::NotWritten;
        return result;
    }
    result.outcome = Shell::Execute(result.file, true) == Shell::Failed ? BingoRunResult::Outcome::NoWordProcessor
                                                                         : BingoRunResult::Outcome::Opened;
    return result;
}

QByteArray ReplacePageBreakMarkers(const QByteArray& rtf)
{
    // A line matches only when, after trimming, it is exactly "\par " followed by the marker; a
    // marker sharing a line with other RTF stays as it is.
    const QByteArray marker = QByteArrayLiteral("\\par ") + PageBreakMarker.toLatin1();
    QList<QByteArray> lines = rtf.split('\n');
    for (QByteArray& line : lines)
        if (line.trimmed() == marker)
            line = line.endsWith('\r') ? QByteArrayLiteral("\\page\r") : QByteArrayLiteral("\\page");
    return lines.join('\n');
}
