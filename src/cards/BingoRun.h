#pragma once

#include "platform/files/FileReplacement.h"

#include <QByteArray>
#include <QString>

#include <functional>

class Printer;
class RichTextBox;
struct SharedState;

// The two ways a bingo run ends up with the call sheet and BingoCardCount cards: straight on the
// printer, or as one RTF file for the word processor with a page per card. The print screen
// shows the progress and the outcome.

// What a run did.
struct BingoRunResult
{
    enum class Outcome {
        Printed,          // the call sheet and every card went to the printer
        PrinterFailed,    // a job could not be printed; the run stopped there
        Opened,           // the file was handed to the word processor
        NoWordProcessor,  // the file was written but nothing could open it
        NotWritten,       // the file could not be written in full; an earlier one stays whole
    };
    Outcome outcome = Outcome::Printed;
    bool callSheetPrinted = false;
    int cardsPrinted = 0;
    QString file;
    // How the file's write ended, for a run that wrote one.
    FileReplacement::Saved written;
};

// Told the number of each card once it is done.
using CardDone = std::function<void(int card)>;

// The call sheet in the box as one portrait job, then a landscape job per card.
BingoRunResult PrintBingoRun(const RichTextBox& callSheet, Printer& printer, SharedState& state,
                             const CardDone& cardDone);

// Appends the cards as text to the call sheet in the box, a page-break marker before each, writes
// the box as RTF, the markers turned into page breaks, to the next temporary RTF file of the
// program folder (through FileReplacement, in one write) and opens the file with the desktop's
// program for it.
BingoRunResult HandBingoRunToWordProcessor(RichTextBox& box, SharedState& state, const CardDone& cardDone);

// The paragraph between two pages of the box's RTF until it is replaced.
inline const QString PageBreakMarker = QStringLiteral("PPPPP");

// The RTF with every line that reads "\par PPPPP" (blanks around it aside) made "\page"; the other
// lines and the line ends stay as they are.
QByteArray ReplacePageBreakMarkers(const QByteArray& rtf);
