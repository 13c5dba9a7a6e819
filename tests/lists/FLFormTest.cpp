/*
 * Tests the palette of foreign letters, a modal window whose grid of label cells holds the
 * characters 191 to 255 and whose buttons put the picked one into a box of the window that opened
 * it. A Caller form supplies line edits with the names the palette writes to. The shared caller
 * tag chooses the word and meaning pair, and the words-only flag hides the definition button.
 * usePalette registers the test body to run while the palette is modal, then opens it over the
 * caller.
 */
#include "lists/FLForm.h"

#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window with the word and meaning boxes of the palette's callers: Text1 and Text2 of the
// add-word dialog, TheWord and TheMeaning of the others.
class Caller final : public Form
{
    Q_OBJECT

public:
    // The boxes are children of the window and are found only by their object names.
    Caller()
    {
        for (const char* name : {"Text1", "Text2", "TheWord", "TheMeaning"}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QLatin1String(name));
        }
    }

    // Returns null for a name the constructor did not create.
    QLineEdit* box(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }
};

class FLFormTest : public ProgramFolderTest
{
protected:
    // The caller is shown first, so every palette has an open window to come up over.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        m_caller = new Caller;
        m_caller->Show();
    }

    // Opens the palette over the caller and runs `use` on it while it is modal.
    void usePalette(const QString& tag, bool wordsOnly, std::function<void(FLForm*)> use)
    {
        // The tag and flag must be set before the palette is built. The body is registered before
        // ShowModal, because that call does not return until the palette closes.
        shared().FLCaller = tag;
        shared().WordsOnlyList = wordsOnly;
        Gui::answerModal<FLForm>(std::move(use));
        auto* palette = new FLForm;
        palette->ShowModal(m_caller);
    }

    // Cells are named like a control array, "Label1(k)" for cell k.
    static QLabel* cell(FLForm* palette, int k) { return Gui::control<QLabel>(palette, QStringLiteral("Label1(%1)").arg(k)); }
    static QPushButton* button(FLForm* palette, const char* name) { return Gui::control<QPushButton>(palette, name); }
    static void pick(FLForm* palette, int k) { QTest::mouseClick(cell(palette, k), Qt::LeftButton); }

    QPointer<Caller> m_caller;
};

TEST_F(FLFormTest, HoldsTheLettersOfTheCodePageFrom191To255InFiveRowsOfEighteen)
{
    usePalette(QStringLiteral("create"), false, [](FLForm* palette) {
        EXPECT_EQ(palette->windowTitle(), QStringLiteral("Foreign Language Characters"));
        QString letters;
        // Cells 0 to 64 are the 65 codes from 191 to 255, cell k holding code 191 + k.
        for (int k = 0; k <= 64; ++k)
            letters += cell(palette, k)->text();
        QString expected;
        for (int code = 191; code <= 255; ++code)
            expected += QChar(code); // Windows-1252 and Latin-1 agree from 160 on
        EXPECT_EQ(letters, expected);
        EXPECT_EQ(cell(palette, 0)->text(), QString::fromUtf8("¿"));
        EXPECT_EQ(cell(palette, 24)->text(), QString::fromUtf8("×"));
        EXPECT_EQ(cell(palette, 56)->text(), QString::fromUtf8("÷"));
        EXPECT_EQ(cell(palette, 64)->text(), QString::fromUtf8("ÿ"));
        // The remaining cells up to 89 complete five rows of eighteen; they are blank but still
        // drawn.
        for (int k = 65; k < 90; ++k) {
            EXPECT_TRUE(cell(palette, k)->text().isEmpty()) << k;
            EXPECT_TRUE(cell(palette, k)->isVisible()) << "an empty white cell " << k;
        }
        // Cell k lies in row k div 18, column k mod 18.
        EXPECT_EQ(cell(palette, 18)->x(), cell(palette, 0)->x());
        EXPECT_GT(cell(palette, 18)->y(), cell(palette, 0)->y());
        EXPECT_EQ(cell(palette, 17)->y(), cell(palette, 0)->y());
        EXPECT_GT(cell(palette, 17)->x(), cell(palette, 16)->x());
        // The frame's caption, on its top line, stays clear of the first row.
        EXPECT_EQ(Gui::controlsTouchingCaption(Gui::control<QGroupBox>(palette, "Frame1")), QStringList());
        Gui::click(palette, "Command1");
    });
}

// Both add buttons stay disabled until a cell is picked. The definition button shows only for a
// known caller tag on a list with definitions; the tag is matched without regard to case.
TEST_F(FLFormTest, TheAddButtonsWaitForACellAndTheDefinitionButtonForAListWithDefinitions)
{
    const struct { const char* tag; bool wordsOnly; bool definitionShown; } cases[] = {
        {"create", false, true},
        {"addword", false, true},
        {"EditWord", false, true},
        {"addword", true, false},
        {"", false, false},
        {"somewhere", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.wordsOnly ? " words only" : ""));
        usePalette(QString::fromLatin1(c.tag), c.wordsOnly, [&](FLForm* palette) {
            EXPECT_EQ(button(palette, "FLButton(0)")->text(), QStringLiteral("Add to word"));
            EXPECT_EQ(button(palette, "FLButton(1)")->text(), QStringLiteral("Add to definition"));
            EXPECT_EQ(button(palette, "Command1")->text(), QStringLiteral("Cancel"));
            EXPECT_TRUE(button(palette, "FLButton(0)")->isVisible());
            EXPECT_EQ(button(palette, "FLButton(1)")->isVisible(), c.definitionShown);
            EXPECT_FALSE(button(palette, "FLButton(0)")->isEnabled());
            EXPECT_FALSE(button(palette, "FLButton(1)")->isEnabled());
            // Picking cell 3 frames it and enables both buttons. Picking the blank cell 70 moves
            // the frame, so blank cells can be picked too.
            pick(palette, 3);
            EXPECT_TRUE(button(palette, "FLButton(0)")->isEnabled());
            EXPECT_TRUE(button(palette, "FLButton(1)")->isEnabled());
            EXPECT_EQ(cell(palette, 3)->frameShape(), QFrame::Box);
            pick(palette, 70);
            EXPECT_EQ(cell(palette, 3)->frameShape(), QFrame::NoFrame) << "one cell at a time";
            EXPECT_EQ(cell(palette, 70)->frameShape(), QFrame::Box);
            Gui::click(palette, "Command1");
        });
    }
}

