#pragma once

#include "platform/Form.h"
#include "platform/TextFile.h"

class ListBox;
class QLabel;
class QPushButton;

// Deletes whole lists, one at a time, each after a question in the window itself; modal over the
// management screen. The file's lines are read at load and kept in step by every deletion.
class DeleteList final : public Form
{
    Q_OBJECT

public:
    explicit DeleteList(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void Command1_Click();
    void Yes_Click();
    void No_Click();
    void Command2_Click();

    void LoadFileLines();
    void LoadListNames();
    void DeleteListFromFile();

    // Choosing (the list box with "Delete" and "Finished") or confirming ("Yes" and "No").
    void showQuestion(bool asking);

    QLabel* Label1 = nullptr;        // "To Delete A List:"
    QLabel* Label2 = nullptr;        // "Choose the List Name in the Box Below and Click the "Delete" Button."
    ListBox* TheLists = nullptr;     // the list names without prefix
    QPushButton* Command1 = nullptr; // "Delete"
    QPushButton* Command2 = nullptr; // "Finished"
    QLabel* Sure = nullptr;          // "Are you sure you want to permenantly delete this list?"
    QPushButton* Yes = nullptr;
    QPushButton* No = nullptr;

    LineStore m_fileLines;
};
