/*
 * Lets the user pick an existing list to open in the list editor. The names are read from the list
 * file, without their prefix, when the dialog loads. OK stays disabled until a name is clicked,
 * and a double-click acts as OK. OK stores the name in CurrentListName, records whether the list
 * is words-only, and replaces both this dialog and the management screen beneath it with an
 * EditList window.
 */
#include "lists/EditChooseList.h"

#include "lists/EditList.h"
#include "lists/ListBoxes.h"
#include "lists/ListFile.h"
#include "lists/ListToolLook.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

using namespace WizardLook;

EditChooseList::EditChooseList(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("View/Edit Vocabulary List"));
    setBackground(this, ListToolLook::LightYellow);
    setFixedSize(Twips::toPx(0, 0, 5400, 6360).size());

    Frame2 = named<QGroupBox>("Frame2", this, QStringLiteral("Choose a List to View or Edit"));
    Frame2->setFont(timesBold(15.75, true));
    setBackground(Frame2, ListToolLook::LightYellow);
    placeTwips(Frame2, 240, 120, 4920, 4680);

    TheLists = ListToolLook::makeListBox("TheLists", timesBold(12), this);
    placeTwips(TheLists, 480, 600, 4440, 4020);
    connect(TheLists, &ListBox::Click, this, &EditChooseList::TheLists_Click);
    // A double-click on a name opens it at once.
    connect(TheLists, &ListBox::DblClick, this, &EditChooseList::Command1_Click);

    Command1 = makeButton("Command1", QStringLiteral("OK"), 18, this);
    // OK waits for a name to be clicked.
    Command1->setEnabled(false);
    placeTwips(Command1, 480, 5040, 2055, 735);
    connect(Command1, &QPushButton::clicked, this, &EditChooseList::Command1_Click);
    Command1->setDefault(true);

    Command2 = makeButton("Command2", QStringLiteral("Cancel"), 18, this);
    placeTwips(Command2, 2865, 5040, 2055, 735);
    connect(Command2, &QPushButton::clicked, this, &EditChooseList::Command2_Click);

    closeWhenAnotherWindowActivates();
}

void EditChooseList::Form_Load()
{
    centreOnScreen();
    // The picture is reloaded at each load and drawn unscaled from the top-left corner.
    m_background = Pictures::loadImage(QStringLiteral("kezback2.jpg"));
    LoadListNames();
}

void EditChooseList::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter(this).drawImage(0, 0, m_background);
}

void EditChooseList::LoadListNames()
{
    ListToolLook::fill(TheLists, ListBoxes::sorted(ListFile::ReadListNames(ListToolLook::listFileLines(),
                                                                           ListFile::NamePrefix::Remove)));
}

void EditChooseList::TheLists_Click()
{
    Command1->setEnabled(true);
}

void EditChooseList::Command1_Click()
{
    SharedState& s = shared();
    s.CurrentListName = ListToolLook::selectedText(TheLists);
    if (TheLists->selectedItems().isEmpty()) {
        MsgBox(QStringLiteral("You need to choose a list!"));
        Beep();
        return;
    }
    // This must follow the assignment to CurrentListName, which it reads to find the list in the
    // file.
    DetectWordsOnlyList();
    // The editor takes the place of the management screen this dialog stands over.
    Form* manager = qobject_cast<Form*>(parentWidget());
    Unload();
    (new EditList)->Show();
    // The management screen closes only if the parent is a Form.
    if (manager)
        manager->Unload();
}

void EditChooseList::DetectWordsOnlyList()
{
    // The list is looked up in the file at ListFilePath under the name just chosen.
    shared().WordsOnlyList = ListFile::IsWordsOnlyList(shared().ListFilePath, shared().CurrentListName);
}

void EditChooseList::Command2_Click()
{
    Unload();
}
