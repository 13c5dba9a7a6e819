/*
 * A fixed-size dialog that merges two or more chosen lists into a new list appended to the list
 * file. Form_Load fills TheLists from the file's lines, one entry per list with its word count.
 * TheLists_Click enables OK and asks before a foreign list may join. OK reads the file again, asks
 * for an unused name, turns each chosen entry back into its list's name line, collects the pairs
 * with ListMerge::collect and appends them with ListFile::AppendList. Each failure before
 * AppendList returns without writing, and the chosen lists stay as they are.
 */
#include "lists/MergeForm.h"

#include "lists/ListBoxes.h"
#include "lists/ListFile.h"
#include "lists/ListMerge.h"
#include "lists/ListToolLook.h"
#include "lists/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace WizardLook;

namespace {

constexpr double FormWidth = 6600;
constexpr double FormHeight = 6600;

} // namespace

MergeForm::MergeForm(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackground(this, ListToolLook::PaleYellow);
    // The 6600-twip square, converted to pixels.
    setFixedSize(Twips::toPx(0, 0, FormWidth, FormHeight).size());

    Image1 = named<QLabel>("Image1", this);
    Image1->setScaledContents(true);
    placeTwips(Image1, 0, 0, FormWidth, FormHeight);

    Label1 = makeLabel("Label1", QString(), timesBold(14.25), this);
    placeTwips(Label1, 240, 120, 6120, 495);

    // true gives toggling selection, so several lists can be chosen by clicking each.
    TheLists = ListToolLook::makeListBox("TheLists", timesBold(12), this, true);
    placeTwips(TheLists, 240, 720, 6120, 4560);
    connect(TheLists, &ListBox::Click, this, &MergeForm::TheLists_Click);

    Command1 = makeButton("Command1", QStringLiteral("OK"), 14.25, this);
    // OK starts disabled and is enabled by the first selection; it is never disabled again, so
    // Command1_Click still counts the selection.
    Command1->setEnabled(false);
    placeTwips(Command1, 840, 5640, 2175, 615);
    connect(Command1, &QPushButton::clicked, this, &MergeForm::Command1_Click);
    Command2 = makeButton("Command2", QStringLiteral("Cancel"), 14.25, this);
    placeTwips(Command2, 3585, 5640, 2175, 615);
    connect(Command2, &QPushButton::clicked, this, &MergeForm::Command2_Click);
}

void MergeForm::Form_Load()
{
    centreOnScreen();
    Image1->setPixmap(QPixmap::fromImage(Pictures::loadImage(QStringLiteral("kezback2.jpg"))));
    // Cleared here; Command1_Click sets it to the last merged list's name line.
    shared().CurrentListName.clear();
    Label1->setText(QStringLiteral("Select two or more lists to merge."));
    LoadListNamesWithCounts();
}

void MergeForm::LoadListNamesWithCounts()
{
    // listFileLines has already reported a failed read, and the box is then empty.
    const QList<ListFile::ListCount> lists = ListFile::readListNamesWithCounts(ListToolLook::listFileLines());
    ListToolLook::fill(TheLists, ListBoxes::mergeEntries(lists));
    setWindowTitle(ListBoxes::mergeCaption(lists));
}

// The entry clicked, or toggled with Space, is the focused one.
void MergeForm::TheLists_Click()
{
    QListWidgetItem* item = TheLists->currentItem();
    // Only a click that selects matters; a deselecting click returns at once and leaves OK as it
    // was.
    if (!item || !item->isSelected())
        return;
    // A foreign-looking entry is deselected again on a No, so it cannot be merged.
    if (ListBoxes::looksForeign(item->text()) && !ListToolLook::mergeForeignWords()) {
        item->setSelected(false);
        return;
    }
    Command1->setEnabled(true);
}

void MergeForm::Command1_Click()
{
    const QStringList entries = ListToolLook::selectedTexts(TheLists);
    // For example, one list selected gives a size of 1 and this message, even though OK is
    // enabled.
    if (entries.size() < 2) {
        MsgBox(QStringLiteral("You must select two or more lists to merge."));
        return;
    }
    SharedState& s = shared();
    // Read once for the name test and the words: the file as it is now, not as it was at load.
    const ListFile::FileLines read = ListFile::readFileLines(s.ListFilePath);
    if (!read.lines) {
        MsgBox(read.unreadable);
        return;
    }
    const QStringList& fileLines = *read.lines;
    // False when no name was given or the dialog was closed; nothing is merged then.
    if (!askNewListName(fileLines))
        return;

    QStringList nameLines;
    // Each entry shows a name with its count; nameLineOfMergeEntry recovers the name line that
    // ListMerge looks for.
    for (const QString& entry : entries)
        nameLines += ListBoxes::nameLineOfMergeEntry(entry);
    s.CurrentListName = nameLines.last();
    const ListMerge::Collected collected = ListMerge::collect(fileLines, nameLines);
    // Any status but Ok is taken as a list gone from the file, and missingNameLine names it in the
    // message.
    if (collected.status != ListFile::Status::Ok) {
        MsgBox(ListToolLook::listGoneMessage(collected.missingNameLine) + QStringLiteral(" Nothing was merged."));
        return;
    }
    // The new list is written under the name askNewListName stored in shared().NewListName.
    const ListFile::Changed changed = ListFile::AppendList(s.ListFilePath, s.NewListName, collected.entries);
    if (changed.status != ListFile::Status::Ok) {
        MsgBox(ListFile::failureMessage(changed, s.ListFilePath));
        return;
    }
    MsgBox(QStringLiteral("The selected lists have been merged into the new list \"") + s.NewListName
           + QStringLiteral("\". The original lists are also still intact."));
    // The dialog unloads only after success; after each failure it stays open with its selection.
    Unload();
}

bool MergeForm::askNewListName(const QStringList& fileLines)
{
    SharedState& s = shared();
    // Empty at first; a name the file could not hold comes back to be mended. Cancel of this
    // window while a box is open ends the asking.
    QString offer;
    // Each round asks again: a refused name is offered back for mending, and a taken name clears
    // the offer.
    while (!isUnloaded()) {
        s.NewListName = InputBox(QStringLiteral("Enter a name for the new list:"), QString(), offer).value_or(QString());
        // No answer, a blank one, or the dialog unloaded while the box was open gives false.
        if (isUnloaded() || ListFormat::isBlank(s.NewListName))
            return false;
        if (const auto refused = TypedText::refusal(s.NewListName, TypedText::Kind::ListName)) {
            MsgBox(*refused);
            offer = s.NewListName;
            continue;
        }
        // Only the lines read in Command1_Click decide; the file is not read again here.
        if (!ListFormat::nameExists(fileLines, s.NewListName))
            return true;
        MsgBox(QStringLiteral("The list name you typed already exists. Please choose another name for your new "
                              "list."));
        offer.clear();
    }
    return false;
}

void MergeForm::Command2_Click()
{
    Unload();
}
