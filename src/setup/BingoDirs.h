#pragma once

#include "platform/windows/WizardStep.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The bingo set-up step: says what the activity makes and asks how many cards, for
// BingoCardCount.
class BingoDirs final : public WizardStep
{
    Q_OBJECT

public:
    explicit BingoDirs(QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QLabel* Label2 = nullptr;        // what the activity makes
    QLabel* Label1 = nullptr;        // "How many Vocabulary Bingo Cards do you want to create? ..."
    QLineEdit* Text1 = nullptr;      // the count
    QPushButton* Command1 = nullptr; // "Continue>>"
    QPushButton* Command2 = nullptr; // "<<Back"
};
