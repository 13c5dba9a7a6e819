#pragma once

#include "platform/windows/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Takes a new word and its meaning for the list editor, which stays usable meanwhile. "Add" hands
// them over in CurrentWord and CurrentDefinition with WordAdded set, and closes the dialog.
class AddWord final : public Form
{
    Q_OBJECT

public:
    explicit AddWord(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void Command1_Click();
    void Text1_Enter();
    void Command2_Click();
    void Command3_Click();

    QLabel* Label1 = nullptr;        // "Word:"
    QLineEdit* Text1 = nullptr;      // the word
    QLabel* Label2 = nullptr;        // "Meaning:"
    QLineEdit* Text2 = nullptr;      // the meaning
    QPushButton* Command3 = nullptr; // "Foreign Characters..."
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command1 = nullptr; // "Add"
};
