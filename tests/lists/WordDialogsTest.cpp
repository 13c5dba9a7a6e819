/*
 * Tests the dialogs that add and edit a word, together with the character palette that both can
 * open. Each test opens a form through the fixture, fills its line edits by object name, clicks
 * buttons or presses keys, and then checks the shared state (CurrentWord, CurrentDefinition,
 * WordAdded, WordCount), the beeps and message boxes recorded by ScriptedDialogs, and where the
 * focus went. Forms are held in QPointer, which becomes null when a form is deleted; that is how
 * closing is detected. A form still open at the end of a case is unloaded so that the next case
 * starts fresh.
 */
#include "lists/AddWord.h"
#include "lists/EditWord.h"
#include "lists/FLForm.h"
#include "lists/TypedText.h"

#include "ListToolFixture.h"
#include "state/SharedState.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class WordDialogsTest : public ListToolTest
{
protected:
    // Hides the fixture's box so that lookups here return the QLineEdit that has the given name.
    static QLineEdit* box(const QWidget* dialog, QAnyStringView name) { return Gui::control<QLineEdit>(dialog, name); }
    // Polls until the QPointer is null, that is until the form has been deleted.
    static bool closed(const QPointer<Form>& dialog) { return Gui::waitFor([&] { return dialog.isNull(); }); }
};

// A box of whitespace of any kind is as good as empty: the list choice would drop the pair.
TEST_F(WordDialogsTest, AddWithABlankBoxOnlyBeeps)
{
    const struct {
        const char* word;
        const char* meaning;
        bool added;
    } cases[] = {
        {"", "", false},          {"cat", "", false},       {"", "gato", false},
        {"cat", "   ", false},    {"\t", "gato", false},    {"cat", "\u00a0", false},
        {"cat", " \t\u3000", false}, {" cat ", "gato", true}, {"\tcat", "\u00a0gato", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + "|" + c.meaning);
        shared().WordAdded = false;
        // Starting from 4 makes a successful add show up as 5.
        shared().WordCount = 4;
        const QPointer<Form> dialog = open<AddWord>();
        box(dialog, "Text1")->setText(QString::fromUtf8(c.word));
        box(dialog, "Text2")->setText(QString::fromUtf8(c.meaning));
        const int beeps = ScriptedDialogs::beeps();
        Gui::click(dialog, "Command1"); // "Add"
        // Each refused add beeps exactly once and shows no message.
        EXPECT_EQ(ScriptedDialogs::beeps(), beeps + (c.added ? 0 : 1));
        EXPECT_EQ(shared().WordAdded, c.added);
        EXPECT_EQ(shared().WordCount, c.added ? 5 : 4);
        if (c.added) {
            EXPECT_TRUE(closed(dialog));
            EXPECT_EQ(shared().CurrentWord, QString::fromUtf8(c.word)) << "as typed";
            EXPECT_EQ(shared().CurrentDefinition, QString::fromUtf8(c.meaning));
        } else {
            EXPECT_FALSE(dialog.isNull());
            EXPECT_EQ(shared().CurrentWord, "") << "emptied at load";
            // The refused dialog is still open, so it is unloaded before the next case.
            dialog->Unload();
        }
    }
    EXPECT_TRUE(ScriptedDialogs::messages().isEmpty());
}

