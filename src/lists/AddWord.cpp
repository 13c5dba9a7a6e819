/*
 * Collects one new word and its meaning for the list editor and hands them over through
 * SharedState. Form_Load clears CurrentWord and CurrentDefinition, so closing without "Add" hands
 * over an empty pair. "Add" copies both boxes, counts the word in WordCount, sets WordAdded and
 * closes.
 */
#include "lists/AddWord.h"

#include "lists/ListFormat.h"
#include "lists/WordDialogLook.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const WordDialogLook::Design Look{"Add A Word To This List", "Label1", "Text1", "Label2", "Text2", 14.25,
                                  "Foreign Characters...", "Add", 12};

} // namespace

AddWord::AddWord(QWidget* parent)
    : Form(parent)
{
    WordDialogLook::build(this, Look, {Label1, Text1, Label2, Text2, Command3, Command2, Command1});
    connect(Command1, &QPushButton::clicked, this, &AddWord::Command1_Click);
    // Return in the meaning box adds at once. Return in the word box goes through Text1_Enter,
    // which adds only when both boxes hold text.
    connect(Text2, &QLineEdit::returnPressed, this, &AddWord::Command1_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &AddWord::Text1_Enter);
    connect(Command2, &QPushButton::clicked, this, &AddWord::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &AddWord::Command3_Click);
}

void AddWord::Form_Load()
{
    centreOnScreen();
    WordDialogLook::hideMeaningOfWordsOnlyList(Label2, Text2);
    SharedState& s = shared();
    s.CurrentWord.clear();
    s.CurrentDefinition.clear();
    // A words-only list has no meaning to type, so the meaning box is given the words-only marker
    // and the handed-over definition is that marker rather than empty.
    if (s.WordsOnlyList)
        Text2->setText(ListFormat::WordsOnlyMarker);
}

void AddWord::Command1_Click()
{
    // A refused pair leaves the shared state untouched and the dialog open.
    if (!WordDialogLook::acceptable(Text1, Text2))
        return;
    SharedState& s = shared();
    s.CurrentWord = Text1->text();
    s.CurrentDefinition = Text2->text();
    ++s.WordCount;
    s.WordAdded = true;
    Unload();
}

void AddWord::Text1_Enter()
{
    // With the word or meaning blank, focus moves to the meaning box if it shows; otherwise
    // nothing happens.
    if (!ListFormat::isBlank(Text1->text()) && !ListFormat::isBlank(Text2->text()))
        Command1_Click();
    else if (!Text2->isHidden())
        Text2->setFocus();
}

void AddWord::Command2_Click()
{
    Unload();
}

void AddWord::Command3_Click()
{
    WordDialogLook::openPalette(this, "addword");
}
