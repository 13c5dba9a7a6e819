/*
 * Builds a new word list from words picked out of the existing lists. Choosing a name in the left
 * column loads that list's pairs into SharedState's Words and Definitions, which are filled from
 * index 1, and shows its words in the middle column. "Add to List" copies the highlighted pairs
 * into m_newList. The right column is refilled from m_newList after each add, so row i of the
 * right column is always entry i of m_newList, and "Delete Word" removes the same row from both.
 * "Save" appends m_newList to the list file under NewListName and closes the window.
 */
#include "lists/BuildListForm.h"

#include "lists/ListBoxes.h"
#include "lists/ListBuild.h"
#include "lists/ListFile.h"
#include "lists/ListToolLook.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPushButton>

using namespace WizardLook;

namespace {

const QColor Blue(0, 0, 255);
const QString ChooseAList = QStringLiteral("<<Choose a List");

// Each column is a list box in 9.75-pt Times bold with blue text; toggling is passed through to
// ListToolLook::makeListBox.
ListBox* makeColumn(QAnyStringView name, QWidget* parent, bool toggling = false)
{
    ListBox* box = ListToolLook::makeListBox(name, timesBold(9.75), parent, toggling);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Blue);
    box->setPalette(palette);
    return box;
}

} // namespace

BuildListForm::BuildListForm(QWidget* parent)
    : Form(parent)
{
    // A fixed-size dialog whose frame offers only the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Build List from Existing Words"));
    setBackground(this, ListToolLook::PaleYellow);
    setFixedSize(Twips::toPx(0, 0, 11400, 8160).size());

    Label1 = makeLabel("Label1",
                       QStringLiteral("Directions: Choose a list from the first column, highlight the words you want "
                                      "in the second column, then click the \"Add to List\" button to add them to "
                                      "your new list. To remove a word from your new list, click the \"Delete "
                                      "Word\" button underneath it. When you have finished adding all the words to "
                                      "your new list, click the \"Save\" button."),
                       timesBold(12), this);
    Label1->setWordWrap(true);
    setColours(Label1, Qt::white);
    placeTwips(Label1, 120, 120, 11160, 1335);

    Label2 = makeLabel("Label2", QStringLiteral("Vocabulary Lists:"), timesBold(12, true), this);
    placeTwips(Label2, 120, 1620, 3600, 375);
    TheLists = makeColumn("TheLists", this);
    placeTwips(TheLists, 120, 2040, 3600, 4815);
    connect(TheLists, &ListBox::Click, this, &BuildListForm::TheLists_Click);

    Label3 = makeLabel("Label3", QStringLiteral("Words:"), timesBold(12, true), this);
    placeTwips(Label3, 3900, 1620, 3600, 375);
    // Only the middle column is built with toggling, because Command3_Click takes every
    // highlighted row of it at once.
    List2 = makeColumn("List2", this, true);
    placeTwips(List2, 3900, 2040, 3600, 4215);
    connect(List2, &ListBox::Click, this, &BuildListForm::List2_Click);
    Command3 = makeButton("Command3", QStringLiteral("Add to List >>>"), 12, this);
    placeTwips(Command3, 3900, 6360, 3600, 495);
    connect(Command3, &QPushButton::clicked, this, &BuildListForm::Command3_Click);

    Label4 = makeLabel("Label4", QStringLiteral("New Word List:"), timesBold(12, true), this);
    placeTwips(Label4, 7680, 1620, 3600, 375);
    List3 = makeColumn("List3", this);
    placeTwips(List3, 7680, 2040, 3600, 4215);
    connect(List3, &ListBox::Click, this, &BuildListForm::List3_Click);
    Command4 = makeButton("Command4", QStringLiteral("Delete Word"), 9.75, this);
    // "Delete Word" stays disabled until a row of the new list is clicked.
    Command4->setEnabled(false);
    placeTwips(Command4, 7680, 6360, 3600, 495);
    connect(Command4, &QPushButton::clicked, this, &BuildListForm::Command4_Click);

    Command1 = makeButton("Command1", QStringLiteral("Cancel"), 18, this);
    placeTwips(Command1, 2760, 7140, 2535, 735);
    connect(Command1, &QPushButton::clicked, this, &BuildListForm::Command1_Click);
    Command2 = makeButton("Command2", QStringLiteral("Save"), 18, this);
    placeTwips(Command2, 6105, 7140, 2535, 735);
    connect(Command2, &QPushButton::clicked, this, &BuildListForm::Command2_Click);

    // The placeholder stays in the middle column until a list is chosen. List2_Click ignores it,
    // so clicking it cannot enable "Add to List".
    List2->addItem(ChooseAList);
}

void BuildListForm::Form_Load()
{
    centreOnScreen();
    // Each showing starts with an empty new list. "Add to List" stays off until a real word is
    // clicked.
    m_newList.clear();
    List3->clear();
    Command3->setEnabled(false);
    LoadListNames();
}

