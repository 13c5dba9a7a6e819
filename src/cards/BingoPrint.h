#pragma once

#include "platform/windows/WizardStep.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class RichTextBox;

// The last screen of Bingo Cards and Bulletin Board Signs: says what will be printed, offers the
// bingo cards' way of printing, and on "Print!" runs the bingo run (Timer1) or the sign run
// (Timer2). For bingo cards the call sheet is composed into the hidden QuizBox when it loads.
class BingoPrint final : public WizardStep
{
    Q_OBJECT

public:
    explicit BingoPrint(QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // The hidden box that holds the call sheet (and, on the way to the word processor, the cards).
    RichTextBox* QuizBox() const { return m_quizBox; }

protected:
    void Form_Load() override;

private:
    bool forSigns() const;
    // Sets the status text and shows it at once: the runs let no events through.
    void showStatus(const QString& text);

    QLabel* Label2 = nullptr;          // the status text
    QGroupBox* Frame1 = nullptr;       // "Printing Options"
    QRadioButton* Option1 = nullptr;   // "Direct Print (HIGHLY RECOMENDED)"
    QRadioButton* Option2 = nullptr;   // "Send to Word Processor (Only if Direct Print has problems)"
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Print!"
    QPushButton* Command2 = nullptr;   // "<<Back"
    QTimer* Timer1 = nullptr;          // the bingo run
    QTimer* Timer2 = nullptr;          // the sign run
    RichTextBox* m_quizBox = nullptr;  // QuizBox
};
