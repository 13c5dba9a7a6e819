#pragma once

#include "platform/windows/WizardStep.h"
#include "setup/ListChoice.h"

class ListBox;
class QLabel;
class QPushButton;
class QTimer;

// The second screen of the activity wizard: every vocabulary list with its word count; the
// chosen one is loaded into the word arrays.
class ChooseList final : public WizardStep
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

    QLabel* Label1 = nullptr;        // "Choose the word list you want to use"
    QWidget* Line1 = nullptr;        // the rule under it
    ListBox* TheLists = nullptr;
    QLabel* Label3 = nullptr;        // "Please wait while lists are retrieved..."
    QPushButton* Command3 = nullptr; // "Click Here to Create a New Vocabulary List"
    QPushButton* Command2 = nullptr; // "<<Back"
    QPushButton* Command1 = nullptr; // "Continue>>"
    QTimer* Timer1 = nullptr;        // fills the list box once the wait note is shown

    QList<ForeignList> ForeignLists;
};
