/*
 * The wizard's print screen for both bingo cards and bulletin-board signs. Form_Load lays out the
 * widgets in twips; for bingo it also writes the call sheet into the screen's RichTextBox, which
 * both bingo runs are given. The Print button asks for confirmation, hides the buttons and starts
 * a timer: Timer1 runs the bingo job, to the printer or to a word processor, and Timer2 runs the
 * signs. Every run ends by showing the title window and unloading this screen, after a success
 * message or a failure message that names the PDF folder when the printer writes files.
 */
#include "cards/BingoPrint.h"

#include "cards/BingoRun.h"
#include "cards/CallSheet.h"
#include "cards/SignRun.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/files/FileReplacement.h"
#include "platform/printing/Printer.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "state/Activity.h"
#include "state/SharedState.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

// Layout sizes in twips, passed to placeTwips; the frame and progress bar are centred on the
// screen width.
constexpr double kLabel2Left = 1500;
constexpr double kLabel2Top = 600;
constexpr double kFrameWidth = 8400;
constexpr double kFrameHeight = 1140;
constexpr double kProgressHeight = 450;

// An OK-only box with the exclamation icon and an empty title.
void tellTheTeacher(const QString& text)
{
    MsgBox(text, MsgButtons::OK, QString(), MsgIcon::Exclamation);
}

// Without a printer the jobs are PDF files in a folder, and the message names it.
QString bingoFailure(const BingoRunResult& result, int cards, const QString& folder)
{
    if (!folder.isEmpty()) {
        // No call sheet means the run stopped before any card, so the message speaks of no cards.
        if (!result.callSheetPrinted)
            return QStringLiteral("The call sheet could not be saved as a PDF file in the folder \"%1\", so no Bingo "
                                  "Cards were printed. %2.")
                .arg(folder, Printer::fileFolderAdvice(folder));
        // With cardsPrinted = 3 and cards = 10, the message names card 4 as the failed file and
        // says 3 of the 10 were saved.
        return QStringLiteral("The PDF file of card %1 could not be saved in the folder \"%2\": the call sheet and %3 "
                              "of the %4 Bingo Cards were saved there. %5.")
            .arg(QString::number(result.cardsPrinted + 1), folder, QString::number(result.cardsPrinted),
                 QString::number(cards), Printer::fileFolderAdvice(folder));
    }
    if (!result.callSheetPrinted)
        return QStringLiteral("The printer could not print the call sheet, so no Bingo Cards were sent to your "
                              "printer.");
    return QStringLiteral("The printer stopped at card %1: the call sheet and %2 of the %3 Bingo Cards were sent to "
                          "your printer.")
        .arg(result.cardsPrinted + 1)
        .arg(result.cardsPrinted)
        .arg(cards);
}

QString signFailure(const SignRunResult& result, int signs, const QString& folder)
{
    // Signs have no call sheet, so there is one case per destination.
    if (!folder.isEmpty())
        return QStringLiteral("The PDF file of sign %1 could not be saved in the folder \"%2\": %3 of the %4 signs "
                              "were saved there. %5.")
            .arg(QString::number(result.signsPrinted + 1), folder, QString::number(result.signsPrinted),
                 QString::number(signs), Printer::fileFolderAdvice(folder));
    return QStringLiteral("The printer stopped at sign %1: %2 of the %3 signs were sent to your printer.")
        .arg(result.signsPrinted + 1)
        .arg(result.signsPrinted)
        .arg(signs);
}

} // namespace

