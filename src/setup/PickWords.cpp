/*
 * Implements the wizard step where the teacher ticks the words an activity will use. Form_Load
 * keeps only the shared words that WordMarking finds usable and writes them back to the shared
 * arrays. It fills the checkable list TheWords and the hidden TheDefs in that same order, clears
 * every mark and marks all words when the list is short. Each row i-1 corresponds to the 1-based
 * shared().WordFlags[i], and MarkedCount and Label1 follow the ticks. Continue checks the count
 * and packs the marked words before moving on. A timer reports, after loading, when no words are
 * usable (and then returns to the title) or when some were removed.
 */
#include "setup/PickWords.h"

#include "platform/Dialogs.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "setup/WordMarking.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

using namespace WizardLook;

namespace {

QString withLeadingBlank(int number)
{
    return QLatin1Char(' ') + QString::number(number);
}

} // namespace

PickWords::PickWords(QWidget* parent)
    : WizardStep(WizardScreen::PickWords, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Choose the words to use with this activity"));

    DirLabel = makeLabel("DirLabel",
                         QStringLiteral("Use the use the spacebar or click the checkbox beside a word with the mouse "
                                        "to mark/unmark a word for use."),
                         timesBold(18), this);
    DirLabel->setAlignment(Qt::AlignCenter);
    DirLabel->setWordWrap(true);
    DirLabel->setFrameShape(QFrame::Box);
    setColours(DirLabel, QColor(255, 255, 0), Qt::black);

    // itemChanged also fires for check states set in code, so every place that marks rows in code
    // blocks it while doing so.
    TheWords = named<QListWidget>("TheWords", this);
    TheWords->setFont(timesBold(12));
    connect(TheWords, &QListWidget::itemChanged, this, &PickWords::TheWords_ItemCheck);

    TheDefs = named<QListWidget>("TheDefs", this);
    // Holds the definitions in the same row order as TheWords; it is never shown.
    TheDefs->hide();

    Label1 = makeLabel("Label1", QString(), timesBold(12), this);
    setColours(Label1, QColor(255, 192, 128), Qt::black);

    Label2 = makeLabel("Label2", QString(), timesBold(11.25), this);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    setColours(Label2, QColor(128, 64, 64), QColor(255, 192, 128));

    ChooseRandom = makeButton("ChooseRandom", QStringLiteral("Choose All Words"), 18, this);
    connect(ChooseRandom, &QPushButton::clicked, this, &PickWords::ChooseRandom_Click);
    Command4 = makeButton("Command4", QStringLiteral("Choose Random Words"), 18, this);
    connect(Command4, &QPushButton::clicked, this, &PickWords::Command4_Click);
    Command1 = makeButton("Command1", QStringLiteral("CLEAR All Selections"), 18, this);
    connect(Command1, &QPushButton::clicked, this, &PickWords::Command1_Click);

    Command3 = makeBackButton("Command3", &PickWords::Command3_Click);
    Command2 = makeContinueButton("Command2", &PickWords::Command2_Click);

    Timer1 = makeTimer("Timer1", 1, &PickWords::Timer1_Timer);
}

