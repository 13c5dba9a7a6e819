/*
 * Tests drive the list editor window through its buttons and dialogs, with the fixture writing the
 * list file through put and reading it back through stored. Each test sets the shown list name and
 * the words-only flag in shared state, then builds and shows the editor. Answers for message
 * boxes, input prompts and the modal edit-word dialog are queued before the click that raises
 * them. The tests then check the word and definition lists, the meaning label, the total label and
 * the file. A window counter, created per test, records how many management screens appear once
 * the editor saves or quits.
 */
#include "lists/EditList.h"

#include "ListToolFixture.h"
#include "lists/AddWord.h"
#include "lists/EditChooseList.h"
#include "lists/EditWord.h"
#include "lists/ListEditorLayout.h"
#include "lists/TypedText.h"
#include "platform/Twips.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <optional>

namespace {

// The line that stands between two lists in the file; the cases below show that a file holding one
// list has none.
const char* const Sep = "<New List>";
// Refusal shown when an edit gives a row the word of another row, compared without regard to case.
const QString WordExists = QStringLiteral("This word already exists on the list!");
// Final message of every rename that ends without a new name.
const QString Unchanged = QStringLiteral("You did not change the list name.");
// Shown when the typed name matches another stored list name, even in another case.
const QString Taken = QStringLiteral("The list name you typed already exists. This list was not renamed.");

class EditListTest : public ListToolTest
{
protected:
    // The counter is made after the base setup, so it sees only management screens shown during
    // the test body.
    void SetUp() override
    {
        ListToolTest::SetUp();
        managers.emplace(Program::Window::Manager);
    }
    // The counter goes before the base teardown, undoing the setup in reverse order.
    void TearDown() override
    {
        managers.reset();
        ListToolTest::TearDown();
    }

    // The name is the one shown without a language prefix, e.g. "Pets" opens the stored "[F]Pets".
    // The shared values must be in place before the editor is built, and the QPointer lets
    // closed() notice when the window deletes itself.
    EditList* openEditor(const QString& shownName, bool wordsOnly = false)
    {
        shared().CurrentListName = shownName;
        shared().WordsOnlyList = wordsOnly;
        editor = new EditList;
        editor->Show();
        return editor;
    }

    QListWidget* words() const { return box(editor, "WordList"); }
    QListWidget* definitions() const { return box(editor, "DefList"); }
    QLabel* meaning() const { return Gui::control<QLabel>(editor, "DefLabel"); }
    QString total() const { return Gui::control<QLabel>(editor, "TotalLabel")->text(); }
    // value(0) yields an empty string when nothing is selected, so an empty list compares as "".
    QString selectedWord() const { return Gui::selectedEntries(words()).value(0); }
    // True once the editor object is destroyed, not merely hidden.
    bool closed() const { return Gui::waitFor([this] { return editor.isNull(); }); }

    // Answers the edit-word dialog: with the word and meaning typed, "Done"; with nullopt, "Cancel".
    void answerEditWord(std::optional<std::pair<QString, QString>> typed, QString* shownWord = nullptr)
    {
        // The dialog is modal, so the answer must be registered before the click that opens it;
        // the callback then runs while the dialog blocks.
        Gui::answerModal<EditWord>([typed, shownWord](EditWord* dialog) {
            auto* word = Gui::control<QLineEdit>(dialog, "TheWord");
            // The word box is read before it is overwritten, so the test can check which row the
            // dialog was filled from.
            if (shownWord)
                *shownWord = word->text();
            if (!typed) {
                Gui::click(dialog, "Command2");
                return;
            }
            word->setText(typed->first);
            Gui::control<QLineEdit>(dialog, "TheMeaning")->setText(typed->second);
            Gui::click(dialog, "Command1");
        });
    }

    // The confirmation box is modal, so its answer is queued first. Every further message the save
    // raises needs its own queued answer.
    void saveAnswering(MsgAnswer answer)
    {
        ScriptedDialogs::answerMessage(answer);
        Gui::click(editor, "Save and Quit");
    }