// Widgets are created and styled here; their positions are set in Form_Load.
BingoPrint::BingoPrint(QWidget* parent)
    : WizardStep(WizardScreen::BingoPrint, QStringLiteral("kezback2.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Print"));
    WizardLook::setBackground(this, QColor(128, 128, 255));

    Label2 = named<QLabel>("Label2", this);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);

    Frame1 = named<QGroupBox>("Frame1", this, QStringLiteral("Printing Options"));
    Frame1->setFont(timesBold(9.75, true));
    WizardLook::setFaceColours(Frame1, QColor(192, 192, 255), Qt::black);
    Frame1->setAutoFillBackground(true);
    Option1 = named<QRadioButton>("Option1", Frame1, QStringLiteral("Direct Print (HIGHLY RECOMENDED)"));
    Option2 = named<QRadioButton>("Option2", Frame1,
                                  QStringLiteral("Send to Word Processor (Only if Direct Print has problems)"));
    for (QRadioButton* option : {Option1, Option2}) {
        QFont font = timesBold(12);
        font.setUnderline(false); // not the frame's caption's
        option->setFont(font);
    }

    // The bar takes the frame's place in Form_Load and is shown only after Command1_Click hides
    // the frame.
    ProgressBar1 = named<QProgressBar>("ProgressBar1", this);
    ProgressBar1->setTextVisible(false); // the bar alone, without a percentage
    ProgressBar1->hide();

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &BingoPrint::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Print!"), &BingoPrint::Command1_Click);

    // Holds the call sheet that Form_Load builds for bingo. It is passed to every run, PrintSigns
    // included.
    m_quizBox = new RichTextBox(this);
    m_quizBox->setObjectName(QStringLiteral("QuizBox"));
    // Both timers are started only from Command1_Click: Timer1 for bingo, Timer2 for signs.
    Timer1 = makeTimer("Timer1", 1, &BingoPrint::Timer1_Timer);
    Timer2 = makeTimer("Timer2", 1, &BingoPrint::Timer2_Timer);
}

// The activity code decides the screen's texts, whether the frame shows and which timer runs.
bool BingoPrint::forSigns() const
{
    return shared().ActivityCode == Activity::BulletinBoardSigns;
}

void BingoPrint::Form_Load()
{
    coverScreen();
    const double W = screenW();
    placeSetupNavButtons(Command2, Command1);
    // Command1's y is in pixels, so it is converted to twips to match placeTwips. The frame's top
    // then sits 1.4 frame heights (1596 twips) above the buttons, leaving a 456-twip gap.
    const double buttonsTop = Command1->y() * Twips::perPixelY();
    const double frameTop = buttonsTop - 1.4 * kFrameHeight;
    placeTwips(Frame1, (W - kFrameWidth) / 2, frameTop, kFrameWidth, kFrameHeight);
    placeTwips(Option1, 240, 330, kFrameWidth - 480, 330);
    placeTwips(Option2, 240, 690, kFrameWidth - 480, 330);
    placeTwips(ProgressBar1, (W - kFrameWidth) / 2, frameTop, kFrameWidth, kProgressHeight);
    // Checked on every load, so direct print is the default choice.
    Option1->setChecked(true);

    const SharedState& state = shared();
    // Signs hide the options, give the label the room down to the buttons, and return before any
    // call sheet is built.
    if (forSigns()) {
        Frame1->hide();
        placeTwips(Label2, kLabel2Left, kLabel2Top, W - 2 * kLabel2Left, buttonsTop - kLabel2Top);
        Label2->setFont(timesBold(21.75));
        Label2->setText(QStringLiteral("Your bulletin board signs are ready to print. You have chosen %1 words to make "
                                       "signs for. Make sure you have enough paper in the printer, then click the "
                                       "Print button to begin.")
                            .arg(state.WordCount));
        return;
    }
    placeTwips(Label2, kLabel2Left, kLabel2Top, W - 2 * kLabel2Left, frameTop - kLabel2Top);
    Label2->setFont(timesBold(22));
    Label2->setText(QStringLiteral("Your Vocabulary Bingo Cards and Teacher Call Sheet have been created and are ready "
                                   "to print. When you click the Print button below, the call sheet and %1 Bingo Cards "
                                   "will be printed. Make sure you have enough paper in the printer, then click the "
                                   "Print button to begin.")
                        .arg(state.BingoCardCount));
    // Built at load, before Print is clicked, so both bingo runs find it in m_quizBox.
    BuildCallSheet(*m_quizBox, state);
}

