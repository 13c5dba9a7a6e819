#pragma once

#include "platform/windows/WizardStep.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// How the clues are given: as the word, the definition or the scrambled word under a colour-in
// picture; as the word or the definition in a riddle's word bank.
class GiveColorClue final : public WizardStep
{
    Q_OBJECT

public:
    explicit GiveColorClue(QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;               // "How do you want to give the clues?"
    std::array<QRadioButton*, 3> Option1{}; // "Word", "Definition (Recommended)", "Scrambled Word"
    QPushButton* Command1 = nullptr;        // "Continue>>"
    QPushButton* Command2 = nullptr;        // "<<Back"
};
