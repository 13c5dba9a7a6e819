#pragma once

#include "lists/ListFormat.h"
#include "platform/windows/Form.h"

class ListBox;
class QLabel;
class QPushButton;

// Builds a new list, named by the management screen in NewListName, from words of the existing
// lists; the new list goes to the end of the list file. Modal over the management screen.
class BuildListForm final : public Form
{
    Q_OBJECT

public:
    explicit BuildListForm(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void TheLists_Click();
    void List2_Click();
    void List3_Click();
    void Command3_Click();
    void Command4_Click();
    void Command2_Click();
    void Command1_Click();

    void LoadListNames();
    void LoadListWords();
    void showNewListCount();

    QLabel* Label1 = nullptr;        // the directions
    QLabel* Label2 = nullptr;        // "Vocabulary Lists:"
    ListBox* TheLists = nullptr;     // the name lines, prefix included
    QLabel* Label3 = nullptr;        // "Words (40)"
    ListBox* List2 = nullptr;        // the chosen list's words
    QPushButton* Command3 = nullptr; // "Add to List >>>"
    QLabel* Label4 = nullptr;        // "New Word List (3):"
    ListBox* List3 = nullptr;        // the new list's words
    QPushButton* Command4 = nullptr; // "Delete Word"
    QPushButton* Command1 = nullptr; // "Cancel"
    QPushButton* Command2 = nullptr; // "Save"

    // The new list's pairs, in the order added, row for row with List3.
    ListFormat::WordEntries m_newList;
};
