#include "setup/ChooseList.h"

#include "lists/ListFile.h"
#include "platform/Dialogs.h"
#include "platform/Program.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/WizardLook.h"
#include "setup/LangChoose.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using WizardLook::named;
using WizardLook::setColours;
using WizardLook::timesBold;

constexpr double kListsLeft = 480;
constexpr double kListsTop = 1125;
constexpr double kCreateWidth = 6255;
constexpr double kCreateHeight = 495;
constexpr double kWaitWidth = 9615;
constexpr double kWaitHeight = 735;

} // namespace

ChooseList::ChooseList(QWidget* parent)
    : WizardStep(WizardScreen::ChooseList, QStringLiteral("kezback1.jpg"), parent)
{
    Label1 = named<QLabel>("Label1", this, QStringLiteral("Choose the word list you want to use"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(timesBold(20.25, true));
    setColours(Label1, QColor(255, 192, 192));

    Line1 = named<QWidget>("Line1", this);
    setColours(Line1, QColor(0, 0, 255));

    TheLists = named<QListWidget>("TheLists", this);
    TheLists->setFont(timesBold(15.75));
    setColours(TheLists, Qt::white);
    TheLists->hide();
    connect(TheLists, &QListWidget::itemClicked, this, &ChooseList::TheLists_Click);
    connect(TheLists, &QListWidget::itemDoubleClicked, this, &ChooseList::Command1_Click);

    Label3 = named<QLabel>("Label3", this, QStringLiteral("Please wait while lists are retrieved..."));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(timesBold(27.75));
    setColours(Label3, QColor(255, 255, 0));

    Command3 = WizardLook::makeButton("Command3", QStringLiteral("Click Here to Create a New Vocabulary List"), 14.25,
                                      this);
    connect(Command3, &QPushButton::clicked, this, &ChooseList::Command3_Click);

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &ChooseList::Command2_Click);

    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &ChooseList::Command1_Click);

    Timer1 = makeTimer("Timer1", 1, &ChooseList::Timer1_Timer);
}

void ChooseList::Form_Load()
{
    shared().LanguageCode = QStringLiteral("E");
    shared().WordsOnlyList = false;

    coverScreen();
    const double W = screenW();
    const double H = screenH();
    placeTwips(Label1, 0, 60, W, 495);
    placeTwips(Line1, 200, 765, W - 400, 2 * Twips::perPixelY());
    placeTwips(TheLists, kListsLeft, kListsTop, W - 1000, 0.4 * H);
    placeSetupNavButtons(Command2, Command1);
    placeTwips(Command3, (W - kCreateWidth) / 2, kListsTop + 0.4 * H, kCreateWidth, kCreateHeight);
    Command3->show();
    placeTwips(Label3, (W - kWaitWidth) / 2, kListsTop, kWaitWidth, kWaitHeight);

    // The window shows its wait note first; the names are read a moment later.
    Timer1->start();
}

void ChooseList::Timer1_Timer()
{
    LoadListNames();
    Label3->hide();
    TheLists->show();

    QStringList entries;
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
    const QString& path = shared().ListFilePath;
    const auto lines = TextFile::readLines(path);
    // Without a word of why, the teacher's lists would just look gone.
    if (!lines)
        MsgBox(ListFile::unreadableFileMessage(path));
    const ListNames names = ListChoice::loadListNames(lines.value_or(QStringList()));
    ForeignLists = names.foreignLists;
    TheLists->clear();
    TheLists->addItems(ListChoice::sortedEntries(names.entries));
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
    s.LastChosenListText = selected.first()->text();
    s.CurrentListName = ListChoice::listNameOfEntry(s.LastChosenListText);
    LoadChosenList();
    s.WordsOnlyList = s.Definitions[1] == QLatin1String("-----");
    if (s.WordsOnlyList) {
        if (const auto warning = ListChoice::wordsOnlyWarning(s.ActivityCode)) {
            MsgBox(warning->text);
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
    Form* manager = Program::Show(Program::Window::Manager);
    Unload();
    Program::ShowModal(Program::Window::CreateList, manager);
}

void ChooseList::LoadChosenList()
{
    SharedState& s = shared();
    for (int i = 0; i <= SharedState::MaxWords; ++i) {
        s.Words[i].clear();
        s.Definitions[i].clear();
    }

    QString nameLine = s.CurrentListName;
    bool exchanged = false;
    if (const auto foreign = ListChoice::findForeignList(ForeignLists, s.CurrentListName)) {
        nameLine = ListChoice::foreignNameLine(*foreign);
        s.LanguageCode = foreign->code;
        auto* dialog = new LangChoose;
        dialog->ShowModal(this);
        exchanged = s.LanguageCode != QLatin1String("E");
    }

    const ChosenList chosen = ListChoice::loadChosenList(
        TextFile::readLines(s.ListFilePath).value_or(QStringList()), nameLine, exchanged);
    for (qsizetype i = 0; i < chosen.words.size(); ++i) {
        s.Words[i + 1] = chosen.words.at(i);
        s.Definitions[i + 1] = chosen.definitions.at(i);
    }
    s.WordCount = int16_t(chosen.words.size());
    if (chosen.overLimit)
        MsgBox(QStringLiteral("There are over 1000 words on this list. The current size limit per list is 1000. "
                              "Only the first 1000 will be used."));
}
