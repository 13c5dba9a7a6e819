/*
 * Shows one list's words in WordList and their definitions, row for row, in the hidden DefList,
 * with DefLabel showing the selected row's definition. Form_Load reads the list into both lists.
 * Every change of selection goes through selectRow and WordList_Click, which keep SelWordIndex,
 * DefList and DefLabel in step. Adding, editing and renaming pass values through the shared state:
 * AddWord sets WordAdded, EditWord hands back CurrentWord and CurrentDefinition, and renaming
 * changes the caption. Saving replaces the list found by the name line it was loaded under with
 * the caption and the rows, and then a management screen takes the editor's place.
 */
#include "lists/EditList.h"

#include "lists/AddWord.h"
#include "lists/EditWord.h"
#include "lists/ListEditorLayout.h"
#include "lists/ListEditorRules.h"
#include "lists/ListFile.h"
#include "lists/ListToolLook.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/CaptionToolbar.h"
#include "platform/windows/LabelClick.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QToolBar>

#include <array>

using namespace WizardLook;

namespace {

// Toolbar1_ButtonClick picks its action by these captions, so a caption changed here must be
// changed there too.
constexpr std::array<ToolbarButton, 6> ToolbarButtons{{
    {"Add Word", "Add a word to the list", "toolbar/add-word.png"},
    {"Delete Word", "Delete Selected word", "toolbar/delete-word.png"},
    {"Edit Word", "Edit selected word", "toolbar/edit-word.png"},
    {"Rename List", "Rename this vocabulary list", "toolbar/rename-list.png"},
    {"Save and Quit", "Save changes and quit", "toolbar/save-and-quit.png"},
    {"Cancel", "Quit without saving changes", "toolbar/cancel.png"},
}};

const QString BlankListMessage =
    QStringLiteral("Unable to save a blank word list. Please add one or more words to continue...)");

// In twips.
constexpr double LabelHeight = 420;

const QColor DarkBlue(0, 0, 192);
// What DefLabel shows while no row is selected.
const QString NoMeaning = QStringLiteral("Meaning");

} // namespace

EditList::EditList(QWidget* parent)
    : Form(parent)
{
    setMaximisedFrame();
    setBackground(this, ListToolLook::LightYellow);
    setFont(timesBold(12));

    Image1 = named<QLabel>("Image1", this);
    Image1->setScaledContents(true);
    // Each toolbar button passes its caption to Toolbar1_ButtonClick.
    Toolbar1 = makeCaptionToolbar(this, ToolbarButtons, [this](const QString& caption) { Toolbar1_ButtonClick(caption); });

    TotalLabel = makeLabel("TotalLabel", QString(), timesBold(14.25, true), this);
    Label1 = makeLabel("Label1",
                       QStringLiteral("Double-Click a word to edit it. Use the controls at the top for other options."),
                       timesBold(14.25), this);

    WordList = ListToolLook::makeListBox("WordList", timesBold(15.75), this);
    connect(WordList, &ListBox::Click, this, &EditList::WordList_Click);
    connect(WordList, &ListBox::DblClick, this, &EditList::WordList_DblClick);

    DefLabel = named<QLabel>("DefLabel", this, NoMeaning);
    DefLabel->setFrameShape(QFrame::Box);
    DefLabel->setAlignment(Qt::AlignCenter);
    DefLabel->setWordWrap(true);
    setColours(DefLabel, ListToolLook::LightYellow, DarkBlue);
    // A click on the definition edits the selected word, as a double-click on it does.
    onLabelClick(DefLabel, [this] { DefLabel_Click(); });

    // Holds the definitions in the same row order as WordList; it is never shown, and DefLabel
    // shows its selected row.
    DefList = named<QListWidget>("DefList", this);
    DefList->hide();
}

