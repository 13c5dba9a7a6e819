#pragma once

#include "platform/windows/WizardStep.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The worksheet heading: proposes the list's name and the activity's name, and hands the typed
// heading on in WorksheetHeading.
class GiveHeading final : public WizardStep
{
    Q_OBJECT

public:
    explicit GiveHeading(QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QLabel* Label7 = nullptr;        // "Type in the heading as you want it to appear at the top of the page:"
    QLineEdit* Text1 = nullptr;      // the heading
    QPushButton* Command1 = nullptr; // "Continue>>"
    QPushButton* Command2 = nullptr; // "<<Back"
};
