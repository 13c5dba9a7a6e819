#pragma once

#include "platform/windows/WizardStep.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The CLOZE option screen: which letters each word shows (a repeating run, or only the first,
// or the first and last letters), with a live example, and whether definitions are given.
class GiveCLOZEPat final : public WizardStep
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
    // A caption that ticks its option when clicked (eventFilter).
    static QLabel* makeCaption(QAnyStringView name, const QString& caption, double pointSize, QWidget* parent);
    // An option box and its caption at the slot of the row inside their frame.
    void placeOption(QWidget* box, QLabel* caption, int slot, double captionWidth);

    QLabel* Label7 = nullptr;            // "Choose the CLOZE pattern you would like to use"
    QLabel* ExL = nullptr;               // the example word in the pattern chosen
    QGroupBox* Frame1 = nullptr;         // how often a run of letters is left out
    QGroupBox* Frame2 = nullptr;         // how many letters a run leaves out
    QGroupBox* Frame3 = nullptr;         // the two fixed patterns
    std::array<QRadioButton*, 7> CLOp{}; // CLOp(0) to CLOp(6), captioned by CLLab
    std::array<QLabel*, 7> CLLab{};      // "Every 2 Letters" ... "4 at a time"
    QCheckBox* Check1 = nullptr;         // captioned by Label1
    QCheckBox* Check2 = nullptr;         // captioned by Label2
    QLabel* Label1 = nullptr;            // "Only First Letter"
    QLabel* Label2 = nullptr;            // "Only First and Last Letter"
    QPushButton* Command1 = nullptr;     // "Continue>>"
    QPushButton* Command2 = nullptr;     // "<<Back"

    // The box just ticked: 0 none, 1 "Only First Letter", 2 "Only First and Last Letter".
    int ClickedPatternBox = 0;
};