void PickWords::Form_Load()
{
    const auto [W, H] = coverScreen();
    // The directions, and under them the word list with, right of it, a column of the counts and
    // the marking buttons; in twips. On a low screen both move up, clear of the buttons.
    constexpr double dirLabelHeight = 900;
    // Gives two tops, one for the directions and one for the list, each from a (top, height) pair.
    const std::vector<double> tops = fitAboveButtons({{165, dirLabelHeight}, {0.2 * H, 0.6 * H}});
    placeInset(DirLabel, 210, tops[0], dirLabelHeight);

    constexpr double wordsWidth = 3015;
    constexpr double columnWidth = 4035;
    // Centres the list together with its column, which starts half a list width to its right: with
    // W = 12000 the block is 4035 + 4522.5 = 8557.5 wide, and the list's left is 1721.25.
    const double wordsLeft = (W - (columnWidth + 1.5 * wordsWidth)) / 2;
    const double wordsTop = tops[1];
    placeTwips(TheWords, wordsLeft, wordsTop, wordsWidth, 0.6 * H);
    const auto placeInColumn = [&](QWidget* widget, double top, double height) {
        placeTwips(widget, wordsLeft + 1.5 * wordsWidth, top, columnWidth, height);
    };
    constexpr double label1Height = 375;
    placeInColumn(Label1, wordsTop, label1Height);
    // Label2 sits three Label1 heights below the list's top, that is 1125 twips.
    const double label2Top = wordsTop + 3 * label1Height;
    constexpr double label2Height = 735;
    placeInColumn(Label2, label2Top, label2Height);
    const double buttonsTop = label2Top + 2 * label2Height;
    constexpr double buttonHeight = 615;
    placeInColumn(ChooseRandom, buttonsTop, buttonHeight);
    // The buttons are spaced 1.5 heights apart, leaving half a button between each.
    placeInColumn(Command4, buttonsTop + 1.5 * buttonHeight, buttonHeight);
    placeInColumn(Command1, buttonsTop + 3 * buttonHeight, buttonHeight);

    // These are reset before the list is filled, so nothing carries over from an earlier load.
    MarkedCount = 0;
    TheWords->clear();
    TheDefs->clear();
    UnusableWordsRemoved = false;
    ReturnPending = false;
    LoadUsableWords();
    ClearSelections();
    Label2->setText(QStringLiteral("This list contains ") + withLeadingBlank(shared().WordCount)
                    + QStringLiteral(" total words that are usable for this activity"));
    // A short list starts with every word marked.
    if (shared().WordCount <= WordMarking::MarkAllUpTo)
        SelectAllWords();
    Timer1->start();
}

bool PickWords::Form_QueryUnload(UnloadMode mode)
{
    // The teacher leaves this screen by its buttons or Esc only.
    return mode == UnloadMode::Code;
}

