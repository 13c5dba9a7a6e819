#pragma once

#include "platform/windows/Form.h"

class QLabel;
class QPushButton;

// The about box: the program's name and version and the way to the maker's web page. Shown
// modally; it closes on OK, on its close box and when another of the program's windows
// becomes active.
class AboutForm final : public Form
{
    Q_OBJECT

public:
    explicit AboutForm(QWidget* parent = nullptr);

private:
    void Form_Load() override;
    void Command1_Click();
    void Label2_Click();

    QLabel* Label8 = nullptr;        // "Tessivo" in black: the heading's shadow
    QLabel* Label1 = nullptr;        // "Tessivo" in red
    QLabel* Label3 = nullptr;        // "Tessivo is a product of Tavrin Software."
    QLabel* Label4 = nullptr;        // "All rights reserved."
    QLabel* Label6 = nullptr;        // "For other great educational products, visit:"
    QLabel* Label2 = nullptr;        // the maker's web address
    QLabel* Label5 = nullptr;        // "Version 2.08"
    QPushButton* Command1 = nullptr; // "OK"
};
