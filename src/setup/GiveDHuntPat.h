#pragma once

#include "platform/windows/WizardStep.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The Dictionary Hunt option screen: which letters of each word the clue gives, with an example.
class GiveDHuntPat final : public WizardStep
{
    Q_OBJECT

public:
    explicit GiveDHuntPat(QWidget* parent = nullptr);

    void CLOp_Click(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    void UpdateHuntPattern();

    QLabel* Label7 = nullptr;              // "Students will be given the word definition, ..."
    QLabel* ExL = nullptr;                 // the example clue
    QFrame* Frame2 = nullptr;              // holds the options
    std::array<QRadioButton*, 4> CLOp{};   // the clue kinds, LetterPattern 0 to 3
    QPushButton* Command1 = nullptr;       // "Continue>>"
    QPushButton* Command2 = nullptr;       // "<<Back"
};