void BuildListForm::LoadListNames()
{
    // The names keep their prefix so that the chosen text can be matched against the list's name
    // line by LoadListWords.
    ListToolLook::fill(TheLists, ListBoxes::sorted(ListFile::ReadListNames(ListToolLook::listFileLines(),
                                                                           ListFile::NamePrefix::Keep)));
}

void BuildListForm::TheLists_Click()
{
    const QString chosen = ListToolLook::selectedText(TheLists);
    // A list that looks foreign is not loaded unless mergeForeignWords() returns true. Otherwise
    // the choice is undone and the middle column is emptied, leaving CurrentListName as it was.
    if (ListBoxes::looksForeign(chosen) && !ListToolLook::mergeForeignWords()) {
        TheLists->clearSelection();
        List2->clear();
        Label3->setText(QStringLiteral("Words"));
        return;
    }
    shared().CurrentListName = chosen;
    LoadListWords();
}

void BuildListForm::LoadListWords()
{
    List2->clear();
    Command3->setEnabled(false);
    SharedState& s = shared();
    // The stored name still has its prefix, which is why the read matches against the whole name
    // line.
    const ListFile::ListContent list = ListToolLook::readList(s.CurrentListName, ListFile::ListMatch::NameLine);
    QStringList words;
    QStringList definitions;
    for (const ListFormat::WordEntry& entry : list.entries) {
        words += entry.word;
        definitions += entry.definition;
    }
    // fillWordArrays returns true when the list had more than 1000 pairs. Only the pairs it kept
    // are then counted in WordCount and shown.
    if (s.fillWordArrays(words, definitions))
        MsgBox(QStringLiteral("There are over 1000 words on this list. The current size limit per list is 1000. "
                              "Only the first 1000 will be used."));
    Label3->setText(QStringLiteral("Words (%1)").arg(s.WordCount));
    // The arrays start at index 1, so Words[1] becomes row 0.
    for (int i = 1; i <= s.WordCount; ++i)
        List2->addItem(s.Words[i]);
}

// The entry clicked, or toggled with Space, is the focused one.
void BuildListForm::List2_Click()
{
    const QListWidgetItem* item = List2->currentItem();
    if (item && item->text() != ChooseAList)
        Command3->setEnabled(true);
}

void BuildListForm::List3_Click()
{
    Command4->setEnabled(true);
}

void BuildListForm::Command3_Click()
{
    if (List2->selectedItems().isEmpty()) {
        MsgBox(QStringLiteral("You need to highlight some words in the middle column first!"));
        return;
    }
    const SharedState& s = shared();
    ListFormat::WordEntries picked;
    // Row k of the middle column is pair k+1 of the arrays. For example, highlighting rows 0 and 2
    // picks pairs 1 and 3.
    for (int k = 0; k < List2->count(); ++k)
        if (List2->item(k)->isSelected())
            picked += {s.Words[k + 1], s.Definitions[k + 1]};
    // The message is repeated once for each count addPicked returns, so a return of 2 shows it
    // twice.
    const int alreadyAdded = ListBuild::addPicked(m_newList, picked);
    for (int i = 0; i < alreadyAdded; ++i)
        MsgBox(QStringLiteral("One or more of the words you are trying to add to this new list has already been "
                              "added. They will not be added again."));
    QStringList words;
    for (const ListFormat::WordEntry& entry : m_newList)
        words += entry.word;
    // The whole column is rebuilt from m_newList, which keeps its rows in step with the entries.
    ListToolLook::fill(List3, words);
    showNewListCount();
    // The highlights are cleared so that the next add takes only newly picked words.
    List2->clearSelection();
}

void BuildListForm::Command4_Click()
{
    const QList<QListWidgetItem*> selected = List3->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("Choose a word you would like to delete from the new list before clicking this "
                              "button."));
        return;
    }
    // Only the first highlighted row is deleted. The same index comes out of the column and of
    // m_newList, so the two stay row for row.
    const int row = List3->row(selected.first());
    List3->RemoveItem(row);
    m_newList.removeAt(row);
    showNewListCount();
}

void BuildListForm::showNewListCount()
{
    Label4->setText(QStringLiteral("New Word List (%1):").arg(m_newList.size()));
}

void BuildListForm::Command2_Click()
{
    // A word whose definition is blank is left out of the file, so it does not make the list.
    if (ListFormat::keptPairs(m_newList).isEmpty()) {
        MsgBox(QStringLiteral("Unable to save a blank word list. Please add one or more words to continue...)"));
        return;
    }
    // Cancel pressed while the question is open has closed this window: nothing is written.
    if (MsgBox(QStringLiteral("Are you sure you would like to create this new vocabulary list?"), MsgButtons::YesNo)
            != MsgAnswer::Yes
        || isUnloaded())
        return;
    const SharedState& s = shared();
    // On failure the message is shown and the window stays open with the new list intact, so Save
    // can be tried again.
    const ListFile::Changed changed = ListFile::AppendList(s.ListFilePath, s.NewListName, m_newList);
    if (changed.status != ListFile::Status::Ok) {
        MsgBox(ListFile::failureMessage(changed, s.ListFilePath));
        return;
    }
    Unload();
}

void BuildListForm::Command1_Click()
{
    Unload();
}