void BingoPrint::showStatus(const QString& text)
{
    Label2->setText(text);
    // Repaints at once because the print run that follows keeps the event loop busy.
    Label2->repaint();
}

void BingoPrint::Command1_Click()
{
    // Any answer but Yes leaves the screen as it was.
    if (MsgBox(QStringLiteral("Proceed with printing?"), MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // Both buttons stay hidden for the rest of the run; the screen is unloaded at its end.
    Command1->hide();
    Command2->hide();
    if (forSigns()) {
        Label2->setText(QStringLiteral("Please wait while the program sends the signs to the printer. The time this "
                                       "takes will depend on the speed and memory of your printer. Please be "
                                       "patient..."));
        Timer2->start();
        return;
    }
    Label2->setText(
        QStringLiteral("Please wait while the program Generates the cards and sends them to your word processor."));
    Frame1->hide();
    ProgressBar1->setRange(0, shared().BingoCardCount);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Timer1->start();
}

void BingoPrint::Command2_Click()
{
    goBack();
}

void BingoPrint::Timer1_Timer()
{
    SharedState& state = shared();
    const int cards = state.BingoCardCount;
    ProgressBar1->setRange(0, cards);
    // Called by the run with a card number; the bar moves to it and is repainted at once for the
    // same reason as in showStatus.
    const CardDone cardDone = [this](int card) {
        ProgressBar1->setValue(card);
        ProgressBar1->repaint();
    };

    // Option1 is direct print; otherwise the cards go to the word processor.
    if (Option1->isChecked()) {
        showStatus(QStringLiteral("Please wait while the program sends the cards to the printer. The time this takes "
                                  "will depend on the speed and memory of your printer. Please be patient..."));
        Printer& printer = Printer::current();
        const BingoRunResult result = PrintBingoRun(*m_quizBox, printer, state, cardDone);
        // Only Printed counts as success; any other outcome builds the failure text, naming the
        // backend's file folder if it has one.
        if (result.outcome == BingoRunResult::Outcome::Printed) {
            showStatus(QStringLiteral("Printing Complete!"));
            MsgBox(QStringLiteral("This activity has been sent to your printer."));
        } else {
            tellTheTeacher(bingoFailure(result, cards, printer.backend().fileFolder()));
        }
        Program::ShowTitle();
        Unload();
        return;
    }

    const BingoRunResult result = HandBingoRunToWordProcessor(*m_quizBox, state, cardDone);
    switch (result.outcome) {
    // After the cards open in the word processor, the whole program ends instead of returning to
    // the title window.
    case BingoRunResult::Outcome::Opened:
        MsgBox(QStringLiteral("Note: It is recomended that you change the left and right margins to .5 inch for the "
                              "call sheet and cards to print correctly aligned..."));
        Program::End();
        return;
    case BingoRunResult::Outcome::NoWordProcessor:
        MsgBox(QStringLiteral("Error: No default Word Processor found on this machine."));
        break;
    case BingoRunResult::Outcome::Printed:
    case BingoRunResult::Outcome::PrinterFailed:
    // Outcomes other than Opened and NoWordProcessor show the refusal text from writing the file
    // when there is one, else a message naming result.file.
    case BingoRunResult::Outcome::NotWritten:
        tellTheTeacher(result.written.refusal
                           .value_or(QStringLiteral("The Bingo Cards could not be written to \"%1\", so they were "
                                                    "not opened in your word processor.")
                                         .arg(result.file)));
        break;
    }
    Program::ShowTitle();
    Unload();
}

void BingoPrint::Timer2_Timer()
{
    const SharedState& state = shared();
    Printer& printer = Printer::current();
    // The sign count in any failure message is WordCount, one sign per chosen word.
    const SignRunResult result = PrintSigns(*m_quizBox, printer, state);
    if (result.complete) {
        showStatus(QStringLiteral("Printing Complete!"));
        MsgBox(QStringLiteral("The signs have been sent to your printer."));
    } else {
        tellTheTeacher(signFailure(result, state.WordCount, printer.backend().fileFolder()));
    }
    Program::ShowTitle();
    Unload();
}
