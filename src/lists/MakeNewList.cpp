/*
 * A full-screen window in which the teacher builds a new vocabulary list, pair by pair, before
 * anything is written. Each typed pair is checked with TypedText and DuplicateWords and kept in
 * m_entries, whose rows match WordList1's rows one for one, so a row of the box indexes its pair
 * directly. Form_Load takes the name from shared().NewListName and starts with no pairs; the
 * toolbar drives adding, deleting, editing, renaming, saving and quitting. Nothing reaches the
 * list file until SaveNewList appends the whole list and returns to the manager window. Several
 * steps check isUnloaded() again after a modal box, because a Quit pressed meanwhile may already
 * have closed the window.
 */
#include "lists/MakeNewList.h"

#include "lists/DuplicateWords.h"
#include "lists/FLForm.h"
#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "lists/TypedText.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/CaptionToolbar.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/Program.h"
#include "platform/windows/TextBox.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include <array>

namespace {

using WizardLook::timesBold;

// These captions are exactly what Toolbar1_ButtonClick compares against, so changing one here
// needs the same change there.
constexpr std::array<ToolbarButton, 7> ToolbarButtons{{
    {"Add Word", "Add a word to the list", "toolbar/add-word.png"},
    {"Delete Word", "Delete Selected word", "toolbar/delete-word.png"},
    {"Edit Word", "Edit selected word", "toolbar/edit-word.png"},
    {"Foreign", "Insert Foreign Language Characters", "toolbar/foreign.png"},
    {"Rename List", "Rename this vocabulary list", "toolbar/rename-list.png"},
    {"Save and Quit", "Save changes and quit", "toolbar/save-and-quit.png"},
    {"Quit", "Quit", "toolbar/quit.png"},
}};

const QColor LightYellow(255, 255, 192);

// In twips: the boxes stand where they were designed; the frame is centred under them.
constexpr double Left = 480;
constexpr double BoxHeight = 420;
// MeaningTop also places the frame in Form_Load, one and a half box heights below the meaning
// box's top.
constexpr double MeaningTop = 2760;
// The meaning box and the frame are both FrameWidth wide, so their edges line up.
constexpr double FrameWidth = 11040;
constexpr double FrameHeight = 5040;

const QString Hey = QStringLiteral("Hey!");
const QString BlankList = QStringLiteral("Unable to save a blank word list. Please add one or more words to continue...)");

} // namespace

MakeNewList::MakeNewList(QWidget* parent)
    : Form(parent)
{
    setMaximisedFrame();
    WizardLook::setBackground(this, LightYellow);

    Image1 = WizardLook::named<QLabel>("Image1", this);
    Image1->setScaledContents(true);
    // Each click arrives as the button's caption and is handled by Toolbar1_ButtonClick.
    Toolbar1 = makeCaptionToolbar(this, ToolbarButtons, [this](const QString& caption) { Toolbar1_ButtonClick(caption); });

    WordLabel = WizardLook::makeLabel("WordLabel", QString(), timesBold(15.75, true), this);
    placeTwips(WordLabel, Left, 1200, 6000, BoxHeight);
    TheWord = WizardLook::named<QLineEdit>("TheWord", this);
    TheWord->setFont(timesBold(12));
    placeTwips(TheWord, Left, 1680, 6000, BoxHeight);
    connect(TheWord, &QLineEdit::returnPressed, this, &MakeNewList::TheWord_KeyEnter);

    Label1 = WizardLook::makeLabel("Label1", QStringLiteral("The Meaning of This Word is:"), timesBold(15.75, true), this);
    placeTwips(Label1, Left, 2280, 6000, BoxHeight);
    TheMeaning = WizardLook::named<QLineEdit>("TheMeaning", this);
    TheMeaning->setFont(timesBold(12));
    placeTwips(TheMeaning, Left, MeaningTop, FrameWidth, BoxHeight);
    connect(TheMeaning, &QLineEdit::returnPressed, this, &MakeNewList::TheMeaning_KeyEnter);

    Frame1 = WizardLook::named<QFrame>("Frame1", this);
    WizardLook::setBackground(Frame1, LightYellow);
    TotalWordsLabel = WizardLook::makeLabel("TotalWordsLabel", QString(), timesBold(12, true), Frame1);
    TotalWordsLabel->setAlignment(Qt::AlignCenter);
    QPalette red = TotalWordsLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    TotalWordsLabel->setPalette(red);
    placeTwips(TotalWordsLabel, 120, 180, 5160, BoxHeight);
    Label2 = WizardLook::makeLabel(
        "Label2",
        QStringLiteral("Directions: Type in a word and definition above, then click the \"Add Word\" button to add it "
                       "to the list. You can edit a word by double-clicking it in the list to the right. You can "
                       "delete a word by highlighting it in the list to the right and clicking the \"Delete Word\" "
                       "button at the top of the screen. When you are finished, click the \"Save and Quit\" button at "
                       "the top of the screen."),
        timesBold(12), Frame1);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    placeTwips(Label2, 120, 720, 5160, 4200);
    WordList1 = WizardLook::named<ListBox>("WordList1", Frame1);
    WordList1->setFont(timesBold(15.75));
    WizardLook::setColours(WordList1, QColor(192, 255, 192));
    // The box starts 180 twips down and is 4740 tall, so its bottom at 4920 stays inside the
    // 5040-twip frame.
    placeTwips(WordList1, 5520, 180, 5400, FrameHeight - 300);
    // A double-click takes the word back into the boxes to be edited.
    connect(WordList1, &ListBox::DblClick, this, &MakeNewList::EditSelectedWord);
}