TEST_F(WordDialogsTest, EnterInTheWordBoxMovesOnOrAdds)
{
    const struct {
        const char* label;
        bool wordsOnly;
        const char* word;
        const char* meaning;
        // An empty string means the pair was added and the dialog closed.
        const char* focus; // where the caret goes, or "" when the pair was added
    } cases[] = {
        {"a word only: on to the meaning", false, "cat", "", "Text2"},
        {"no word: on to the meaning", false, "", "", "Text2"},
        {"both filled: added", false, "cat", "gato", ""},
        {"a blank word: on to the meaning", false, "\t", "gato", "Text2"},
        {"words-only, no word: stays", true, "", nullptr, "Text1"},
        {"words-only with a word: added", true, "cat", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        shared().WordsOnlyList = c.wordsOnly;
        shared().WordAdded = false;
        const QPointer<Form> dialog = open<AddWord>();
        box(dialog, "Text1")->setText(QString::fromUtf8(c.word));
        // A null meaning leaves the hidden box with its default, which is "-----" in a words-only
        // list.
        if (c.meaning)
            box(dialog, "Text2")->setText(QString::fromUtf8(c.meaning));
        box(dialog, "Text1")->setFocus();
        QTest::keyClick(box(dialog, "Text1"), Qt::Key_Return);
        if (*c.focus == '\0') {
            EXPECT_TRUE(closed(dialog));
            EXPECT_TRUE(shared().WordAdded);
            // A words-only list stores "-----" as the definition.
            EXPECT_EQ(shared().CurrentDefinition, c.wordsOnly ? QString("-----") : QString::fromUtf8(c.meaning));
        } else {
            EXPECT_FALSE(shared().WordAdded);
            EXPECT_EQ(dialog->focusWidget(), box(dialog, c.focus));
            dialog->Unload();
        }
    }
}

TEST_F(WordDialogsTest, EnterInTheMeaningBoxAdds)
{
    const QPointer<Form> dialog = open<AddWord>();
    box(dialog, "Text1")->setText("cat");
    QTest::keyClick(box(dialog, "Text2"), Qt::Key_Return);
    // Enter in the meaning box while the meaning is still empty only beeps.
    EXPECT_EQ(ScriptedDialogs::beeps(), 1) << "an empty meaning";
    box(dialog, "Text2")->setText("gato");
    QTest::keyClick(box(dialog, "Text2"), Qt::Key_Return);
    EXPECT_TRUE(closed(dialog));
    EXPECT_EQ(shared().CurrentDefinition, "gato");
}

TEST_F(WordDialogsTest, AWordsOnlyListShowsTheWordBoxAlone)
{
    shared().WordsOnlyList = true;
    auto* add = open<AddWord>();
    EXPECT_EQ(add->windowTitle(), "Add A Word To This List");
    EXPECT_TRUE(box(add, "Text2")->isHidden());
    EXPECT_TRUE(Gui::control<QLabel>(add, "Label2")->isHidden());
    // The hidden meaning box already holds "-----", so an add needs only the word.
    EXPECT_EQ(box(add, "Text2")->text(), "-----");
    add->Unload();

    shared().CurrentWord = "cat";
    shared().CurrentDefinition = "-----";
    const QPointer<Form> edit = open<EditWord>();
    EXPECT_EQ(edit->windowTitle(), "Edit");
    EXPECT_TRUE(box(edit, "TheMeaning")->isHidden());
    EXPECT_TRUE(Gui::control<QLabel>(edit, "Label2")->isHidden());
    box(edit, "TheWord")->setText("kitten");
    Gui::click(edit, "Command1"); // "Done"
    EXPECT_TRUE(closed(edit));
    EXPECT_EQ(shared().CurrentWord, "kitten");
    // The edit keeps the "-----" definition of the words-only list.
    EXPECT_EQ(shared().CurrentDefinition, "-----");
}

TEST_F(WordDialogsTest, EditWordShowsTheRowAndHandsBackTheEdit)
{
    shared().CurrentWord = "cat";
    shared().CurrentDefinition = "gato";
    QPointer<Form> edit = open<EditWord>();
    EXPECT_EQ(box(edit, "TheWord")->text(), "cat");
    EXPECT_EQ(box(edit, "TheMeaning")->text(), "gato");
    EXPECT_FALSE(box(edit, "TheMeaning")->isHidden());
    EXPECT_EQ(Gui::control<QPushButton>(edit, "Command3")->text(), "Foreign Language Characters...");

    // Empty boxes and boxes of whitespace of any kind only beep; blanks around a meaning stay.
    box(edit, "TheWord")->clear();
    Gui::click(edit, "Command1");
    box(edit, "TheWord")->setText("\t");
    Gui::click(edit, "Command1");
    box(edit, "TheWord")->setText("Cat");
    for (const char* blank : {"", " ", "\t\u00a0"}) {
        box(edit, "TheMeaning")->setText(QString::fromUtf8(blank));
        Gui::click(edit, "Command1");
    }
    // Five beeps: the cleared word, the tab word, and the three blank meanings.
    EXPECT_EQ(ScriptedDialogs::beeps(), 5);
    EXPECT_FALSE(edit.isNull());
    // None of the refused clicks changed the shared variables.
    EXPECT_EQ(shared().CurrentDefinition, "gato");
    box(edit, "TheMeaning")->setText(" felino ");
    Gui::click(edit, "Command1");
    EXPECT_TRUE(closed(edit));
    EXPECT_EQ(shared().CurrentWord, "Cat");
    // The blanks around the meaning are stored as typed.
    EXPECT_EQ(shared().CurrentDefinition, " felino ");

    // Cancel and the close box leave the variables as they are.
    for (const bool closeBox : {false, true}) {
        edit = open<EditWord>();
        box(edit, "TheWord")->setText("dog");
        if (closeBox)
            edit->close();
        else
            Gui::click(edit, "Command2");
        EXPECT_TRUE(closed(edit));
        EXPECT_EQ(shared().CurrentWord, "Cat");
        EXPECT_EQ(shared().CurrentDefinition, " felino ");
    }
}

// A meaning longer than its box shows its beginning, the caret before its first letter.
TEST_F(WordDialogsTest, EditWordShowsALongMeaningFromItsStart)
{
    shared().CurrentWord = "cat";
    shared().CurrentDefinition =
        QStringLiteral("a small domesticated carnivorous mammal with soft fur, a short snout and retractable claws, "
                       "kept as a pet or for catching mice");
    const QPointer<Form> edit = open<EditWord>();
    QLineEdit* meaning = box(edit, "TheMeaning");
    // Guards the premise that the meaning is wider than its box. Without it, a caret at 0 would
    // prove nothing.
    ASSERT_GT(meaning->fontMetrics().horizontalAdvance(meaning->text()), meaning->width());
    EXPECT_EQ(meaning->cursorPosition(), 0);
}

TEST_F(WordDialogsTest, TextTheListFileCannotHoldIsRefusedWhereItWasTyped)
{
    const struct {
        const char* label;
        const char* word;
        const char* meaning;
        const char* refusedBox; // the box selected for mending
    } cases[] = {
        {"a word the file cannot hold", "łódź", "city", "word"},
        {"the separator as a meaning", "cat", "<New List>", "meaning"},
        {"the separator as a word", "<New List>", "x", "word"},
    };
    for (const bool editing : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (editing ? " (edit)" : " (add)"));
            ScriptedDialogs::reset();
            shared().WordAdded = false;
            shared().CurrentWord = "kept";
            // The cast gives both branches the type Form*, so the conditional operator can pick
            // either dialog.
            const QPointer<Form> dialog = editing ? static_cast<Form*>(open<EditWord>()) : open<AddWord>();
            QLineEdit* word = box(dialog, editing ? "TheWord" : "Text1");
            QLineEdit* meaning = box(dialog, editing ? "TheMeaning" : "Text2");
            word->setText(QString::fromUtf8(c.word));
            meaning->setText(QString::fromUtf8(c.meaning));
            ScriptedDialogs::answerMessage(MsgAnswer::OK);
            Gui::click(dialog, "Command1");
            ASSERT_EQ(ScriptedDialogs::messages().size(), 1);
            // Picks the box whose text should be refused in this case.
            QLineEdit* refused = QLatin1String(c.refusedBox) == QLatin1String("word") ? word : meaning;
            // The expected text is computed from TypedText for the refused box's text, so the test
            // keeps to its wording.
            EXPECT_EQ(ScriptedDialogs::messages().first(),
                      *TypedText::refusal(refused->text(), TypedText::Kind::WordOrDefinition));
            EXPECT_FALSE(dialog->isUnloaded());
            EXPECT_EQ(dialog->focusWidget(), refused);
            // The whole refused text is selected so that it can be replaced in one step.
            EXPECT_EQ(refused->selectedText(), refused->text());
            EXPECT_FALSE(shared().WordAdded);
            // AddWord empties CurrentWord when it loads, while EditWord leaves "kept" as it was.
            EXPECT_EQ(shared().CurrentWord, editing ? QString("kept") : QString());
            dialog->Unload();
        }
    }
}

