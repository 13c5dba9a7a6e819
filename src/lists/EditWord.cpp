/*
 * Lets the user change the list editor's selected word and its meaning in a modal box. The box is
 * filled from CurrentWord and CurrentDefinition, and Done writes the two back only when
 * WordDialogLook accepts them. Cancel leaves the shared values untouched.
 */
#include "lists/EditWord.h"

#include "lists/WordDialogLook.h"
#include "platform/windows/TextBox.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const WordDialogLook::Design Look{"Edit", "Label3", "TheWord", "Label2", "TheMeaning", 12,
                                  "Foreign Language Characters...", "Done", 14.25};

} // namespace

EditWord::EditWord(QWidget* parent)
    : Form(parent)
{
    // build fills the member pointers, which the connects below need.
    WordDialogLook::build(this, Look, {Label3, TheWord, Label2, TheMeaning, Command3, Command2, Command1});
    connect(Command1, &QPushButton::clicked, this, &EditWord::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &EditWord::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &EditWord::Command3_Click);
}

void EditWord::Form_Load()
{
    centreOnScreen();
    WordDialogLook::hideMeaningOfWordsOnlyList(Label2, TheMeaning);
    TextBox::setText(TheWord, shared().CurrentWord);
    TextBox::setText(TheMeaning, shared().CurrentDefinition);
}

void EditWord::Command1_Click()
{
    // Nothing is written back unless the boxes are accepted, and the box then stays open.
    if (!WordDialogLook::acceptable(TheWord, TheMeaning))
        return;
    shared().CurrentWord = TheWord->text();
    shared().CurrentDefinition = TheMeaning->text();
    Unload();
}

void EditWord::Command2_Click()
{
    Unload();
}

void EditWord::Command3_Click()
{
    // FLForm maps the "editword" tag to this box's TheWord and TheMeaning.
    WordDialogLook::openPalette(this, "editword");
}
