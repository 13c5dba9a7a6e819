/*
 * Removes a whole list from the list file after asking in the window itself. The choosing controls
 * ("Delete" and "Finished") and the question ("Sure", "Yes" and "No") share the lower part of the
 * window, and showQuestion shows one set and hides the other. "Delete" stores the highlighted name
 * in m_askedName before asking. "Yes" removes that name from the file and, when the file no longer
 * holds it, from the box as well.
 */
#include "lists/DeleteList.h"

#include "lists/ListBoxes.h"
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

const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

// Labels here are centred, wrapped and drawn in the given text colour.
QLabel* makeCentredLabel(QAnyStringView name, const QString& caption, const QFont& font, const QColor& text,
                         QWidget* parent)
{
    QLabel* label = makeLabel(name, caption, font, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    return label;
}

} // namespace

DeleteList::DeleteList(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Delete A Word List"));
    setFaceColours(this, Red, Qt::black);
    // The window is 7800 by 6840 twips, a fixed size.
    setFixedSize(Twips::toPx(0, 0, 7800, 6840).size());

    Label1 = makeCentredLabel("Label1", QStringLiteral("To Delete A List:"), timesBold(26.25, true), Yellow, this);
    placeTwips(Label1, 0, 120, 7800, 675);
    Label2 = makeCentredLabel("Label2",
                              QStringLiteral("Choose the List Name in the Box Below and Click the \"Delete\" Button."),
                              timesBold(14.25), Qt::black, this);
    placeTwips(Label2, 240, 840, 7320, 735);

    TheLists = ListToolLook::makeListBox("TheLists", timesBold(12), this);
    placeTwips(TheLists, 1020, 1680, 5760, 3120);

    Command1 = makeButton("Command1", QStringLiteral("Delete"), 15.75, this);
    placeTwips(Command1, 1020, 5160, 2535, 735);
    connect(Command1, &QPushButton::clicked, this, &DeleteList::Command1_Click);
    Command2 = makeButton("Command2", QStringLiteral("Finished"), 15.75, this);
    placeTwips(Command2, 4245, 5160, 2535, 735);
    connect(Command2, &QPushButton::clicked, this, &DeleteList::Command2_Click);

    Sure = makeCentredLabel("Sure", QStringLiteral("Are you sure you want to permenantly delete this list?"),
                            timesBold(20.25), Yellow, this);
    // The question sits in the same band as "Delete" and "Finished"; only one of the two sets is
    // ever visible.
    placeTwips(Sure, 240, 4920, 7320, 975);
    Yes = makeButton("Yes", QStringLiteral("Yes"), 18, this);
    placeTwips(Yes, 1620, 6000, 2055, 615);
    connect(Yes, &QPushButton::clicked, this, &DeleteList::Yes_Click);
    No = makeButton("No", QStringLiteral("No"), 18, this);
    placeTwips(No, 4125, 6000, 2055, 615);
    connect(No, &QPushButton::clicked, this, &DeleteList::No_Click);
    // The window opens in the choosing state.
    showQuestion(false);

    closeWhenAnotherWindowActivates();
}

void DeleteList::Form_Load()
{
    centreOnScreen();
    LoadListNames();
}

void DeleteList::LoadListNames()
{
    // The names are shown without their prefix, and that same text is what "Yes" passes to
    // RemoveList.
    ListToolLook::fill(TheLists, ListBoxes::sorted(ListFile::ReadListNames(ListToolLook::listFileLines(),
                                                                           ListFile::NamePrefix::Remove)));
}

void DeleteList::showQuestion(bool asking)
{
    Command1->setVisible(!asking);
    Command2->setVisible(!asking);
    Sure->setVisible(asking);
    Yes->setVisible(asking);
    No->setVisible(asking);
}

void DeleteList::Command1_Click()
{
    const QList<QListWidgetItem*> selected = TheLists->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("You need to choose a list!"));
        return;
    }
    // Only the first highlighted name is asked about.
    m_askedName = selected.first()->text();
    showQuestion(true);
    Beep();
}

void DeleteList::Yes_Click()
{
    // The choosing controls come back before the file work, so any message shows over them.
    showQuestion(false);
    DeleteListFromFile();
}

void DeleteList::DeleteListFromFile()
{
    const QString& path = shared().ListFilePath;
    const ListFile::Changed changed = ListFile::RemoveList(path, m_askedName);
    // A list the file no longer holds leaves the box as well.
    if (changed.status == ListFile::Status::Ok || changed.status == ListFile::Status::ListNotFound) {
        const QList<QListWidgetItem*> shown =
            TheLists->findItems(m_askedName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!shown.isEmpty())
            TheLists->RemoveItem(TheLists->row(shown.first()));
    }
    // A list that was not found was taken out of the box above, but the failure is still reported.
    if (changed.status != ListFile::Status::Ok) {
        MsgBox(ListFile::failureMessage(changed, path));
        return;
    }
    // After a success the window stays open for further deletions.
    MsgBox(QStringLiteral("The list was successfully deleted."));
}

void DeleteList::No_Click()
{
    showQuestion(false);
}

void DeleteList::Command2_Click()
{
    Unload();
}