TEST_F(WordDialogsTest, ThePaletteFillsEitherBox)
{
    const struct {
        bool editing;
        const char* addButton;
        const char* filled;
        const char* caller;
    } cases[] = {
        {false, "FLButton(0)", "Text1", "addword"},
        {false, "FLButton(1)", "Text2", "addword"},
        {true, "FLButton(0)", "TheWord", "editword"},
        {true, "FLButton(1)", "TheMeaning", "editword"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filled);
        shared().CurrentWord = "nino";
        shared().CurrentDefinition = "nino";
        const QPointer<Form> dialog = c.editing ? static_cast<Form*>(open<EditWord>()) : open<AddWord>();
        box(dialog, c.filled)->setText("nino");
        // The caret between "ni" and "no" means that inserting ñ gives "niñno".
        box(dialog, c.filled)->setCursorPosition(2);
        // The handler is registered before Command3 is clicked, because the palette opens modally
        // during that click.
        Gui::answerModal<FLForm>([&](FLForm* palette) {
            EXPECT_EQ(palette->parentWidget(), dialog.data()) << "modal over the dialog";
            QTest::mouseClick(Gui::control<QLabel>(palette, "Label1(50)"), Qt::LeftButton); // ñ
            // FLButton(0) puts the character into the word box, and FLButton(1) puts it into the
            // meaning box.
            Gui::click(palette, c.addButton);
        });
        Gui::click(dialog, "Command3");
        // FLCaller records which dialog opened the palette.
        EXPECT_EQ(shared().FLCaller, c.caller);
        EXPECT_EQ(box(dialog, c.filled)->text(), QString::fromUtf8("niñno"));
        dialog->Unload();
    }
}

} // namespace
