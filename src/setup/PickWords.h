#pragma once

#include "platform/windows/WizardStep.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The third screen of the activity wizard: the words of the chosen list that the activity can
// use, each with a check box; the marked ones go on to the activity.
class PickWords final : public WizardStep
{
    Q_OBJECT

public:
    explicit PickWords(QWidget* parent = nullptr);

private:
    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;

    void ChooseRandom_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void TheWords_ItemCheck();
    void Timer1_Timer();

    void LoadUsableWords();
    void SelectAllWords();
    void ClearSelections();
    void RecountMarks();

    // Ticks the box of word i (1-based) and sets its flag, without recounting.
    void markWord(int i);
    void showMarkedTotal(const QString& count);

    QLabel* DirLabel = nullptr;          // how to mark a word
    QListWidget* TheWords = nullptr;
    QListWidget* TheDefs = nullptr;      // hidden: the definitions beside TheWords
    QLabel* Label1 = nullptr;            // "Total words marked: "
    QLabel* Label2 = nullptr;            // "This list contains ... usable for this activity"
    QPushButton* ChooseRandom = nullptr; // "Choose All Words"
    QPushButton* Command4 = nullptr;     // "Choose Random Words"
    QPushButton* Command1 = nullptr;     // "CLEAR All Selections"
    QPushButton* Command3 = nullptr;     // "<<Back"
    QPushButton* Command2 = nullptr;     // "Continue>>"
    QTimer* Timer1 = nullptr;            // the poll: the no-words and removed-words messages

    int MarkedCount = 0;
    int LengthLimit = 0;
    bool UnusableWordsRemoved = false;
    bool ReturnPending = false;
};
