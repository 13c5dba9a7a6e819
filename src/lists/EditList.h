#pragma once

#include "lists/ListFormat.h"
#include "platform/windows/Form.h"

#include <QPointer>

class ListBox;
class QLabel;
class QListWidget;
class QToolBar;

// The list editor: the words of one list, to add, delete, edit and rename, saved back to the list
// file (where the list moves to the end). It takes the management screen's place and shows a
// fresh one when it saves or cancels.
class EditList final : public Form
{
    Q_OBJECT

public:
    explicit EditList(QWidget* parent = nullptr);

private:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Unload() override;

    void Toolbar1_ButtonClick(const QString& caption);
    void WordList_Click();
    void WordList_DblClick();
    void DefLabel_Click();

    void LoadListWords();
    void ApplyWordEdit();
    void DeleteSelectedWord();
    void AppendAddedWord();
    void SaveListAndQuit();

    void renameList();
    // The rows of WordList and DefList as pairs.
    ListFormat::WordEntries rows() const;
    // Selects the row (-1: none); DefList and DefLabel follow.
    void selectRow(int row);
    void showTotal();

    QToolBar* Toolbar1 = nullptr;
    QLabel* Image1 = nullptr;        // the background picture
    QLabel* TotalLabel = nullptr;    // "Total Words In This List:  12"
    QLabel* Label1 = nullptr;        // "Double-Click a word to edit it. ..."
    ListBox* WordList = nullptr;     // the words, in file order
    QLabel* DefLabel = nullptr;      // the selected word's definition
    QListWidget* DefList = nullptr;  // hidden: the definitions, row for row

    // The name line the list was loaded under: the save finds the list by it.
    QString m_loadedNameLine;
    int SelWordIndex = -1;
    QPointer<Form> m_addWord;
};