void MakeNewList::Form_Load()
{
    const double W = Twips::screenWidth();
    const double H = Twips::screenHeight();
    // The background starts under the toolbar, whose pixel height is converted to twips here.
    const double toolbarBottom = Toolbar1->height() * Twips::perPixelY();
    Image1->setPixmap(QPixmap::fromImage(Pictures::loadImage(QStringLiteral("kezback2.jpg"))));
    placeTwips(Image1, 0, toolbarBottom, W, H);
    // lower() puts the picture behind every other control.
    Image1->lower();
    // Centred across the screen. On a screen 15360 twips wide the left is (15360 - 11040) / 2 =
    // 2160. The top is 2760 + 1.5 * 420 = 3390.
    placeTwips(Frame1, (W - FrameWidth) / 2, MeaningTop + 1.5 * BoxHeight, FrameWidth, FrameHeight);

    SharedState& s = shared();
    m_name = s.NewListName;
    setWindowTitle(m_name);
    s.CurrentListName = s.NewListName;
    // Each load starts with no pairs, so the labels read 0 words and Word Number 1.
    m_entries.clear();
    UpdateCountLabels();
    // A words-only list has no meanings. The meaning box is hidden and holds
    // ListFormat::WordsOnlyMarker, which each added pair then takes as its definition.
    if (s.WordsOnlyList) {
        Label1->hide();
        TheMeaning->hide();
        TheMeaning->setText(ListFormat::WordsOnlyMarker);
    }
}

void MakeNewList::UpdateCountLabels()
{
    TotalWordsLabel->setText(QStringLiteral("Total words in this list:  %1").arg(m_entries.size()));
    // One past the count: the number the next word typed will get.
    WordLabel->setText(QStringLiteral("Word Number:  %1").arg(m_entries.size() + 1));
}

bool MakeNewList::bothBoxesFilled() const
{
    // isBlank rather than isEmpty, so a box holding only blanks counts as empty.
    return !ListFormat::isBlank(TheWord->text()) && !ListFormat::isBlank(TheMeaning->text());
}

int MakeNewList::selectedRow() const
{
    const QList<QListWidgetItem*> selected = WordList1->selectedItems();
    // The row of the first selected item, which is also that pair's index in m_entries.
    return selected.isEmpty() ? -1 : WordList1->row(selected.first());
}