    // Held in an optional so one test can drop it early and TearDown can drop it before the base
    // teardown.
    std::optional<Gui::WindowCounter> managers;
    QPointer<EditList> editor;
};

// Double-clicking a list in the chooser replaces the management screen with the editor. The
// editor's title keeps the stored prefix, and its hidden definition list runs parallel to the word
// list. The first row starts out selected.
TEST_F(EditListTest, ChoosingAListOpensItInTheEditor)
{
    put({"[F]Chat", "cat", "chat", "dog", "chien", Sep, "Pets", "owl", "buho"});
    const QPointer<Form> management = manager();
    auto* chooser = open<EditChooseList>();
    managers.reset(); // the real editor opens
    Gui::doubleClickEntry(box(chooser, "TheLists"), "Chat");
    editor = Gui::waitForWindow<EditList>();
    ASSERT_NE(editor, nullptr);
    // The management screen closes itself once the editor is up.
    EXPECT_TRUE(Gui::waitFor([&] { return management.isNull(); })) << "the editor takes the screen's place";
    EXPECT_EQ(editor->windowTitle(), "[F]Chat");
    EXPECT_EQ(Gui::entries(words()), QStringList({"cat", "dog"}));
    EXPECT_EQ(Gui::entries(definitions()), QStringList({"chat", "chien"}));
    EXPECT_TRUE(definitions()->isHidden());
    EXPECT_EQ(selectedWord(), "cat");
    EXPECT_EQ(meaning()->text(), "chat");
    // The label holds two spaces before the count, and the shared word count matches it.
    EXPECT_EQ(total(), "Total Words In This List:  2");
    EXPECT_EQ(shared().WordCount, 2);
    EXPECT_EQ(Gui::control<QLabel>(editor, "Label1")->text(),
              "Double-Click a word to edit it. Use the controls at the top for other options.");
}

// Both a click and the Up key move the meaning label and the hidden definition list to the newly
// selected row. For example, "owl" is row 2, so the definitions also sit on row 2.
TEST_F(EditListTest, TheMeaningFollowsTheSelection)
{
    put({"Pets", "cat", "gato", "dog", "perro", "owl", "buho"});
    openEditor("Pets");
    Gui::clickEntry(words(), "owl");
    EXPECT_EQ(meaning()->text(), "buho");
    EXPECT_EQ(definitions()->currentRow(), 2);
    words()->setFocus();
    QTest::keyClick(words(), Qt::Key_Up);
    EXPECT_EQ(selectedWord(), "dog");
    EXPECT_EQ(meaning()->text(), "perro");
    EXPECT_EQ(definitions()->currentRow(), 1);
}

// In a words-only list the meaning label is hidden. Every definition is the same marker, so an
// edit that repeats it raises no message.
TEST_F(EditListTest, AWordsOnlyListHidesTheMeaning)
{
    put({"Spelling", "cat", "-----", "dog", "-----"});
    openEditor("Spelling", true);
    EXPECT_TRUE(meaning()->isHidden());

    // Two rows may share the marker; only the word is checked.
    answerEditWord(std::pair{QStringLiteral("cow"), QStringLiteral("-----")});
    Gui::click(editor, "Edit Word");
    EXPECT_EQ(Gui::entries(words()), QStringList({"cow", "dog"}));
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

// Each case edits the first row of the same editor, in order. A refused or cancelled edit leaves
// the rows as they were, so the next case starts from "cat" again. The word and the definition are
// compared with the other rows without regard to case; the row's own word in another case is
// accepted.
TEST_F(EditListTest, EditsAreCheckedAgainstTheOtherRows)
{
    put({"Pets", "cat", "gato", "dog", "perro"});
    openEditor("Pets");
    const struct {
        const char* label;
        std::optional<std::pair<QString, QString>> typed;
        std::optional<QString> message;
        QStringList words;
        QStringList definitions;
    } cases[] = {
        {"another row's word in another case", std::pair{QStringLiteral("DOG"), QStringLiteral("x")}, WordExists,
         {"cat", "dog"}, {"gato", "perro"}},
        {"another row's definition", std::pair{QStringLiteral("kitten"), QStringLiteral("Perro")},
         QStringLiteral("Another word with the same definition appears on this list. This could cause confusion with "
                        "some activities. Please re-word the definition so it is not the same as the definition for "
                        "\"dog\"."),
         {"cat", "dog"}, {"gato", "perro"}},
        {"Cancel", std::nullopt, std::nullopt, {"cat", "dog"}, {"gato", "perro"}},
        {"the row's own word in another case", std::pair{QStringLiteral("Cat"), QStringLiteral("felino")},
         std::nullopt, {"Cat", "dog"}, {"felino", "perro"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the shown messages and any unused answers from the previous case.
        ScriptedDialogs::reset();
        // Read anew each round, since the last case changes the first row to "Cat".
        const QString before = words()->item(0)->text();
        Gui::clickEntry(words(), before);
        QString shown;
        answerEditWord(c.typed, &shown);
        // An OK is queued only when a refusal is expected, so no box is left unanswered.
        if (c.message)
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
        Gui::click(editor, "Edit Word");
        EXPECT_EQ(shown, before) << "the dialog shows the row";
        EXPECT_EQ(ScriptedDialogs::messages(), c.message ? QStringList{*c.message} : QStringList());
        EXPECT_EQ(Gui::entries(words()), c.words);
        EXPECT_EQ(Gui::entries(definitions()), c.definitions);
        // After the edit, or after a refusal, the first row stays selected and the meaning shows
        // its definition.
        EXPECT_EQ(selectedWord(), c.words.first());
        EXPECT_EQ(meaning()->text(), c.definitions.first());
    }
}

// A double-click on a word opens the edit dialog for that row. A click on the meaning label edits
// the selected row, here "hound", left selected by the double-click.
TEST_F(EditListTest, ADoubleClickAndAClickOnTheMeaningEditAsWell)
{
    put({"Pets", "cat", "gato", "dog", "perro"});
    openEditor("Pets");
    answerEditWord(std::pair{QStringLiteral("hound"), QStringLiteral("sabueso")});
    Gui::doubleClickEntry(words(), "dog");
    EXPECT_EQ(Gui::entries(words()), QStringList({"cat", "hound"}));
    answerEditWord(std::pair{QStringLiteral("hound"), QStringLiteral("perro grande")});
    QTest::mouseClick(meaning(), Qt::LeftButton);
    EXPECT_EQ(Gui::entries(definitions()), QStringList({"gato", "perro grande"}));
    EXPECT_EQ(meaning()->text(), "perro grande");
}

// A deleted row passes the selection to the row after it, or to the row before when it was the
// last one. Each delete is confirmed with "Yes".
TEST_F(EditListTest, DeletingSelectsTheNextRowOrTheOneBefore)
{
    put({"Pets", "cat", "gato", "dog", "perro", "owl", "buho"});
    openEditor("Pets");
    const auto deleteWord = [this](const QString& word) {
        Gui::clickEntry(words(), word);
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        Gui::click(editor, "Delete Word");
        EXPECT_EQ(ScriptedDialogs::lastMessage()->text, "Are you sure you want to delete the word " + word + "?");
        EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Confirm Delete");
    };
    // "No" keeps all three rows; "cat", the first row, is selected at this point.
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(editor, "Delete Word");
    EXPECT_EQ(words()->count(), 3);

    // After "cat" (row 0) goes, "dog" moves up to row 0 and is selected.
    deleteWord("cat");
    EXPECT_EQ(selectedWord(), "dog");
    deleteWord("owl"); // the last row: the one before it
    EXPECT_EQ(selectedWord(), "dog");
    EXPECT_EQ(meaning()->text(), "perro");
    EXPECT_EQ(total(), "Total Words In This List:  1");
    deleteWord("dog"); // the only row
    EXPECT_EQ(words()->count(), 0);
    EXPECT_EQ(definitions()->count(), 0);
    EXPECT_EQ(shared().WordCount, 0);
    EXPECT_EQ(total(), "Total Words In This List:  0");

    // With no row left, deleting and editing do nothing.
    const int shown = ScriptedDialogs::shown().size();
    Gui::click(editor, "Delete Word");
    Gui::click(editor, "Edit Word");
    QTest::mouseClick(meaning(), Qt::LeftButton);
    EXPECT_EQ(ScriptedDialogs::shown().size(), shown);
    EXPECT_EQ(Form::find<EditWord>(), nullptr);

    // Saving an empty list is refused with a message: the editor stays open and the file keeps its
    // rows.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    Gui::click(editor, "Save and Quit");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text,
              "Unable to save a blank word list. Please add one or more words to continue...)");
    EXPECT_FALSE(editor.isNull());
    EXPECT_EQ(stored(), crlf({"Pets", "cat", "gato", "dog", "perro", "owl", "buho"}));
}

// The add-word window is not modal, and a second click shows the same window instead of a new one.
// Added rows skip the duplicate test, go to the end and become the selection.
TEST_F(EditListTest, AddedWordsJoinTheRowsWithoutADuplicateTest)
{
    put({"Pets", "cat", "gato"});
    openEditor("Pets");
    for (int round = 0; round < 2; ++round) {
        Gui::click(editor, "Add Word");
        auto* add = Gui::waitForWindow<AddWord>();
        ASSERT_NE(add, nullptr);
        Gui::click(editor, "Add Word"); // a second click brings the same dialog up
        EXPECT_EQ(Form::find<AddWord>(), add);
        Gui::control<QLineEdit>(add, "Text1")->setText("dog");
        Gui::control<QLineEdit>(add, "Text2")->setText("perro");
        Gui::click(add, "Command1");
    }
    EXPECT_EQ(Gui::entries(words()), QStringList({"cat", "dog", "dog"}));
    EXPECT_EQ(Gui::entries(definitions()), QStringList({"gato", "perro", "perro"}));
    EXPECT_EQ(selectedWord(), "dog");
    EXPECT_EQ(words()->currentRow(), 2);
    EXPECT_EQ(total(), "Total Words In This List:  3");
    // The shared added-word flag is clear again once the editor has taken the new row.
    EXPECT_FALSE(shared().WordAdded);

    // The save writes the rows in their on-screen order, duplicates included.
    saveAnswering(MsgAnswer::OK);
    EXPECT_EQ(stored(), crlf({"Pets", "cat", "gato", "dog", "perro", "dog", "perro"}));
}

// A merge can make a list longer than a 16-bit count holds; the total is still its number of words.
TEST_F(EditListTest, TheTotalIsRightForALargeList)
{
    // 32767 is the largest signed 16-bit value, 32768 is one past it, and 40000 lies well beyond
    // both.
    for (const int count : {32767, 32768, 40000}) {
        SCOPED_TRACE(count);
        QByteArray file("Big\r\n");
        // Builds "w1", "d1", "w2", "d2"… as CRLF lines, one word and its definition per row.
        for (int i = 1; i <= count; ++i)
            file += "w" + QByteArray::number(i) + "\r\nd" + QByteArray::number(i) + "\r\n";
        put(file);
        openEditor("Big");
        EXPECT_EQ(total(), QStringLiteral("Total Words In This List:  %1").arg(count));

        Gui::click(editor, "Add Word");
        auto* add = Gui::waitForWindow<AddWord>();
        ASSERT_NE(add, nullptr);
        Gui::control<QLineEdit>(add, "Text1")->setText("cat");
        Gui::control<QLineEdit>(add, "Text2")->setText("gato");
        Gui::click(add, "Command1");
        EXPECT_EQ(total(), QStringLiteral("Total Words In This List:  %1").arg(count + 1));

        // The added "cat" is the selected last row; deleting it selects the row before it, which
        // the second delete removes. For count 40000 the total then reads 39999.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        Gui::click(editor, "Delete Word");
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        Gui::click(editor, "Delete Word");
        EXPECT_EQ(total(), QStringLiteral("Total Words In This List:  %1").arg(count - 1));

        // Cancel asks before quitting; "Yes" closes the editor without saving.
        ScriptedDialogs::answerMessage(MsgAnswer::Yes);
        Gui::click(editor, "Cancel");
        EXPECT_TRUE(closed());
        // reset returns true only when no queued answer is left over: the three "Yes" answers met
        // two delete confirmations and one quit prompt.
        EXPECT_TRUE(ScriptedDialogs::reset()) << "every reply was used";
    }
}

// On every screen the meaning box stands right of the word list with a gap, clear of the list's
// scroll bar and of its selected row, as far in from the right edge as the list is from the left.
TEST_F(EditListTest, TheMeaningStandsRightOfTheWordList)
{
    // Sixty rows make the list tall enough to need a vertical scroll bar.
    QByteArray file("Long\r\n");
    for (int i = 1; i <= 60; ++i)
        file += "word" + QByteArray::number(i) + "\r\nmeaning of word " + QByteArray::number(i) + "\r\n";
    put(file);
    openEditor("Long");
    QListWidget* list = words();
    const QRect box = meaning()->geometry();
    const QRect listPlace = list->geometry();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible()) << "the list is long enough to scroll";

    // The row the box would lie over first: the one in the middle of the list.
    Gui::clickEntry(list, list->itemAt(list->viewport()->rect().center())->text());
    // The row and the scroll bar are mapped into the editor's coordinates so that they can be
    // compared with the meaning label's geometry.
    const QRect row = list->visualItemRect(list->selectedItems().value(0));
    const QRect rowPlace(list->viewport()->mapTo(editor, row.topLeft()), row.size());
    const QScrollBar* bar = list->verticalScrollBar();
    const QRect barPlace(bar->mapTo(editor, QPoint(0, 0)), bar->size());

    EXPECT_FALSE(box.intersects(barPlace)) << "the box covers the list's scroll bar";
    EXPECT_FALSE(box.intersects(rowPlace)) << "the box covers the selected row";
    // QRect::right() is left + width - 1, so right() + 1 is the first pixel past the list; a
    // strictly greater left edge leaves at least one pixel of gap.
    EXPECT_GT(box.left(), listPlace.right() + 1) << "no gap between the list and the box";
    // Width minus (right() + 1) is the space to the right of the box, and it must equal the list's
    // left offset.
    EXPECT_EQ(editor->width() - (box.right() + 1), listPlace.left()) << "the margins differ";
}

// The longest meaning that the box shows whole on a 1024x768 screen shows whole on every screen,
// and the box ends no lower than the list.
TEST_F(EditListTest, TheMeaningBoxHoldsAsMuchAsAt1024x768)
{
    // Eight copies of one sentence, split into single words, give the text that is grown word by
    // word below.
    const QStringList pieces =
        QStringLiteral("a long and winding description of the word, with several clauses, some short words and "
                       "some considerably lengthier vocabulary, ")
            .repeated(8)
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A free label with the box's font, frame and word wrap, sized as the box is at 1024x768.
    QLabel designed;
    designed.setFont(WizardLook::timesBold(12));
    designed.setFrameShape(QFrame::Box);
    designed.setWordWrap(true);
    // 15360 by 11520 twips is 1024 by 768 pixels at 15 twips per pixel.
    const QRectF designedBox = ListEditorLayout::places(15360, 11520).meaning;
    designed.resize(Twips::toPx(0, 0, designedBox.width(), designedBox.height()).size());
    QString held;
    // Adds one word at a time and stops at the first text whose wrapped height exceeds the label.
    // held keeps the longest text that still fit.
    for (const QString& piece : pieces) {
        const QString longer = held.isEmpty() ? piece : held + QLatin1Char(' ') + piece;
        designed.setText(longer);
        if (designed.heightForWidth(designed.width()) > designed.height())
            break;
        held = longer;
    }
    ASSERT_GE(held.size(), 350) << "the box at 1024x768 holds " << held.size() << " letters";

    // A one-row list whose definition is exactly that text.
    put(QStringLiteral("Long\r\nword\r\n%1\r\n").arg(held).toLatin1());
    openEditor("Long");
    QLabel* box = meaning();
    EXPECT_EQ(box->font(), designed.font());
    EXPECT_EQ(box->text(), held);
    // The height the wrapped text needs at the box's width must fit in the box, so nothing is cut
    // off.
    EXPECT_LE(box->heightForWidth(box->width()), box->height())
        << held.size() << " letters in " << box->width() << "x" << box->height();
    EXPECT_LE(box->geometry().bottom(), words()->geometry().bottom()) << "the box runs below the list";
}

TEST(EditListScreenSizes, TheMeaningStandsRightOfTheWordListAtEveryScreenSize)
{
    // The filter names both layout tests, separated by a colon, and each screen size must pass
    // them.
    for (const QSize& size : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
        EXPECT_TRUE(Gui::passesOnScreen(
            "EditListTest.TheMeaningStandsRightOfTheWordList:EditListTest.TheMeaningBoxHoldsAsMuchAsAt1024x768", size));
}

// A word typed into the add-word window but never confirmed is lost when the editor saves: both
// windows close, and the file changes only by the list moving to the end.
TEST_F(EditListTest, AnOpenAddWordClosesWithTheEditor)
{
    put({"A", "a", "1", Sep, "Pets", "cat", "gato"});
    openEditor("Pets");
    Gui::click(editor, "Add Word");
    const QPointer<AddWord> add = Gui::waitForWindow<AddWord>();
    Gui::control<QLineEdit>(add, "Text1")->setText("dog");
    saveAnswering(MsgAnswer::OK);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(Gui::waitFor([&] { return add.isNull(); }));
    EXPECT_EQ(stored(), crlf({"A", "a", "1", Sep, "Pets", "cat", "gato"}));
    EXPECT_EQ(managers->count(), 1);
}

// A save takes the list out of its place and writes it, with its new rows, after every other list.
// The cases vary what stands before and after it.
TEST_F(EditListTest, SavingWritesTheListAnewAtTheEnd)
{
    const struct {
        const char* label;
        Lines before;
        const char* shown;
        Lines after;
    } cases[] = {
        {"the first list: the next one begins the file", {"Pets", "cat", "gato", Sep, "B", "b", "2"}, "Pets",
         {"B", "b", "2", Sep, "Pets", "cat", "gato", "owl", "buho"}},
        {"a middle list", {"A", "a", "1", Sep, "Pets", "cat", "gato", Sep, "C", "c", "3"}, "Pets",
         {"A", "a", "1", Sep, "C", "c", "3", Sep, "Pets", "cat", "gato", "owl", "buho"}},
        {"the only list: no separator", {"Pets", "cat", "gato"}, "Pets", {"Pets", "cat", "gato", "owl", "buho"}},
        {"a foreign list keeps its name line", {"[F]Pets", "cat", "chat", Sep, "B", "b", "2"}, "Pets",
         {"B", "b", "2", Sep, "[F]Pets", "cat", "chat", "owl", "buho"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.before);
        openEditor(c.shown);
        Gui::click(editor, "Add Word");
        auto* add = Gui::waitForWindow<AddWord>();
        Gui::control<QLineEdit>(add, "Text1")->setText("owl");
        Gui::control<QLineEdit>(add, "Text2")->setText("buho");
        Gui::click(add, "Command1");
        // Adding a word changes only the editor's rows.
        EXPECT_EQ(stored(), crlf(c.before)) << "nothing reaches the file before the save";

        // Cancel on the confirmation keeps the editor open and the file as it was.
        saveAnswering(MsgAnswer::Cancel);
        EXPECT_FALSE(editor.isNull());
        EXPECT_EQ(stored(), crlf(c.before));
        saveAnswering(MsgAnswer::OK);
        EXPECT_EQ(ScriptedDialogs::lastMessage()->text, "Save changes to list?");
        EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Save and quit?");
        EXPECT_EQ(ScriptedDialogs::lastMessage()->buttons, MsgButtons::OKCancel);
        EXPECT_TRUE(closed());
        EXPECT_EQ(stored(), crlf(c.after));
    }
    // One management screen per case, since each case ends in a single save.
    EXPECT_EQ(managers->count(), 4) << "each save shows a fresh management screen";
}

// An older file's list down to a word whose definition is a tab: the activities would find no word
// in it, so it is as blank as a list without rows.
TEST_F(EditListTest, AListLeftWithoutAWordAndADefinitionIsNotSaved)
{
    // The "\t" line is the definition of "pig".
    const Lines file = {"A", "a", "1", Sep, "Farm", "pig", "\t", "cow", "vaca"};
    put(file);
    openEditor("Farm");
    Gui::clickEntry(words(), "cow");
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::click(editor, "Delete Word");
    ASSERT_EQ(Gui::entries(words()), QStringList({"pig"}));

    // A second OK is queued ahead of the one for the save confirmation, for the blank-list
    // message.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    saveAnswering(MsgAnswer::OK);
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text,
              "Unable to save a blank word list. Please add one or more words to continue...)");
    // A refused save writes nothing, keeps the editor and opens no management screen.
    EXPECT_EQ(stored(), crlf(file));
    EXPECT_FALSE(editor.isNull());
    EXPECT_EQ(managers->count(), 0);
}

TEST_F(EditListTest, AFailedSaveIsReportedAndTheEditorKeepsItsRows)
{
    const Lines file = {"A", "a", "1", Sep, "Pets", "cat", "gato"};
    put(file);
    openEditor("Pets");
    answerEditWord(std::pair{QStringLiteral("kitten"), QStringLiteral("gatito")});
    Gui::click(editor, "Edit Word");

    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    {
        // The size limit lasts only until the end of the block, so the second save runs without
        // it.
        const FileSizeLimit full(8);
        saveAnswering(MsgAnswer::OK);
    }
    // The expected text comes from the list file's own failure message for a failed write, with
    // the file path.
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, ListFile::failureMessage(ListFile::Status::WriteFailed, listPath()));
    // The list gone from outside meanwhile.
    put(Lines{"A", "a", "1"});
    // The second save cannot find the list in the file and reports that instead. The file stays as
    // put, and the editor still holds the edited row.
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    saveAnswering(MsgAnswer::OK);
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, ListFile::failureMessage(ListFile::Status::ListNotFound, listPath()));
    EXPECT_EQ(stored(), crlf({"A", "a", "1"}));
    EXPECT_FALSE(editor.isNull());
    EXPECT_EQ(Gui::entries(words()), QStringList({"kitten"}));
    EXPECT_EQ(managers->count(), 0);
}

// The first name typed matches another list in another case and is refused. The re-asked prompt
// takes "  Chats ", which is trimmed and given back the "[F]" prefix. The new name updates the
// title and shared state at once, but the file only on save.
TEST_F(EditListTest, RenameKeepsThePrefixAndReachesTheFileOnSave)
{
    put({"[F]Chat", "cat", "chat", Sep, "Pets", "dog", "perro"});
    openEditor("Chat");
    ScriptedDialogs::answerInput("pets"); // the other list's name in another case
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    ScriptedDialogs::answerInput("  Chats ");
    Gui::click(editor, "Rename List");
    // Collects only the input prompts from everything shown, leaving the message boxes out.
    const auto inputs = [] {
        QList<ScriptedDialogs::Shown> shown;
        for (const auto& s : ScriptedDialogs::shown())
            if (s.kind == ScriptedDialogs::Shown::Kind::Input)
                shown += s;
        return shown;
    }();
    ASSERT_EQ(inputs.size(), 2);
    for (const auto& input : inputs) {
        EXPECT_EQ(input.text, "What would you like to name this list?");
        EXPECT_EQ(input.title, "Change Vocabulary List Name");
        EXPECT_EQ(input.defaultText, "Chat") << "offered without its prefix";
    }
    EXPECT_EQ(ScriptedDialogs::messages(), QStringList({Taken})) << "no message that the name changed";
    EXPECT_EQ(editor->windowTitle(), "[F]Chats");
    EXPECT_EQ(shared().NewListName, "[F]Chats");
    EXPECT_EQ(shared().CurrentListName, "[F]Chats");
    EXPECT_EQ(stored(), crlf({"[F]Chat", "cat", "chat", Sep, "Pets", "dog", "perro"}));

    saveAnswering(MsgAnswer::OK);
    EXPECT_EQ(stored(), crlf({"Pets", "dog", "perro", Sep, "[F]Chats", "cat", "chat"}));
}

// Every way a rename can end without a new name closes with the "unchanged" message. Each case
// starts from a cleared queue on the same editor, whose title stays "Pets".
TEST_F(EditListTest, RenameEndsWithoutAChange)
{
    put({"Pets", "dog", "perro"});
    openEditor("Pets");
    const struct {
        const char* label;
        std::optional<QString> first;
        QStringList messages;
    } cases[] = {
        {"the stored name in another case is taken", QStringLiteral("PETS"), {Taken, Unchanged}},
        {"exactly the stored name", QStringLiteral("Pets"), {Unchanged}},
        {"Cancel", std::nullopt, {Unchanged}},
        {"a name shaped like a language prefix", QStringLiteral("[G]Pets"),
         {*TypedText::refusal("[G]Pets", TypedText::Kind::ListName), Unchanged}},
        {"blanks only", QStringLiteral("  "), {Unchanged}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedDialogs::reset();
        // For n expected messages, n OKs are queued, with a Cancel on the re-asked prompt between
        // each pair. "PETS", for example, gives Taken, then a cancelled prompt, then Unchanged.
        ScriptedDialogs::answerInput(c.first);
        for (int i = 0; i < c.messages.size(); ++i) {
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
            if (i + 1 < c.messages.size())
                ScriptedDialogs::answerInput(std::nullopt);
        }
        Gui::click(editor, "Rename List");
        EXPECT_EQ(ScriptedDialogs::messages(), c.messages);
        EXPECT_EQ(editor->windowTitle(), "Pets");
    }
}

// Cancel and the close box both ask before quitting and never write the file. "No" keeps the
// editor. "Yes" on Cancel returns to the management screen, while "Yes" on the close box shows no
// new one.
TEST_F(EditListTest, CancelAndTheCloseBoxDropTheChanges)
{
    const Lines file = {"Pets", "dog", "perro"};
    put(file);
    openEditor("Pets");
    answerEditWord(std::pair{QStringLiteral("hound"), QStringLiteral("perro")});
    Gui::click(editor, "Edit Word");

    ScriptedDialogs::answerMessage(MsgAnswer::No);
    Gui::click(editor, "Cancel");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->text, "Quit without saving changes?");
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, "Quit?");
    // The close box asks the same question, and "No" leaves both the editor and the program
    // running.
    ScriptedDialogs::answerMessage(MsgAnswer::No);
    editor->close();
    EXPECT_FALSE(editor.isNull());
    EXPECT_FALSE(Program::hasEnded());

    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    Gui::click(editor, "Cancel");
    EXPECT_TRUE(closed());
    EXPECT_EQ(managers->count(), 1);
    EXPECT_FALSE(Program::hasEnded());
    EXPECT_EQ(stored(), crlf(file));

    openEditor("Pets");
    ScriptedDialogs::answerMessage(MsgAnswer::Yes);
    editor->close();
    EXPECT_TRUE(closed());
    // The count stays at 1 because closing through the close box shows no management screen.
    EXPECT_TRUE(Program::hasEnded()) << "the editor was the program's only window";
    EXPECT_EQ(managers->count(), 1);
    EXPECT_EQ(stored(), crlf(file));
}

} // namespace
