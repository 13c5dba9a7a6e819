#pragma once

#include "platform/FullScreenForm.h"
#include "setup/ListChoice.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The second screen of the activity wizard: every vocabulary list with its word count; the
// chosen one is loaded into the word arrays.
class ChooseList final : public FullScreenForm
{
    Q_OBJECT

public:
    explicit ChooseList(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void Timer1_Timer();
    void TheLists_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    void LoadListNames();
    void LoadChosenList();

    QLabel* Label1 = nullptr;
    QWidget* Line1 = nullptr;
    QListWidget* TheLists = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;

    QList<ForeignList> ForeignLists;
};