void MakeNewList::AddTypedWord()
{
    const ListFormat::WordEntry typed{TheWord->text(), TheMeaning->text()};
    // On a refusal the message is shown and the offending box's text is selected for mending.
    // Returning its call ends AddTypedWord without adding anything.
    auto refuse = [](const QString& message, QLineEdit* box) {
        MsgBox(message);
        box->setFocus();
        box->selectAll();
    };
    // The word is checked before the definition, so only the first problem is reported.
    if (const auto refused = TypedText::refusal(typed.word, TypedText::Kind::WordOrDefinition))
        return refuse(*refused, TheWord);
    if (const auto refused = TypedText::refusal(typed.definition, TypedText::Kind::WordOrDefinition))
        return refuse(*refused, TheMeaning);
    // find is told whether the list is words-only; the duplicate's `of` decides which box gets the
    // focus.
    if (const auto duplicate = DuplicateWords::find(m_entries, typed, shared().WordsOnlyList))
        return refuse(DuplicateWords::message(*duplicate, m_entries),
                      duplicate->of == DuplicateWords::Duplicate::Of::Word ? TheWord : TheMeaning);

    // Appending to both m_entries and WordList1 keeps their rows matched.
    m_entries.append(typed);
    WordList1->addItem(typed.word);
    UpdateCountLabels();
    TheWord->clear();
    // A words-only list gets the marker back, since its hidden meaning box cannot be typed in.
    TheMeaning->setText(shared().WordsOnlyList ? ListFormat::WordsOnlyMarker : QString());
    TheWord->setFocus();
}

void MakeNewList::TheWord_KeyEnter()
{
    addOnEnter(TheWord);
}

void MakeNewList::TheMeaning_KeyEnter()
{
    addOnEnter(TheMeaning);
}

void MakeNewList::addOnEnter(QLineEdit* box)
{
    // A word is needed first, whichever box Enter was pressed in. With a word but no definition,
    // Enter in the word box moves on to the meaning box, while Enter in the meaning box complains.
    if (ListFormat::isBlank(TheWord->text())) {
        MsgBox(QStringLiteral("You need to type a word!"));
        TheWord->setFocus();
    } else if (!ListFormat::isBlank(TheMeaning->text())) {
        AddTypedWord();
    } else if (box == TheWord) {
        TheMeaning->setFocus();
    } else {
        MsgBox(QStringLiteral("You need to type a definition!"));
        TheMeaning->setFocus();
    }
}

void MakeNewList::Toolbar1_ButtonClick(const QString& caption)
{
    if (caption == QLatin1String("Add Word")) {
        // Unlike Enter, the Add Word button never moves the focus; with a box empty it only shows
        // a message.
        if (bothBoxesFilled())
            AddTypedWord();
        else
            MsgBox(QStringLiteral("To add a word, you must title type a word and definition in the spaces below."),
                   MsgButtons::OK, Hey);
    } else if (caption == QLatin1String("Delete Word")) {
        const int row = selectedRow();
        if (row < 0) {
            MsgBox(QStringLiteral("You must title choose a word to delete from the list below."), MsgButtons::OK, Hey);
            return;
        }
        shared().CurrentWord = WordList1->item(row)->text();
        if (MsgBox(QStringLiteral("Are you sure you want to delete the word ") + shared().CurrentWord, MsgButtons::YesNo,
                   QStringLiteral("Confirm Delete"))
            == MsgAnswer::Yes)
            DeleteSelectedWord();
    } else if (caption == QLatin1String("Edit Word")) {
        if (selectedRow() < 0)
            MsgBox(QStringLiteral("You need to choose a word to edit from the list below."), MsgButtons::OK, Hey);
        else
            EditSelectedWord();
    } else if (caption == QLatin1String("Foreign")) {
        shared().FLCaller = QStringLiteral("create");
        auto* palette = new FLForm;
        palette->ShowModal(this);
    } else if (caption == QLatin1String("Rename List")) {
        RenameList();
    } else if (caption == QLatin1String("Save and Quit")) {
        // A pair still in the boxes is added first so it is saved too. If AddTypedWord refuses it,
        // its message shows and saving goes on without that pair.
        if (bothBoxesFilled())
            AddTypedWord();
        // The message boxes above are modal, and a Quit pressed while one was open may have
        // unloaded the window; nothing more may be done then.
        if (isUnloaded())
            return;
        if (m_entries.isEmpty()) {
            MsgBox(BlankList);
            return;
        }
        // isUnloaded is checked again after this confirmation, for the same reason.
        if (MsgBox(QStringLiteral("Are you sure you want to save this list?"), MsgButtons::YesNo,
                   QStringLiteral("Confirm Save"))
                == MsgAnswer::Yes
            && !isUnloaded())
            SaveNewList();
    } else if (caption == QLatin1String("Quit")) {
        // Only a dropped list leaves here. Saved has already shown the manager and unloaded in
        // SaveNewList, and Stay keeps the window open.
        if (askBeforeLeaving() == Leaving::Dropped) {
            Program::Show(Program::Window::Manager);
            Unload();
        }
    }
}

