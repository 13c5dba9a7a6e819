#pragma once

#include "platform/windows/WizardStep.h"

#include <array>

class ListBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The hidden picture of a colour-in sheet: the picture sets of the cs folder by name, with the
// chosen set's line drawing and its coloured-in version side by side.
class GiveColorOption final : public WizardStep
{
    Q_OBJECT

public:
    explicit GiveColorOption(QWidget* parent = nullptr);

    void List1_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QGroupBox* Frame1 = nullptr;          // "Choose the picture you want to use:"
    ListBox* List1 = nullptr;             // the picture names
    std::array<QLabel*, 2> Label1{};      // "Before:", "After:"
    std::array<QLabel*, 2> Image2{};      // the line drawing, the coloured-in picture
    QPushButton* Command1 = nullptr;      // "Continue>>"
    QPushButton* Command2 = nullptr;      // "<<Back"
};