void EditList::Form_Load()
{
    const double W = Twips::screenWidth();
    const double H = Twips::screenHeight();
    // The toolbar's height is in pixels; it is turned into twips so that the background picture
    // starts just under the toolbar.
    const double toolbarBottom = Toolbar1->height() * Twips::perPixelY();
    placeTwips(Image1, 0, toolbarBottom, W, H);
    const auto [list, box] = ListEditorLayout::places(W, H);
    placeTwips(WordList, list.left(), list.top(), list.width(), list.height());
    // The total sits LabelHeight plus a 120-twip gap above the list, and it is as wide as the
    // screen less the list's left margin on each side.
    placeTwips(TotalLabel, list.left(), list.top() - LabelHeight - 120, W - 2 * list.left(), LabelHeight);
    placeTwips(Label1, list.left(), list.bottom(), W - 2 * list.left(), LabelHeight);
    placeTwips(DefLabel, box.left(), box.top(), box.width(), box.height());
    Image1->setPixmap(QPixmap::fromImage(Pictures::loadImage(QStringLiteral("kezback2.jpg"))));
    // Puts the picture behind every other control.
    Image1->lower();
    show();

    SharedState& s = shared();
    // Clears any add left over from an earlier editor, so the first activation appends nothing.
    s.WordAdded = false;
    setWindowTitle(s.CurrentListName);
    LoadListWords();
    // Selecting the first row also fills DefLabel with its definition.
    if (WordList->count() > 0)
        selectRow(0);
    if (s.WordsOnlyList)
        DefLabel->hide();
}

void EditList::LoadListWords()
{
    SharedState& s = shared();
    const ListFile::ListContent list = ListToolLook::readList(s.CurrentListName, ListFile::ListMatch::ShownName);
    // The save finds the list by this line. When the read fails, the shown name stands in, and the
    // caption becomes that name.
    m_loadedNameLine = list.status == ListFile::Status::Ok ? list.nameLine : s.CurrentListName;
    setWindowTitle(m_loadedNameLine);
    // Words and definitions go in together, so row i of WordList and row i of DefList always hold
    // the same entry.
    for (const ListFormat::WordEntry& entry : list.entries) {
        WordList->addItem(entry.word);
        DefList->addItem(entry.definition);
    }
    s.WordCount = static_cast<int16_t>(WordList->count());
    showTotal();
}

void EditList::showTotal()
{
    // The rows, not WordCount: that 16-bit count cannot hold a list as large as a merge makes.
    TotalLabel->setText(ListEditorRules::totalLabel(WordList->count()));
}

ListFormat::WordEntries EditList::rows() const
{
    // Relies on WordList and DefList having the same number of rows.
    ListFormat::WordEntries entries;
    entries.reserve(WordList->count());
    for (int row = 0; row < WordList->count(); ++row)
        entries += {WordList->item(row)->text(), DefList->item(row)->text()};
    return entries;
}

void EditList::selectRow(int row)
{
    if (row < 0)
        WordList->clearSelection();
    else
        WordList->setCurrentRow(row);
    // The selection is read back from WordList, so SelWordIndex, DefList and DefLabel follow
    // whichever row is set here.
    WordList_Click();
}

void EditList::WordList_Click()
{
    const QList<QListWidgetItem*> selected = WordList->selectedItems();
    // Only the first selected item counts; -1 means no row is selected.
    SelWordIndex = selected.isEmpty() ? -1 : WordList->row(selected.first());
    if (SelWordIndex < 0) {
        DefList->clearSelection();
        DefLabel->setText(NoMeaning);
        return;
    }
    DefList->setCurrentRow(SelWordIndex);
    DefLabel->setText(DefList->item(SelWordIndex)->text());
}

void EditList::Form_Activate()
{
    // An add that finished while the editor was inactive is appended when the editor is activated
    // again.
    AppendAddedWord();
}

// Runs both from activation and from the AddWord window's hidden signal. Because WordAdded is
// cleared after the append, the second call finds nothing to add and the word is not appended
// twice.
void EditList::AppendAddedWord()
{
    SharedState& s = shared();
    if (!s.WordAdded)
        return;
    WordList->addItem(s.CurrentWord);
    DefList->addItem(s.CurrentDefinition);
    s.WordAdded = false;
    showTotal();
    WordList->setFocus();
    // The new word goes at the end and becomes the selected row.
    selectRow(WordList->count() - 1);
}

