#pragma once

#include "platform/windows/WizardStep.h"

#include <QStringList>

#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The Riddle BlackOut option screen: a riddle and its punchline, browsed from the riddle file or
// typed by the teacher.
class ChooseRiddle final : public WizardStep
{
    Q_OBJECT

public:
    explicit ChooseRiddle(QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Form_Load() override;

private:
    void LoadRiddles();
    // The boxes show the pair at the index (empty without riddles).
    void showRiddle();

    QLabel* Label1 = nullptr;           // "Choose a riddle for this activity or type your own..."
    QLabel* Label2 = nullptr;           // "Q"
    QPlainTextEdit* RiddleBox = nullptr;
    QLabel* Label3 = nullptr;           // "A"
    QPlainTextEdit* Punchbox = nullptr;
    QPushButton* Command3 = nullptr;    // "Previous Riddle"
    QPushButton* Command4 = nullptr;    // "Next Riddle"
    QPushButton* Command1 = nullptr;    // "Continue>>"
    QPushButton* Command2 = nullptr;    // "<<Back"

    // The riddles and their punchlines in file order, one index for both lines of a pair.
    QStringList RiddleList;
    QStringList PunchList;
    int16_t m_shown = 0;
};