void MakeNewList::DeleteSelectedWord()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The same row is removed from m_entries and from WordList1, keeping them in step.
    m_entries.removeAt(row);
    WordList1->RemoveItem(row);
    UpdateCountLabels();
}

void MakeNewList::EditSelectedWord()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // takeAt removes the pair while it is being retyped. Until it is added again it is not in the
    // list, and when added it goes to the end rather than back to its old row.
    const ListFormat::WordEntry entry = m_entries.takeAt(row);
    WordList1->RemoveItem(row);
    TextBox::setText(TheWord, entry.word);
    TextBox::setText(TheMeaning, entry.definition);
    UpdateCountLabels();
    TheWord->setFocus();
}

void MakeNewList::RenameList()
{
    // The first offer is the current name. After a refused name the refused text is offered for
    // mending; after a taken name the current name is offered again.
    QString offered = m_name;
    // Quit, pressed while a box is open, ends the renaming.
    while (!isUnloaded()) {
        const auto typed = InputBox(QStringLiteral("What would you like to name this list?"),
                                    QStringLiteral("Change Vocabulary List Name"), offered);
        if (isUnloaded())
            return;
        // No answer counts as empty, and so does one that withoutBlanks leaves empty. Either of
        // these, or the unchanged name, ends the renaming with nothing changed.
        const QString answer = ListFormat::withoutBlanks(typed.value_or(QString()));
        if (answer.isEmpty() || answer == m_name) {
            MsgBox(QStringLiteral("You did not change the list name."));
            return;
        }
        if (const auto refused = TypedText::refusal(answer, TypedText::Kind::ListName)) {
            MsgBox(*refused);
            offered = answer;
            continue;
        }
        // The name is checked against the lists already in the file at ListFilePath.
        if (ListFile::ListNameExists(shared().ListFilePath, answer)) {
            MsgBox(QStringLiteral("The list name you typed already exists. This list was not renamed."));
            offered = m_name;
            continue;
        }
        // Only the window's name changes here; the file gets it when the list is saved.
        m_name = answer;
        setWindowTitle(m_name);
        MsgBox(QStringLiteral("List name changed successfully."));
        return;
    }
}

bool MakeNewList::SaveNewList()
{
    const QString& path = shared().ListFilePath;
    // AddNewList writes the name, the language code and every pair. Any status but Ok keeps the
    // window and its pairs, so saving can be tried again.
    const ListFile::Changed changed = ListFile::AddNewList(path, m_name, shared().LanguageCode, m_entries);
    if (changed.status != ListFile::Status::Ok) {
        MsgBox(ListFile::failureMessage(changed, path));
        return false;
    }
    // On success the manager window is shown before this one unloads.
    Program::Show(Program::Window::Manager);
    Unload();
    return true;
}

MakeNewList::Leaving MakeNewList::askBeforeLeaving()
{
    // As with Save and Quit, a complete pair in the boxes is added before asking.
    if (bothBoxesFilled())
        AddTypedWord();
    Beep();
    const MsgAnswer save =
        MsgBox(QStringLiteral("Save this list before leaving?"), MsgButtons::YesNo, QStringLiteral("Save?"));
    // Left meanwhile another way (a second Quit, pressed while this question was open).
    if (isUnloaded())
        return Leaving::Stay;
    if (save != MsgAnswer::Yes)
        return Leaving::Dropped;
    // A Yes with no pairs cannot be saved, so the window stays.
    if (m_entries.isEmpty()) {
        MsgBox(BlankList);
        return Leaving::Stay;
    }
    return SaveNewList() ? Leaving::Saved : Leaving::Stay;
}

// The close box asks as "Quit" does. No drops the list and ends the program: no other window of
// the program is open.
bool MakeNewList::Form_QueryUnload(UnloadMode mode)
{
    // Any other unload mode goes ahead without asking.
    if (mode != UnloadMode::ControlMenu)
        return true;
    switch (askBeforeLeaving()) {
    case Leaving::Stay:
        return false;
    case Leaving::Saved:
        return true;
    case Leaving::Dropped:
        Program::End();
        return true;
    }
    return true;
}