void EditList::Toolbar1_ButtonClick(const QString& caption)
{
    SharedState& s = shared();
    if (caption == QLatin1String("Add Word")) {
        // AddWord sets the flag again only when a word has really been added.
        s.WordAdded = false;
        // One at a time: a second click brings the open one up.
        if (!m_addWord || m_addWord->isUnloaded()) {
            // The pointer is a QPointer, so it reads as null once the old window has been deleted.
            // A window that is unloaded but not yet deleted is replaced too.
            m_addWord = new AddWord(this);
            connect(m_addWord, &Form::hidden, this, &EditList::AppendAddedWord);
        }
        // The window is not modal; the word it adds comes back through AppendAddedWord.
        m_addWord->Show();
    } else if (caption == QLatin1String("Delete Word")) {
        if (SelWordIndex < 0)
            return;
        // Names the word in the confirmation box.
        s.CurrentWord = WordList->item(SelWordIndex)->text();
        if (MsgBox(QStringLiteral("Are you sure you want to delete the word ") + s.CurrentWord + QLatin1Char('?'),
                   MsgButtons::YesNo, QStringLiteral("Confirm Delete"))
            == MsgAnswer::Yes)
            DeleteSelectedWord();
    } else if (caption == QLatin1String("Edit Word")) {
        WordList_DblClick();
    } else if (caption == QLatin1String("Rename List")) {
        renameList();
    } else if (caption == QLatin1String("Save and Quit")) {
        // An empty list is refused here without asking anything. A list whose rows are all blank
        // is refused later, by the save.
        if (WordList->count() > 0)
            SaveListAndQuit();
        else
            MsgBox(BlankListMessage);
    } else if (caption == QLatin1String("Cancel")) {
        // The editor may have been unloaded while the question box was open, for example by the
        // close box; it is then left alone.
        if (MsgBox(QStringLiteral("Quit without saving changes?"), MsgButtons::YesNo, QStringLiteral("Quit?"))
                == MsgAnswer::Yes
            && !isUnloaded()) {
            Program::Show(Program::Window::Manager);
            Unload();
        }
    }
}

void EditList::WordList_DblClick()
{
    // With no row selected (the last one deleted) there is nothing to edit.
    if (SelWordIndex < 0)
        return;
    // Hands the selected row to EditWord. Cancel there leaves these values as they are, so
    // ApplyWordEdit then sees the row's own word and definition again.
    SharedState& s = shared();
    s.CurrentWord = WordList->item(SelWordIndex)->text();
    s.CurrentDefinition = DefList->item(SelWordIndex)->text();
    (new EditWord)->ShowModal(this);
    // The modal box can outlast the editor; once the editor is unloaded, no row is written.
    if (!isUnloaded())
        ApplyWordEdit();
}

void EditList::DefLabel_Click()
{
    WordList_DblClick();
}

void EditList::ApplyWordEdit()
{
    const SharedState& s = shared();
    // Stops when there is no selection, or when the selected row no longer exists.
    if (SelWordIndex < 0 || SelWordIndex >= WordList->count())
        return;
    const ListFormat::WordEntry edited{s.CurrentWord, s.CurrentDefinition};
    // The rules see every row, the row being edited and the words-only flag. A refusal comes back
    // as a message, and the row is then left unchanged.
    if (const auto refusal = ListEditorRules::editRefusal(rows(), SelWordIndex, edited, s.WordsOnlyList)) {
        MsgBox(*refusal);
        return;
    }
    WordList->item(SelWordIndex)->setText(edited.word);
    DefList->item(SelWordIndex)->setText(edited.definition);
    // Shows the new definition in DefLabel.
    selectRow(SelWordIndex);
}

