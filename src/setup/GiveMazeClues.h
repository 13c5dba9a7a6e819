#pragma once

#include "platform/windows/WizardStep.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The maze option screen: which clue bank goes under the maze, and two choices that make the
// maze easier (only the path's letters shown, no diagonal steps).
class GiveMazeClues final : public WizardStep
{
    Q_OBJECT

public:
    explicit GiveMazeClues(QWidget* parent = nullptr);

    void ClueOp_Click(int index);
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QLabel* Label7 = nullptr;              // "Choose the options for your word maze:"
    QFrame* Frame2 = nullptr;              // holds the clue options
    std::array<QRadioButton*, 5> ClueOp{}; // ClueOp(0) to ClueOp(4), one per clue bank
    QCheckBox* Check1 = nullptr;           // "Check this box to display only letters ..."
    QCheckBox* Check2 = nullptr;           // "No Diagonals (makes maze much easier)"
    QPushButton* Command1 = nullptr;       // "Continue>>"
    QPushButton* Command2 = nullptr;       // "<<Back"
};
