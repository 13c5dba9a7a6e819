#pragma once

#include "platform/windows/FullScreenForm.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QLabel;
class QTimer;
class QuizForm;
class RichTextBox;

// The "please wait" screen between the set-up and the worksheet window. One second after it
// loads, it writes the heading into a fresh worksheet window, hands over to the activity's
// generator, writes the answer key, shows the worksheet and unloads itself. Esc before then
// goes back to the title screen and nothing is generated.
class PleaseWait final : public FullScreenForm
{
    Q_OBJECT

public:
    explicit PleaseWait(QWidget* parent = nullptr);

    void Timer1_Timer();
    void BuildWorksheet();

    // The generators: each appends its items at the end of the worksheet box and leaves its
    // answer key in AnswerKeyText.
    void WriteClozeWorksheet();
    void WriteBlackOutWorksheet();
    void WriteSpellingQuiz();
    void WriteMazeClueBank();
    void WriteColorInClues();

    // Turns CurrentWord into a misspelling, from the rule MisspellStartRule names on.
    void MisspellWord();
    void WriteHandwritingSheet();
    void WriteDictionaryHuntWorksheet();
    void WriteRiddleBlackOutPuzzle();

    // The answer key the generator leaves for the frame (plain text, LF line breaks).
    QString AnswerKeyText;
    // The misspelling generator's current rule.
    int16_t MisspellRule = 0;
    // The rule the next misspelling of the current word starts at.
    int16_t MisspellStartRule = 0;

protected:
    void Form_Load() override;

private:
    void writeHeading();
    // False when the activity abandoned the worksheet.
    bool writeActivity();
    // After a maze that could not be made: no worksheet window, the title screen instead.
    void abandonWorksheet();
    // A picture window's picture from the clipboard, centred at the end of the worksheet box on a
    // line of its own; the clipboard is emptied.
    void pastePictureLine();
    // The lead-in of an activity with numbered items: line breaks, then the items' size in
    // "Times New Roman".
    void startItems(const QString& lineBreaks, double pointSize);
    RichTextBox& quizBox() const;

    QLabel* Label1 = nullptr;  // "Please wait while this activity is created..."
    QLabel* Image1 = nullptr;  // holds the AutoClipArt picture on its way to the clipboard
    QTimer* Timer1 = nullptr;  // the one-second wait before the worksheet is generated
    QPointer<QuizForm> m_quiz;
};
