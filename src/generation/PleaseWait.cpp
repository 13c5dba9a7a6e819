#include "generation/PleaseWait.h"

#include "document/QuizForm.h"
#include "generation/BlackOutWorksheet.h"
#include "generation/ClozeWorksheet.h"
#include "generation/ColorInClues.h"
#include "generation/ColorSheetForm.h"
#include "generation/DictionaryHuntWorksheet.h"
#include "generation/HandwritingForm.h"
#include "generation/HandwritingSheet.h"
#include "generation/MazeClueBank.h"
#include "generation/Misspelling.h"
#include "generation/OneInsert.h"
#include "generation/RiddleBlackOut.h"
#include "generation/SpellingQuiz.h"
#include "generation/WordMazeForm.h"
#include "generation/WorksheetHeading.h"
#include "platform/Clipboard.h"
#include "platform/Pictures.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPixmap>

namespace {

constexpr double kLabel1Width = 6255;
constexpr double kLabel1Height = 2445;
constexpr int kWaitMs = 1000;

} // namespace

PleaseWait::PleaseWait(QWidget* parent)
    : FullScreenForm("kezback2.jpg", parent)
{
    WizardLook::setBackground(this, QColor(192, 192, 255));

    Label1 = WizardLook::makeLabel("Label1", QStringLiteral("Please wait while this activity is created..."),
                                   WizardLook::timesBold(36), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    Image1 = WizardLook::named<QLabel>("Image1", this);
    Image1->hide();

    // Esc before the tick unloads the screen, which stops the timer: nothing is generated.
    Timer1 = makeTimer("Timer1", kWaitMs, &PleaseWait::Timer1_Timer);
}

void PleaseWait::Form_Load()
{
    coverScreen();
    placeCentred(Label1, (screenH() - kLabel1Height) / 2, kLabel1Width, kLabel1Height);
    Timer1->start();
}

void PleaseWait::Timer1_Timer()
{
    // A tick run by hand must not leave the timer to tick again inside a picture window's wait.
    Timer1->stop();
    BuildWorksheet();
}

RichTextBox& PleaseWait::quizBox() const
{
    return *m_quiz->QuizBox();
}

void PleaseWait::BuildWorksheet()
{
    // A fresh worksheet window for every worksheet; its load shows it.
    if (!m_quiz)
        m_quiz = new QuizForm;
    m_quiz->Load();

    AnswerKeyText.clear();
    MisspellRule = 0;
    writeHeading();
    if (!writeActivity())
        return;

    writeAnswerKey(*m_quiz->AnswerBox(), shared().WorksheetHeading, AnswerKeyText);
    // Both boxes open at their top, the answer key as the worksheet.
    quizBox().setSelStart(0);
    m_quiz->AnswerBox()->setSelStart(0);
    m_quiz->Show();
    Unload();
}

void PleaseWait::writeHeading()
{
    const SharedState& state = shared();
    std::function<void()> pasteClipArt;
    if (state.AutoClipArtOn) {
        // A missing file, or one that is not a picture, is passed over.
        const QImage picture = Pictures::load(state.AutoClipArtPicture);
        if (!picture.isNull()) {
            Image1->setPixmap(QPixmap::fromImage(picture));
            Clipboard::clear();
            Clipboard::setPicture(Image1->pixmap().toImage());
            pasteClipArt = [quiz = m_quiz] { quiz->pastePicture(); };
        }
    }
    writeWorksheetHeading(quizBox(),
                          {state.HeadingBlanksLine1, state.HeadingBlanksLine2, state.WorksheetHeading,
                           state.WorksheetDirections},
                          pasteClipArt);
}

void PleaseWait::startItems(const QString& lineBreaks, double pointSize)
{
    RichTextBox& box = quizBox();
    box.setSelText(lineBreaks);
    box.setSelFontSize(pointSize);
    box.setSelFontName(QStringLiteral("Times New Roman"));
}

// The one place where each activity's lead-in and generator are chosen.
bool PleaseWait::writeActivity()
{
    switch (shared().ActivityCode) {
    case Activity::Cloze:
        startItems(QStringLiteral("\n"), 14);
        WriteClozeWorksheet();
        break;
    case Activity::BlackOut:
        startItems(QStringLiteral("\n\n"), 14);
        WriteBlackOutWorksheet();
        break;
    case Activity::SpellingQuiz:
        quizBox().setSelText(QStringLiteral("\n\n"));
        quizBox().setSelFontSize(12);
        quizBox().setSelFontName(SpellingQuizFont());
        quizBox().setSelBold(false);
        WriteSpellingQuiz();
        break;
    case Activity::Maze:
        startItems(QStringLiteral("\n\n"), 14);
        if (!WordMazeForm::makeMaze(this)) {
            // Without a maze only after its message; when the program has ended, nothing at all.
            if (!Program::hasEnded())
                abandonWorksheet();
            return false;
        }
        pastePictureLine();
        WriteMazeClueBank();
        break;
    case Activity::ColorIn:
        m_quiz->setAnswersEnabled(false);
        (new ColorSheetForm)->ShowModal(this);
        // Esc on the picture window ends the program, which does not stop this handler: nothing
        // more is written or shown.
        if (Program::hasEnded())
            return false;
        pastePictureLine();
        WriteColorInClues();
        break;
    case Activity::Handwriting:
        startItems(QStringLiteral("\n\n"), 14);
        m_quiz->setAnswersEnabled(false);
        WriteHandwritingSheet();
        break;
    case Activity::DictionaryHunt:
        startItems(QStringLiteral("\n\n"), 14);
        WriteDictionaryHuntWorksheet();
        break;
    case Activity::RiddleBlackOut:
        quizBox().setSelText(shared().GiveDefinitions ? QStringLiteral("\n") : QStringLiteral("\n\n"));
        WriteRiddleBlackOutPuzzle();
        break;
    default:
        break;
    }
    return true;
}

void PleaseWait::abandonWorksheet()
{
    m_quiz->Unload();
    Program::ShowTitle();
    Unload();
}

void PleaseWait::pastePictureLine()
{
    RichTextBox& box = quizBox();
    m_quiz->QuizBoxView()->setFocus();
    box.moveToEnd();
    box.setSelAlignment(RichTextBox::Alignment::Center);
    m_quiz->pastePicture();
    Clipboard::clear();
    box.moveToEnd();
    box.setSelText(QStringLiteral("\n"));
    box.setSelAlignment(RichTextBox::Alignment::Center);
}

void PleaseWait::WriteClozeWorksheet()
{
    writeInOneInsert(quizBox(), [this](RichTextBox& box) { ::WriteClozeWorksheet(box, AnswerKeyText); });
}

void PleaseWait::WriteBlackOutWorksheet()
{
    writeInOneInsert(quizBox(), [this](RichTextBox& box) { ::WriteBlackOutWorksheet(box, AnswerKeyText); });
}

void PleaseWait::WriteSpellingQuiz()
{
    writeInOneInsert(quizBox(), [this](RichTextBox& box) {
        ::WriteSpellingQuiz(box, AnswerKeyText, MisspellStartRule, [this] { MisspellWord(); });
    });
}

void PleaseWait::MisspellWord()
{
    QString& word = shared().CurrentWord;
    word = ::MisspellWord(word, MisspellStartRule, MisspellRule);
}

void PleaseWait::WriteMazeClueBank()
{
    // A few dozen inserts at most: written straight into the box, as the clue bank's first
    // alignment applies to the line after the maze.
    ::WriteMazeClueBank(quizBox(), shared(), AnswerKeyText);
}

// Written straight into the worksheet box: the clues start by left-aligning the paragraph under
// the picture, which one insertion of their own could not change, and they are few.
void PleaseWait::WriteColorInClues()
{
    ::WriteColorInClues(quizBox(), shared());
}

void PleaseWait::WriteHandwritingSheet()
{
    // Every strip window's wait would repaint the growing worksheet; it is painted once at the end.
    QWidget* view = m_quiz->QuizBoxView();
    view->setUpdatesEnabled(false);
    ::WriteHandwritingSheet(quizBox(), {[this] { (new HandwritingForm)->ShowModal(this); },
                                        [quiz = m_quiz] { quiz->pastePicture(); }});
    view->setUpdatesEnabled(true);
}

void PleaseWait::WriteDictionaryHuntWorksheet()
{
    writeInOneInsert(quizBox(), [this](RichTextBox& box) { ::WriteDictionaryHuntWorksheet(box, AnswerKeyText); });
}

void PleaseWait::WriteRiddleBlackOutPuzzle()
{
    writeInOneInsert(quizBox(), [this](RichTextBox& box) { ::WriteRiddleBlackOutPuzzle(box, AnswerKeyText); });
}
