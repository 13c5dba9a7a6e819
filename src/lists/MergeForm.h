#pragma once

#include "platform/windows/Form.h"

class ListBox;
class QLabel;
class QPushButton;

// Joins two or more lists into a new one at the end of the list file; modal over the management
// screen. The lists merged stay as they are.
class MergeForm final : public Form
{
    Q_OBJECT

public:
    explicit MergeForm(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void TheLists_Click();
    void Command1_Click();
    void Command2_Click();

    void LoadListNamesWithCounts();
    // The new list's name, asked until the file's lines hold no list of that name; false when the
    // teacher gave none.
    bool askNewListName(const QStringList& fileLines);

    QLabel* Image1 = nullptr;        // the background picture
    QLabel* Label1 = nullptr;        // "Select two or more lists to merge."
    ListBox* TheLists = nullptr;     // "name(count words)" for every list
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"
};
