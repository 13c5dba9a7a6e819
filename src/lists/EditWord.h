#pragma once

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Changes the selected word of the list editor and its meaning, modally over the editor: "Done"
// hands them back in CurrentWord and CurrentDefinition; the editor then checks and applies them.
class EditWord final : public Form
{
    Q_OBJECT

public:
    explicit EditWord(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QLabel* Label3 = nullptr;        // "Word:"
    QLineEdit* TheWord = nullptr;
    QLabel* Label2 = nullptr;        // "Meaning:"
    QLineEdit* TheMeaning = nullptr;
    QPushButton* Command3 = nullptr; // "Foreign Language Characters..."
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command1 = nullptr; // "Done"
};
