/*
 * Shows the vocabulary lists of the list file and loads the one the teacher picks into the shared
 * word arrays. Form_Load resets the language and words-only flags, places the widgets with the
 * list box hidden behind a wait note, and starts Timer1. Timer1_Timer reads the names, shows the
 * box and reselects the last entry chosen. Command1_Click, also reached by a double click, loads
 * the choice through LoadChosenList. That call uses the ForeignLists kept by LoadListNames and may
 * ask for a language through LangChoose, before a words-only warning is given.
 */
#include "setup/ChooseList.h"

#include "lists/ListBoxes.h"
#include "lists/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/files/TextFile.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "setup/LangChoose.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPushButton>

using namespace WizardLook;

ChooseList::ChooseList(QWidget* parent)
    : WizardStep(WizardScreen::ChooseList, QStringLiteral("kezback1.jpg"), parent)
{
    Label1 = makeLabel("Label1", QStringLiteral("Choose the word list you want to use"), timesBold(20.25, true), this);
    Label1->setAlignment(Qt::AlignCenter);
    setColours(Label1, QColor(255, 192, 192));

    Line1 = named<QWidget>("Line1", this);
    setColours(Line1, QColor(0, 0, 255));

    TheLists = named<ListBox>("TheLists", this);
    TheLists->setFont(timesBold(15.75));
    setColours(TheLists, Qt::white);
    TheLists->hide();
    connect(TheLists, &ListBox::Click, this, &ChooseList::TheLists_Click);
    connect(TheLists, &ListBox::DblClick, this, &ChooseList::Command1_Click);

    Label3 = makeLabel("Label3", QStringLiteral("Please wait while lists are retrieved..."), timesBold(27.75), this);
    Label3->setAlignment(Qt::AlignCenter);
    setColours(Label3, QColor(255, 255, 0));

    Command3 = makeButton("Command3", QStringLiteral("Click Here to Create a New Vocabulary List"), 14.25,
                                      this);
    connect(Command3, &QPushButton::clicked, this, &ChooseList::Command3_Click);

    Command2 = makeBackButton("Command2", &ChooseList::Command2_Click);

    Command1 = makeContinueButton("Command1", &ChooseList::Command1_Click);

    Timer1 = makeTimer("Timer1", 1, &ChooseList::Timer1_Timer);
}

void ChooseList::Form_Load()
{
    // Each visit starts as English with definitions; LoadChosenList and Command1_Click set both
    // again for the list chosen.
    shared().LanguageCode = QStringLiteral("E");
    shared().WordsOnlyList = false;

    const auto [W, H] = coverScreen();
    placeInset(Label1, 0, 60, 495);
    // The rule is two pixels high, given in twips.
    placeInset(Line1, 200, 765, 2 * Twips::perPixelY());
    // The wait note stands where the list box will, the create button below the box.
    constexpr double listsTop = 1125;
    placeTwips(TheLists, 480, listsTop, W - 1000, 0.4 * H);
    // Its top is the list box's bottom, listsTop + 0.4 * H.
    placeCentred(Command3, listsTop + 0.4 * H, 6255, 495);
    Command3->show();
    placeCentred(Label3, listsTop, 9615, 735);

    // The window shows its wait note first; the names are read a moment later.
    Timer1->start();
}

void ChooseList::Timer1_Timer()
{
    LoadListNames();
    Label3->hide();
    TheLists->show();

    QStringList entries;
    // The entries are read back from the sorted box, so a row found among them is that row in the
    // box; a negative row clears the selection.
    for (int i = 0; i < TheLists->count(); ++i)
        entries.append(TheLists->item(i)->text());
    const int row = ListChoice::reselect(entries, shared().LastChosenListText);
    if (row >= 0)
        TheLists->setCurrentRow(row);
    else
        TheLists->clearSelection();
}

void ChooseList::LoadListNames()
{
    const ListFile::FileLines read = ListFile::readFileLines(shared().ListFilePath);
    // An unreadable file is reported and read as no lines, which leaves the box empty.
    if (!read.lines)
        MsgBox(read.unreadable);
    const ListNames names = ListChoice::loadListNames(read.lines.value_or(QStringList()));
    ForeignLists = names.foreignLists;
    TheLists->clear();
    TheLists->addItems(ListBoxes::sorted(names.entries));
    setWindowTitle(ListChoice::caption(names));
}

void ChooseList::TheLists_Click()
{
    Command1->setEnabled(true);
}

void ChooseList::Command1_Click()
{
    const QList<QListWidgetItem*> selected = TheLists->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("You need to choose a list!"));
        return;
    }
    SharedState& s = shared();
    // The full entry text is kept so that Timer1_Timer can reselect it on the next visit.
    s.LastChosenListText = selected.first()->text();
    s.CurrentListName = ListChoice::listNameOfEntry(s.LastChosenListText);
    LoadChosenList();
    // This reads the arrays that LoadChosenList has just filled, so it must follow that call.
    s.WordsOnlyList = s.Definitions[1] == QLatin1String("-----");
    if (s.WordsOnlyList) {
        if (const auto warning = ListChoice::wordsOnlyWarning(s.ActivityCode)) {
            MsgBox(warning->text);
            // On refusal the step stays open, with the list already loaded and WordsOnlyList set.
            if (warning->refused)
                return;
        }
    }
    goNext();
}

void ChooseList::Command2_Click()
{
    goBack();
}

// Leaves the wizard for the teacher-management screen and its create-list dialog; the new list
// is chosen by starting the activity again.
void ChooseList::Command3_Click()
{
    // The manager is shown before this step unloads, and it parents the modal create-list dialog.
    Form* manager = Program::Show(Program::Window::Manager);
    Unload();
    Program::ShowModal(Program::Window::CreateList, manager);
}

void ChooseList::LoadChosenList()
{
    SharedState& s = shared();
    QString nameLine = s.CurrentListName;
    bool exchanged = false;
    if (const auto foreign = ListChoice::findForeignList(ForeignLists, s.CurrentListName)) {
        nameLine = ListChoice::foreignNameLine(*foreign);
        // LangChoose starts from the list's own code; exchanged becomes true when the dialog
        // leaves any code but "E".
        s.LanguageCode = foreign->code;
        auto* dialog = new LangChoose;
        dialog->ShowModal(this);
        exchanged = s.LanguageCode != QLatin1String("E");
    }

    // The file is read again here; if it cannot be read, the list is empty.
    const ChosenList chosen = ListChoice::loadChosenList(
        TextFile::readLines(s.ListFilePath).value_or(QStringList()), nameLine, exchanged);
    s.fillWordArrays(chosen.words, chosen.definitions);
    if (chosen.overLimit)
        MsgBox(QStringLiteral("There are over 1000 words on this list. The current size limit per list is 1000. "
                              "Only the first 1000 will be used."));
}