// The character goes in front of the caret or the selection, which stays; the caret then ends the text.
TEST_F(FLFormTest, AddingPutsTheCharacterAtTheCaretOfTheCallersBox)
{
    // Cell 42 is code 233, cell 50 is 241, cell 0 is 191 and cell 61 is 252. Cell 70 is blank and
    // leaves the text as it was.
    const struct {
        const char* label;
        const char* tag;
        const char* addButton;
        const char* box;
        const char* text;
        int caret;
        int selectionLength;
        int cell;
        const char* after;
    } cases[] = {
        {"between the second and third letter", "create", "FLButton(0)", "TheWord", "casa", 2, 0, 42, "caésa"},
        {"in front of a selection", "create", "FLButton(1)", "TheMeaning", "gato", 1, 2, 42, "géato"},
        {"into the add-word dialog's word", "addword", "FLButton(0)", "Text1", "nino", 2, 0, 50, "niñno"},
        {"into the add-word dialog's meaning", "ADDWORD", "FLButton(1)", "Text2", "", 0, 0, 0, "¿"},
        {"into the edit-word dialog's word", "editword", "FLButton(0)", "TheWord", "uber", 0, 0, 61, "üuber"},
        {"an empty cell", "create", "FLButton(0)", "TheWord", "casa", 2, 0, 70, "casa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QLineEdit* box = m_caller->box(c.box);
        // The teacher was typing in the box, the last palette long gone.
        QTest::qWait(20);
        // The caller must be the active window, with the target box focused and its caret or
        // selection set, before the palette opens.
        m_caller->activateWindow();
        ASSERT_TRUE(Gui::waitFor([&] { return m_caller->isActiveWindow(); }));
        box->setFocus();
        box->setText(QString::fromUtf8(c.text));
        if (c.selectionLength > 0)
            box->setSelection(c.caret, c.selectionLength);
        else
            box->setCursorPosition(c.caret);
        QPointer<FLForm> opened;
        usePalette(QString::fromLatin1(c.tag), false, [&](FLForm* palette) {
            opened = palette;
            pick(palette, c.cell);
            Gui::click(palette, c.addButton);
        });
        EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
        // After the insert the caret sits at the end of the text, and focus is back on the box.
        EXPECT_EQ(box->cursorPosition(), box->text().size());
        EXPECT_EQ(m_caller->focusWidget(), box);
        // The QPointer is null if the palette was already deleted, which also counts as closed.
        EXPECT_TRUE(!opened || opened->isUnloaded()) << "the palette closes";
        // Only the box matching the tag and the add button receives the character.
        for (const char* other : {"Text1", "Text2", "TheWord", "TheMeaning"}) {
            if (QLatin1String(other) != QLatin1String(c.box)) {
                EXPECT_TRUE(m_caller->box(other)->text().isEmpty()) << other;
            }
        }
        // Emptied so the next case starts from its own text.
        box->clear();
    }
}

// Cancel, and an add from a caller tag the palette does not know, both leave every box unchanged
// and leave no palette behind.
TEST_F(FLFormTest, CancelAndAnUnknownCallerChangeNothing)
{
    m_caller->box("TheWord")->setText(QStringLiteral("casa"));
    usePalette(QStringLiteral("create"), false, [](FLForm* palette) {
        pick(palette, 42);
        Gui::click(palette, "Command1");
    });
    usePalette(QStringLiteral("nobody"), false, [](FLForm* palette) {
        pick(palette, 42);
        Gui::click(palette, "FLButton(0)");
    });
    for (const char* name : {"Text1", "Text2", "TheMeaning"})
        EXPECT_TRUE(m_caller->box(name)->text().isEmpty());
    EXPECT_EQ(m_caller->box("TheWord")->text(), QStringLiteral("casa"));
    EXPECT_EQ(Form::find<FLForm>(), nullptr);
}

// Activating another of the program's windows while the palette is modal closes the palette
// without adding anything.
TEST_F(FLFormTest, ClosesWhenAnotherWindowOfTheProgramBecomesActive)
{
    QPointer<Form> other = new Form;
    usePalette(QStringLiteral("create"), false, [&](FLForm* palette) {
        EXPECT_TRUE(Gui::waitFor([&] { return palette->isActiveWindow(); }));
        other->Show();
    });
    EXPECT_EQ(Form::find<FLForm>(), nullptr);
    EXPECT_TRUE(m_caller->box("TheWord")->text().isEmpty());
}

} // namespace

#include "FLFormTest.moc"