void PickWords::LoadUsableWords()
{
    SharedState& s = shared();
    QStringList words;
    QStringList definitions;
    // The shared arrays are 1-based and run from 1 to WordCount.
    for (int i = 1; i <= s.WordCount; ++i) {
        words.append(s.Words[i]);
        definitions.append(s.Definitions[i]);
    }
    LengthLimit = WordMarking::lengthLimit(s.ActivityCode);
    // removedAny is kept for the timer, which tells the teacher once the screen is visible.
    const UsableWords usable = WordMarking::usableWords(words, definitions, LengthLimit);
    UnusableWordsRemoved = usable.removedAny;

    // The blocker keeps each added row from triggering a recount.
    const QSignalBlocker blocker(TheWords);
    for (const QString& word : usable.words) {
        auto* item = new QListWidgetItem(word, TheWords);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    TheDefs->addItems(usable.definitions);

    // Writing the filtered pairs back keeps shared index i in step with list row i-1.
    s.fillWordArrays(usable.words, usable.definitions);
}

void PickWords::RecountMarks()
{
    MarkedCount = 0;
    for (int i = 0; i < TheWords->count(); ++i) {
        const bool ticked = TheWords->item(i)->checkState() == Qt::Checked;
        // Rewrites every flag from the ticks, so the flags always match what the list shows.
        shared().WordFlags[i + 1] = ticked;
        MarkedCount += ticked ? 1 : 0;
    }
    Label1->setText(QStringLiteral("Total words marked: ") + withLeadingBlank(MarkedCount));
}

void PickWords::ClearSelections()
{
    {
        // Unchecks every row without a recount for each one; a single RecountMarks follows.
        const QSignalBlocker blocker(TheWords);
        for (int i = 0; i < TheWords->count(); ++i) {
            TheWords->item(i)->setCheckState(Qt::Unchecked);
            shared().WordFlags[i + 1] = false;
        }
    }
    RecountMarks();
}

void PickWords::markWord(int i)
{
    const QSignalBlocker blocker(TheWords);
    // Takes a 1-based word number. MarkedCount and Label1 are left to the caller.
    TheWords->item(i - 1)->setCheckState(Qt::Checked);
    shared().WordFlags[i] = true;
}

void PickWords::showMarkedTotal(const QString& count)
{
    Label1->setText(QStringLiteral("Total Words Marked: ") + count);
}

void PickWords::SelectAllWords()
{
    const SharedState& s = shared();
    // Flash cards over FlashCardAllLimit ask first, then mark only the first FlashCardAllLimit
    // words; every other case marks all words.
    if (s.ActivityCode != Activity::FlashCards || s.WordCount <= WordMarking::FlashCardAllLimit) {
        // Rows already flagged are left as they are.
        for (int i = 1; i <= s.WordCount; ++i)
            if (!s.WordFlags[i])
                markWord(i);
        MarkedCount = s.WordCount;
        showMarkedTotal(withLeadingBlank(MarkedCount));
        return;
    }
    const MsgAnswer answer = MsgBox(QStringLiteral("There is a limit of 75 words for a word search puzzle. Would you "
                                                   "like to choose the first 75 words on this list?"),
                                    MsgButtons::YesNo, QStringLiteral("Word Search Words"));
    if (answer != MsgAnswer::Yes)
        return;
    // Clears first, so that only the first rows stay marked.
    ClearSelections();
    for (int i = 1; i <= WordMarking::FlashCardAllLimit; ++i)
        markWord(i);
    MarkedCount = WordMarking::FlashCardAllLimit;
    showMarkedTotal(QString::number(MarkedCount));
}

void PickWords::ChooseRandom_Click()
{
    SelectAllWords();
}

void PickWords::Command4_Click()
{
    // nullopt stands for input that is not an accepted count, which gets the message below.
    const auto count =
        WordMarking::parseRandomCount(InputBox(QStringLiteral("How many random words do you want to choose?")));
    if (!count) {
        MsgBox(QStringLiteral("Invalid number..."));
        return;
    }
    const int wordCount = shared().WordCount;
    // Asking for more words than the list holds marks all of them, flash-card limit included.
    if (*count > wordCount) {
        MsgBox(QStringLiteral("There are only ") + QString::number(wordCount)
               + QStringLiteral(" words on this list! All of them will be chosen..."));
        SelectAllWords();
        return;
    }
    ClearSelections();
    // The drawn numbers are 1-based word numbers, as markWord takes them, and their count becomes
    // MarkedCount.
    const QList<int> drawn = WordMarking::drawRandomWords(*count, wordCount);
    for (int r : drawn)
        markWord(r);
    MarkedCount = int(drawn.size());
    showMarkedTotal(withLeadingBlank(MarkedCount));
}

void PickWords::Command1_Click()
{
    ClearSelections();
}

void PickWords::TheWords_ItemCheck()
{
    RecountMarks();
}

void PickWords::Command2_Click()
{
    SharedState& s = shared();
    // The notices are shown in order; when refused is set, the screen stays.
    const CountCheck check = WordMarking::checkCount(s.ActivityCode, MarkedCount);
    for (const MarkingNotice& notice : check.notices)
        MsgBox(notice.text, MsgButtons::OK, notice.title);
    if (check.refused)
        return;

    // Packing happens only after the count check has passed.
    WordMarking::packMarkedWords(s, MarkedCount);
    if (s.ActivityCode == Activity::BlackOut) {
        // A words-only list never gives definitions, and the question is then not asked.
        s.GiveDefinitions = !s.WordsOnlyList
                            && MsgBox(QStringLiteral("Do you want to give the definitions as clues for this puzzle?"),
                                      MsgButtons::YesNo)
                                   == MsgAnswer::Yes;
    }
    goNext();
}

void PickWords::Command3_Click()
{
    goBack();
}

void PickWords::Timer1_Timer()
{
    // The timer is off while the poll runs, so no tick comes while one of its messages is open;
    // it starts again at the end.
    if (ReturnPending) {
        // Set after the "not enough usable words" message; this next tick returns to the title.
        Program::ShowTitle();
        Unload();
        return;
    }
    // The placeholder row is added under a blocker, so it triggers no recount.
    if (TheWords->count() == 0) {
        {
            const QSignalBlocker blocker(TheWords);
            TheWords->addItem(QStringLiteral("No Words"));
        }
        MsgBox(QStringLiteral("There were not enough usable words on this list for this activity For this activity, "
                              "the word length must not excede ")
                   + QString::number(LengthLimit) + QStringLiteral(" characters."),
               MsgButtons::OK, QStringLiteral("Oops!"));
        ReturnPending = true;
    }
    // Reported once, only after the screen is visible and only when the screen is not about to
    // leave.
    if (isVisible() && !ReturnPending && UnusableWordsRemoved) {
        UnusableWordsRemoved = false;
        MsgBox(QStringLiteral("Some words were removed from the list becuase they exceded the character limit for this "
                              "activity or they contained non-letter characters that wouldn't work well with this "
                              "activity."),
               MsgButtons::OK, QStringLiteral("Unusable words"));
    }
    // The timer is restarted unless this tick unloaded the screen.
    if (!isUnloaded())
        Timer1->start();
}
