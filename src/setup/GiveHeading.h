#pragma once

#include "platform/FullScreenForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The worksheet heading: proposes the list's name and the activity's name, and hands the typed
// heading on in WorksheetHeading.
class GiveHeading final : public FullScreenForm
{
    Q_OBJECT

public:
    explicit GiveHeading(QWidget* parent = nullptr);

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QLabel* Label7 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
