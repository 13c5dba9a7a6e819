#pragma once

#include "platform/FullScreenForm.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

// The third screen of the activity wizard: the words of the chosen list that the activity can
// use, each with a check box; the marked ones go on to the activity.
class PickWords final : public FullScreenForm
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
    void MarkWord(int i);
    void ShowMarkedTotal(const QString& count);

    QLabel* DirLabel = nullptr;
    QListWidget* TheWords = nullptr;
    QListWidget* TheDefs = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ChooseRandom = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;

    int MarkedCount = 0;
    int LengthLimit = 0;
    bool UnusableWordsRemoved = false;
    bool ReturnPending = false;
};
