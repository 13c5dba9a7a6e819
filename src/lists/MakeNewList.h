#pragma once

#include "lists/ListFormat.h"
#include "platform/windows/Form.h"

class ListBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolBar;

// The window in which the words of a new list are typed, in the teacher-management screen's
// place. Nothing is written before the list is saved; it then goes to the end of the list file.
class MakeNewList final : public Form
{
    Q_OBJECT

public:
    explicit MakeNewList(QWidget* parent = nullptr);

private:
    void Form_Load() override;
    bool Form_QueryUnload(UnloadMode mode) override;

    void Toolbar1_ButtonClick(const QString& caption);
    void TheWord_KeyEnter();
    void TheMeaning_KeyEnter();
    // Enter in either box: a word first, then its definition; a complete pair is added.
    void addOnEnter(QLineEdit* box);

    void AddTypedWord();
    void UpdateCountLabels();
    void DeleteSelectedWord();
    void EditSelectedWord();
    // False when the list file could not take the list; the window then keeps it.
    bool SaveNewList();

    void RenameList();
    enum class Leaving { Stay, Saved, Dropped };
    // "Save this list before leaving?", after the pair in the boxes is added.
    Leaving askBeforeLeaving();
    bool bothBoxesFilled() const;
    // The row of the selected word, or -1.
    int selectedRow() const;

    QToolBar* Toolbar1 = nullptr;
    QLabel* Image1 = nullptr;          // the background picture
    QLabel* WordLabel = nullptr;       // "Word Number:  1"
    QLineEdit* TheWord = nullptr;
    QLabel* Label1 = nullptr;          // "The Meaning of This Word is:"
    QLineEdit* TheMeaning = nullptr;
    QFrame* Frame1 = nullptr;          // holds the count, the directions and the words
    QLabel* TotalWordsLabel = nullptr; // "Total words in this list:  0"
    QLabel* Label2 = nullptr;          // the directions
    ListBox* WordList1 = nullptr;

    QString m_name;
    ListFormat::WordEntries m_entries;
};
