#pragma once

#include "platform/Form.h"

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

    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
};
