#pragma once

#include "platform/FullScreenForm.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The CLOZE option screen: which letters each word shows (a repeating run, or only the first,
// or the first and last letters), with a live example, and whether definitions are given.
class GiveCLOZEPat final : public FullScreenForm
{
    Q_OBJECT

public:
    explicit GiveCLOZEPat(QWidget* parent = nullptr);

    void CLOp_Click(int index);
    void CLLab_Click(int index);
    void Check1_Click();
    void Check2_Click();
    void Label1_Click();
    void Label2_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateClozePattern();
    // The option buttons first..first+count-1 and their captions in a row inside their frame.
    void layOutOptions(int first, int count);

    QLabel* Label7 = nullptr;
    QLabel* ExL = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 7> CLOp{};
    std::array<QLabel*, 7> CLLab{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // The box just ticked: 0 none, 1 "Only First Letter", 2 "Only First and Last Letter".
    int ClickedPatternBox = 0;
};