void EditList::DeleteSelectedWord()
{
    SharedState& s = shared();
    // Only reached with a row selected: the Delete Word button returns early when SelWordIndex is
    // -1.
    const int deleted = SelWordIndex;
    --s.WordCount;
    // takeItem gives up ownership of the item, so it is deleted here; the same row goes from both
    // lists.
    delete WordList->takeItem(deleted);
    delete DefList->takeItem(deleted);
    // The rules choose the row to select from the deleted row and the number of rows left; a value
    // of -1 clears the selection.
    selectRow(ListEditorRules::rowAfterDelete(deleted, WordList->count()));
    showTotal();
}

void EditList::renameList()
{
    SharedState& s = shared();
    // The first name offered is worked out from the current caption. Each later offer comes from
    // the last refusal.
    QString offer = ListEditorRules::offeredName(windowTitle());
    // The editor's own Cancel, pressed while a box is open, ends the renaming.
    while (!isUnloaded()) {
        // Takes the caption again on every pass, so that each try compares against the name shown
        // now.
        s.CurrentListName = windowTitle();
        const auto answer = InputBox(QStringLiteral("What would you like to name this list?"),
                                     QStringLiteral("Change Vocabulary List Name"), offer);
        // The editor was unloaded while the input box was open.
        if (isUnloaded())
            return;
        const ListEditorRules::RenameOutcome outcome = ListEditorRules::rename(s.CurrentListName, answer,
                                                                               s.ListFilePath);
        // Renamed: only the caption and the shared names change here. The file itself changes at
        // the save, which still finds the list by m_loadedNameLine.
        if (outcome.kind == ListEditorRules::RenameOutcome::Kind::Renamed) {
            s.CurrentListName = outcome.caption;
            s.NewListName = outcome.caption;
            setWindowTitle(outcome.caption);
            return;
        }
        MsgBox(outcome.message);
        // Unchanged ends the loop once its message has been shown. Any other outcome asks again,
        // with the outcome's new offer.
        if (outcome.kind == ListEditorRules::RenameOutcome::Kind::Unchanged)
            return;
        offer = outcome.offer;
    }
}

void EditList::SaveListAndQuit()
{
    // Cancel, or an editor unloaded while the box was open, saves nothing.
    if (MsgBox(QStringLiteral("Save changes to list?"), MsgButtons::OKCancel, QStringLiteral("Save and quit?"))
            != MsgAnswer::OK
        || isUnloaded())
        return;
    // The loaded name line finds the old list; the caption is written as its new name line, and
    // the rows become its words.
    const ListFile::Changed changed =
        ListFile::ReplaceList(shared().ListFilePath, m_loadedNameLine, windowTitle(), rows());
    // Rows whose words or definitions are all blank make a list as empty as one without rows.
    if (changed.status == ListFile::Status::NoWords) {
        MsgBox(BlankListMessage);
        return;
    }
    if (changed.status != ListFile::Status::Ok) {
        MsgBox(ListFile::failureMessage(changed, shared().ListFilePath));
        return;
    }
    // The management screen is shown before the editor unloads, so it takes the editor's place.
    Program::Show(Program::Window::Manager);
    Unload();
}

// The close box asks as "Cancel" does. Yes drops the changes and ends the program: no other window
// of the program is open.
bool EditList::Form_QueryUnload(UnloadMode mode)
{
    // Only the close box asks. Unloads started by the code, such as Cancel and the save, go
    // through at once.
    if (mode != UnloadMode::ControlMenu)
        return true;
    if (MsgBox(QStringLiteral("Quit without saving changes?"), MsgButtons::YesNo, QStringLiteral("Quit?"))
        != MsgAnswer::Yes)
        return false;
    Program::End();
    return true;
}

void EditList::Form_Unload()
{
    if (m_addWord) {
        // The AddWord window's hidden signal would otherwise call AppendAddedWord on this editor
        // while it is being torn down.
        disconnect(m_addWord, nullptr, this, nullptr);
        m_addWord->Unload();
    }
}
