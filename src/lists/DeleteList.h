#pragma once

#include "platform/windows/Form.h"

class ListBox;
class QLabel;
class QPushButton;

// Deletes whole lists, one at a time, each after a question in the window itself; modal over the
// management screen. The names are read at load; each deletion takes the list out of the file as
// it is at "Yes", so a list another program saved meanwhile stays.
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

    // The name the question asks about: the selection may move while it shows.
    QString m_askedName;
};
