/*
 * Exercises QuizForm, the worksheet window, through its own widgets. Each fixture test opens a
 * loaded form and finds controls by object name with Gui::control. It then drives them the way a
 * user would and checks the worksheet and answer-key rich-text boxes, the clipboard, the recording
 * shell and the title counter. Two parameterised suites cover the three style buttons and the four
 * ways of leaving the window. A few plain tests cover the contrast helper and rerun the font-box
 * test at several screen sizes.
 */
#include "document/QuizForm.h"

#include "document/AddPic.h"
#include "platform/Clipboard.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "platform/Twips.h"
#include "platform/printing/PrinterBackends.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/RichTextView.h"
#include "platform/windows/Program.h"
#include "shell/AboutForm.h"
#include "state/SharedState.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

class QuizFormTest : public ProgramFolderTest
{
protected:
    // The base folder setup runs first. The clipboard is emptied so edit-menu and leaving checks
    // never see text left by an earlier test. Printing goes to a recording backend. The title
    // counter is created last, so it counts only what happens after the form's test begins.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Clipboard::clear();
        m_printer = &RecordingPrinterBackend::install();
        m_titles.emplace();
    }

    // Destroying the counter here lets the next test's SetUp emplace a fresh one that starts from
    // zero.
    void TearDown() override
    {
        ProgramFolderTest::TearDown();
        m_titles.reset();
    }

    // The form is heap-allocated and the test keeps no ownership. The Leaving suite relies on the
    // form deleting itself, so no test deletes it directly.
    QuizForm* openWindow()
    {
        auto* form = new QuizForm;
        form->Load();
        return form;
    }

    // Sets the result the recording shell reports for the next launch, for example Shell::Failed
    // in the help test.
    static void openWith(int result) { RecordingShell::setResult(result); }

    static QAction* action(QuizForm* form, const char* name) { return Gui::control<QAction>(form, name); }
    static QToolButton* answersButton(QuizForm* form) { return Gui::control<QToolButton>(form, "AnswersButton"); }
    static bool editMenuEnabled(QuizForm* form)
    {
        return Gui::control<QMenu>(form, "mnuEdit")->menuAction()->isEnabled();
    }
    int titlesShown() const { return m_titles->count(); }

    // setCurrentIndex on its own does not emit activated. Emitting activated as well makes the
    // change look like a pick from the list rather than a programmatic change.
    static void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Start is set before length. A length of zero leaves a caret with no selection, which the
    // edit-menu test uses.
    static void select(RichTextBox* box, int start, int length)
    {
        box->setSelStart(start);
        box->setSelLength(length);
    }

    // A load failure is reported with the path, but the box's text is still returned.
    static QString savedText(const QString& path)
    {
        RichTextBox box;
        EXPECT_TRUE(box.loadFile(path)) << path.toStdString();
        return box.Text();
    }

    // Points at the backend installed in SetUp; the test does not own it.
    RecordingPrinterBackend* m_printer = nullptr;
    // Optional so the counter's lifetime can match each test exactly: built in SetUp, reset in
    // TearDown.
    std::optional<Gui::TitleCounter> m_titles;
};

// --- Load ----------------------------------------------------------------------------------------

TEST_F(QuizFormTest, LoadShowsTheWindowInTheWorksheetViewWithTheBarFilled)
{
    QuizForm* form = openWindow();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tessivo"));
    EXPECT_TRUE(form->answersEnabled());
    EXPECT_FALSE(form->answerViewShown());
    EXPECT_EQ(answersButton(form)->text(), QStringLiteral("Answers"));

    // The colour box holds four entries. Elsewhere in these tests index 0 is black, 1 is pure blue
    // and 2 is pure red.
    auto* color = Gui::control<QComboBox>(form, "cmbFontColor");
    EXPECT_EQ(color->count(), 4);
    EXPECT_EQ(color->currentText(), QStringLiteral("Black"));
    auto* font = Gui::control<QComboBox>(form, "cmbFontName");
    EXPECT_EQ(font->currentText(), QStringLiteral("Courier New"));
    // The font box lists each family once, by the name that chooses it.
    QStringList fonts;
    for (int i = 0; i < font->count(); ++i)
        fonts += font->itemText(i);
    EXPECT_EQ(fonts, Fonts::screenFonts());
    // C059 is checked by count: a family reachable by more than one name must still appear once.
    EXPECT_EQ(fonts.count(QStringLiteral("C059")), 1);
    EXPECT_EQ(Gui::control<QComboBox>(form, "cmbFontSize")->currentText(), QStringLiteral("12"));
    // The choices acted on the empty worksheet box: typing starts at 12 points in black.
    EXPECT_EQ(form->QuizBox()->SelFontSize(), 12.0);
    EXPECT_EQ(form->QuizBox()->SelColor(), QColor(Qt::black));
}

TEST_F(QuizFormTest, ToolbarAndMenusCarryTheirNames)
{
    QuizForm* form = openWindow();
    QStringList captions;
    for (const char* name : {"Clipart", "QuickWord", "AnswersButton", "Quit"})
        captions << Gui::control<QToolButton>(form, name)->text();
    EXPECT_EQ(captions, QStringList({"Clipart", "QuickWord", "Answers", "Quit"}));
    EXPECT_EQ(Gui::control<QToolButton>(form, "QuickWord")->toolTip(), QStringLiteral("Open in Your Word Processor"));

    // Pairs of object name and expected text. An ampersand marks the mnemonic letter and is part
    // of the action's text.
    const std::pair<const char*, const char*> items[] = {
        {"OP", "Open File"}, {"SA", "Save File"}, {"PR", "Print Worksheet"}, {"PRA", "Print Answer Key"},
        {"Back", "Back to Main Screen"}, {"Quit", "Quit"}, {"mnuCut", "Cu&t"}, {"mnuCopy", "&Copy"},
        {"mnuPaste", "&Paste"}, {"mnuDelete", "&Delete"}, {"mnuSelectAll", "&Select All"}, {"Hlp", "Help"},
        {"About", "About This Program"}};
    for (const auto& [name, text] : items)
        EXPECT_EQ(action(form, name)->text(), QLatin1String(text)) << name;
}

// The cases follow the WCAG contrast formula (lighter luminance + 0.05) / (darker luminance +
// 0.05). Black has luminance 0 and white 1, giving 1.05 / 0.05 = 21 in either order. Pure blue has
// luminance 0.0722, giving 0.1222 / 0.05 ≈ 2.44 against black. Two equal colours always give 1.
TEST(TitleContrast, IsTheRatioOfTheRelativeLuminances)
{
    const struct {
        QColor text;
        QColor ground;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21},
        {Qt::white, Qt::black, 21},
        {Qt::black, QColor(0, 0, 255), 2.44},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0, 0, 255), QColor(0, 0, 255), 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Gui::contrastRatio(c.text, c.ground), c.ratio, 0.01)
            << c.text.name().toStdString() << " on " << c.ground.name().toStdString();
}

// The window's blue shows neither in the menu bar nor in the toolbar, and every menu title and
// every caption of the formatting bar reads against the ground it stands on.
TEST_F(QuizFormTest, TheMenuTitlesAndTheBarsCaptionsReadOnTheirGround)
{
    QuizForm* form = openWindow();
    const QImage shot = Gui::shot(form);
    // Turns a rectangle local to a child widget into the form's coordinates, in which the shot is
    // indexed.
    const auto place = [form](const QWidget* widget, const QRect& rect) {
        return QRect(widget->mapTo(form, rect.topLeft()), rect.size());
    };
    // Every pixel of the part is scanned. A single exactly pure-blue pixel is enough to fail.
    const auto showsTheWindowsBlue = [&shot](const QRect& part) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                if (shot.pixel(x, y) == qRgb(0, 0, 255))
                    return true;
        return false;
    };

    auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(showsTheWindowsBlue(place(bar, bar->rect()))) << "the menu bar";
    auto* toolbar = Gui::control<QWidget>(form, "Toolbar1");
    EXPECT_FALSE(showsTheWindowsBlue(place(toolbar, toolbar->rect()))) << "the toolbar";

    for (const char* menu : {"Go", "mnuEdit", "Help"}) {
        const QAction* title = Gui::control<QMenu>(form, menu)->menuAction();
        // 4.5 is the WCAG minimum for normal-size text. The const_cast is needed because
        // actionGeometry takes a non-const QAction.
        EXPECT_GE(Gui::textContrast(shot, place(bar, bar->actionGeometry(const_cast<QAction*>(title)))), 4.5)
            << title->text().toStdString();
    }
    for (const char* caption : {"Color:", "Font:", "Size:", "Style:", "Align:"}) {
        // Captions are matched through the generic "text" property, so labels and buttons alike
        // can match. The ASSERT stops the test before a missing caption's end iterator is
        // dereferenced.
        const QList<QWidget*> children = toolbar->findChildren<QWidget*>();
        const auto found = std::find_if(children.begin(), children.end(), [caption](const QWidget* child) {
            return child->property("text").toString() == QLatin1String(caption);
        });
        ASSERT_NE(found, children.end()) << caption;
        EXPECT_GE(Gui::textContrast(shot, place(*found, (*found)->rect())), 4.5) << caption;
    }
}

// --- Formatting bar ------------------------------------------------------------------------------

struct StyleCase
{
    // Object name of the push button under test.
    const char* button;
    // Reads the style of the selection. nullopt means the selection is only partly styled.
    std::function<std::optional<bool>(const RichTextBox&)> get;
    // Applies or removes the style on the current selection.
    std::function<void(RichTextBox&, bool)> set;
};

class StyleButtons : public QuizFormTest, public ::testing::WithParamInterface<StyleCase>
{
};

// In "one two three", start 4 and length 3 select "two". With only that word styled, the
// whole-text selection is mixed. The first click must style all of it (true), and the second must
// clear all of it (false).
TEST_P(StyleButtons, PartlyStyledSelectionGetsItWhollyThenLosesIt)
{
    QuizForm* form = openWindow();
    RichTextBox* box = form->QuizBox();
    box->setText(QStringLiteral("one two three"));
    select(box, 4, 3);
    GetParam().set(*box, true);
    select(box, 0, box->length());
    ASSERT_EQ(GetParam().get(*box), std::nullopt);

    Gui::control<QPushButton>(form, GetParam().button)->click();
    EXPECT_EQ(GetParam().get(*box), true);
    Gui::control<QPushButton>(form, GetParam().button)->click();
    EXPECT_EQ(GetParam().get(*box), false);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, StyleButtons,
    ::testing::Values(StyleCase{"BoldButton", [](const RichTextBox& b) { return b.SelBold(); },
                                [](RichTextBox& b, bool on) { b.setSelBold(on); }},
                      StyleCase{"ItalicButton", [](const RichTextBox& b) { return b.SelItalic(); },
                                [](RichTextBox& b, bool on) { b.setSelItalic(on); }},
                      StyleCase{"UnderlineButton", [](const RichTextBox& b) { return b.SelUnderline(); },
                                [](RichTextBox& b, bool on) { b.setSelUnderline(on); }}));

// "ab" becomes 20-point Times New Roman and "cd" 30-point Courier New. Selecting all four
// characters is mixed, so the boxes keep the 20 and Times they showed for "a". Selecting "d" alone
// moves them to 30 and Courier.
TEST_F(QuizFormTest, MixedSizesAndFontsLeaveTheirBoxesAsTheyWere)
{
    QuizForm* form = openWindow();
    RichTextBox* box = form->QuizBox();
    box->setText(QStringLiteral("abcd"));
    select(box, 0, 2);
    box->setSelFontSize(20);
    box->setSelFontName(QStringLiteral("Times New Roman"));
    select(box, 2, 2);
    box->setSelFontSize(30);
    box->setSelFontName(QStringLiteral("Courier New"));

    auto* size = Gui::control<QComboBox>(form, "cmbFontSize");
    auto* font = Gui::control<QComboBox>(form, "cmbFontName");
    select(box, 0, 1);
    EXPECT_EQ(size->currentText(), QStringLiteral("20"));
    EXPECT_EQ(font->currentText(), QStringLiteral("Times New Roman"));
    select(box, 0, 4);
    EXPECT_EQ(size->currentText(), QStringLiteral("20"));
    EXPECT_EQ(font->currentText(), QStringLiteral("Times New Roman"));
    select(box, 3, 1);
    EXPECT_EQ(size->currentText(), QStringLiteral("30"));
    EXPECT_EQ(font->currentText(), QStringLiteral("Courier New"));
}

// Only "bc" becomes 36 points. The whole-text selection then mixes sizes, so the box reports
// nullopt.
TEST_F(QuizFormTest, SizeAndFontChoicesFormatTheSelection)
{
    QuizForm* form = openWindow();
    RichTextBox* box = form->QuizBox();
    box->setText(QStringLiteral("abcd"));
    select(box, 1, 2);
    auto* size = Gui::control<QComboBox>(form, "cmbFontSize");
    choose(size, size->findText(QStringLiteral("36")));
    EXPECT_EQ(box->SelFontSize(), 36.0);
    select(box, 0, 4);
    EXPECT_EQ(box->SelFontSize(), std::nullopt);
}

// The font box tells families apart whose names differ late ("DejaVu Sans Condensed", "DejaVu
// Serif Condensed"), its list is as wide as its longest family, and the bar stays on the window.
TEST_F(QuizFormTest, TheFontBoxShowsItsFamiliesWhole)
{
    QuizForm* form = openWindow();
    auto* font = Gui::control<QComboBox>(form, "cmbFontName");
    for (const char* family : {"DejaVu Sans Condensed", "DejaVu Serif Condensed"}) {
        SCOPED_TRACE(family);
        // findText returns -1 when the family is not installed. The ASSERT keeps that index from
        // being passed to choose.
        const int entry = font->findText(QLatin1String(family));
        ASSERT_GE(entry, 0);
        choose(font, entry);
        // The box's line edit keeps two pixels clear on either side of its text.
        EXPECT_LE(Gui::shownTextWidth(font) + 4, font->lineEdit()->width());
    }
    font->showPopup();
    // The popup list must be at least as wide as its widest entry, so no family name is cut off.
    EXPECT_GE(font->view()->viewport()->width(), font->view()->sizeHintForColumn(0));
    font->hidePopup();
    auto* last = Gui::control<QPushButton>(form, "Command1");
    // Command1 is used as the bar's last button; its right edge must not pass the form's width.
    EXPECT_LE(last->mapTo(form, QPoint(last->width(), 0)).x(), form->width()) << "\">\" stays on the window";
}

TEST(QuizFormScreenSizes, TheFontBoxShowsItsFamiliesWholeOnTheSmallestScreenAndUp)
{
    // Each size reruns the named fixture test, which must pass on every one.
    for (const QSize& size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)})
        EXPECT_TRUE(Gui::passesOnScreen("QuizFormTest.TheFontBoxShowsItsFamiliesWhole", size));
}

// Choosing entry 2 makes "abc" red (255,0,0). "b" is then set to (128,0,0), a colour not in the
// box. Selecting "a" shows red again. Selecting "b", or the mixed "abc", leaves the box where it
// was.
TEST_F(QuizFormTest, ColourBoxFollowsTheSelectionAndBlackStaysChoosable)
{
    QuizForm* form = openWindow();
    RichTextBox* box = form->QuizBox();
    auto* color = Gui::control<QComboBox>(form, "cmbFontColor");
    box->setText(QStringLiteral("abc"));
    select(box, 0, 3);
    choose(color, 2);
    EXPECT_EQ(box->SelColor(), QColor(255, 0, 0));

    select(box, 1, 1);
    box->setSelColor(QColor(128, 0, 0));
    select(box, 0, 1);
    EXPECT_EQ(color->currentIndex(), 2);
    // A colour of none of the four leaves the box showing red.
    select(box, 1, 1);
    EXPECT_EQ(color->currentIndex(), 2);
    EXPECT_EQ(color->currentText(), QStringLiteral("Red"));
    // Several colours: unchanged as well.
    select(box, 0, 3);
    EXPECT_EQ(color->currentIndex(), 2);

    select(box, 2, 1);
    // Setting "c" to black and selecting it shows "Black" as text with no list entry current
    // (index -1). Choosing entry 0 afterwards is therefore a real change, and it must still colour
    // the selection.
    box->setSelColor(QColor(0, 0, 0));
    select(box, 2, 0);
    select(box, 2, 1);
    EXPECT_EQ(color->currentText(), QStringLiteral("Black"));
    EXPECT_EQ(color->currentIndex(), -1);
    // Choosing "Black" from the list still acts.
    select(box, 0, 3);
    choose(color, 0);
    EXPECT_EQ(box->SelColor(), QColor(0, 0, 0));
}

// In "one\ntwo\nthree", start 2 and length 4 cover "e\ntw", which touches the first two
// paragraphs. Index 9 falls in "three", which stays left-aligned after the first two buttons.
// After Command3 acts on "three", the whole text spans differing alignments and reads as nullopt.
TEST_F(QuizFormTest, AlignmentButtonsAlignTheSelectedParagraphs)
{
    QuizForm* form = openWindow();
    RichTextBox* box = form->QuizBox();
    box->setText(QStringLiteral("one\ntwo\nthree"));
    select(box, 2, 4);
    Gui::control<QPushButton>(form, "Command1")->click();
    EXPECT_EQ(box->SelAlignment(), RichTextBox::Alignment::Right);
    Gui::control<QPushButton>(form, "Command2")->click();
    EXPECT_EQ(box->SelAlignment(), RichTextBox::Alignment::Center);
    select(box, 9, 1);
    EXPECT_EQ(box->SelAlignment(), RichTextBox::Alignment::Left);
    Gui::control<QPushButton>(form, "Command3")->click();
    select(box, 0, box->length());
    EXPECT_EQ(box->SelAlignment(), std::nullopt);
}

// --- Views ---------------------------------------------------------------------------------------

TEST_F(QuizFormTest, ViewSwitchShowsTheAnswerKeyInTheWorksheetsPlace)
{
    // In the answer view the answer box takes the worksheet box's exact geometry. The button stays
    // checked and reads "Worksheet", and the Edit menu is disabled. A second click restores all of
    // these.
    QuizForm* form = openWindow();
    QToolButton* button = answersButton(form);
    button->click();
    EXPECT_TRUE(form->answerViewShown());
    EXPECT_TRUE(form->QuizBoxView()->isHidden());
    EXPECT_TRUE(form->AnswerBoxView()->isVisible());
    EXPECT_EQ(form->AnswerBoxView()->geometry(), form->QuizBoxView()->geometry());
    EXPECT_EQ(button->text(), QStringLiteral("Worksheet"));
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(editMenuEnabled(form));

    button->click();
    EXPECT_FALSE(form->answerViewShown());
    EXPECT_TRUE(form->QuizBoxView()->isVisible());
    EXPECT_TRUE(form->AnswerBoxView()->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Answers"));
    EXPECT_FALSE(button->isChecked());
    EXPECT_TRUE(editMenuEnabled(form));
}

// Both boxes get full selections before the switch. The colour pick (entry 1, pure blue) and the
// bold click must reach only the answer box. The worksheet selection stays black and not bold.
TEST_F(QuizFormTest, FormattingBarActsOnTheAnswerKeyInTheAnswerView)
{
    QuizForm* form = openWindow();
    form->QuizBox()->setText(QStringLiteral("worksheet"));
    form->AnswerBox()->setText(QStringLiteral("answers"));
    select(form->QuizBox(), 0, 9);
    select(form->AnswerBox(), 0, 7);
    answersButton(form)->click();

    choose(Gui::control<QComboBox>(form, "cmbFontColor"), 1);
    Gui::control<QPushButton>(form, "BoldButton")->click();
    EXPECT_EQ(form->AnswerBox()->SelColor(), QColor(0, 0, 255));
    EXPECT_EQ(form->AnswerBox()->SelBold(), true);
    EXPECT_EQ(form->QuizBox()->SelColor(), QColor(0, 0, 0));
    EXPECT_EQ(form->QuizBox()->SelBold(), false);
}

// --- Edit menu -----------------------------------------------------------------------------------

TEST_F(QuizFormTest, EditMenuFollowsSelectionClipboardAndText)
{
    // Cut, Copy and Delete need a non-empty selection. Select All needs some text. Paste needs
    // text on the clipboard; a picture alone leaves it disabled.
    QuizForm* form = openWindow();
    RichTextBox* box = form->QuizBox();
    auto enabled = [form](const char* name) { return action(form, name)->isEnabled(); };

    box->clear();
    EXPECT_FALSE(enabled("mnuCut"));
    EXPECT_FALSE(enabled("mnuSelectAll"));

    box->setText(QStringLiteral("word list"));
    select(box, 2, 0);
    EXPECT_FALSE(enabled("mnuCut"));
    EXPECT_FALSE(enabled("mnuCopy"));
    EXPECT_FALSE(enabled("mnuDelete"));
    EXPECT_TRUE(enabled("mnuSelectAll"));

    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Clipboard::setPicture(picture);
    select(box, 0, 4);
    EXPECT_TRUE(enabled("mnuCut"));
    EXPECT_TRUE(enabled("mnuCopy"));
    EXPECT_TRUE(enabled("mnuDelete"));
    EXPECT_FALSE(enabled("mnuPaste")) << "a picture alone is not pasted by Paste";

    Clipboard::setText(QStringLiteral("x"));
    select(box, 0, 3);
    EXPECT_TRUE(enabled("mnuPaste"));
}

TEST_F(QuizFormTest, EditCommandsWorkOnPlainText)
{
    QuizForm* form = openWindow();
    RichTextBox* box = form->QuizBox();
    box->setText(QStringLiteral("alpha beta gamma"));

    // Start 6 and length 5 in "alpha beta gamma" cut "beta ", leaving "alpha gamma". The bold
    // "alpha" is then copied and pasted over "gamma" (start 6, length 5). That gives "alpha alpha"
    // with the pasted word not bold. Deleting "alpha " leaves "alpha", so Select All yields start
    // 0 and length 5.
    select(box, 6, 5);
    action(form, "mnuCut")->trigger();
    EXPECT_EQ(Clipboard::text(), QStringLiteral("beta "));
    EXPECT_EQ(box->Text(), QStringLiteral("alpha gamma"));

    select(box, 0, 5);
    box->setSelBold(true);
    action(form, "mnuCopy")->trigger();
    EXPECT_EQ(Clipboard::text(), QStringLiteral("alpha"));

    select(box, 6, 5);
    action(form, "mnuPaste")->trigger();
    EXPECT_EQ(box->Text(), QStringLiteral("alpha alpha"));
    select(box, 6, 5);
    EXPECT_EQ(box->SelBold(), false) << "pasted as plain text";

    select(box, 0, 6);
    action(form, "mnuDelete")->trigger();
    EXPECT_EQ(box->Text(), QStringLiteral("alpha"));

    action(form, "mnuSelectAll")->trigger();
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 5);
}

TEST_F(QuizFormTest, RightButtonReleaseOverTheWorksheetOpensTheEditMenu)
{
    QuizForm* form = openWindow();
    QWidget* viewport = form->QuizBoxView()->viewport();
    auto* menu = Gui::control<QMenu>(form, "mnuEdit");
    // The press alone must not open the menu; only the following release opens it.
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    EXPECT_FALSE(menu->isVisible());
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

// --- Resize --------------------------------------------------------------------------------------

TEST_F(QuizFormTest, WorksheetBoxFollowsTheWindowSize)
{
    QuizForm* form = openWindow();
    // The window is restored first so the resize takes effect rather than being held by a
    // maximised state.
    form->setWindowState(Qt::WindowNoState);
    form->resize(700, 500);
    QApplication::processEvents();
    const QRect frame = form->frameGeometry();
    const QRect box = form->QuizBoxView()->geometry();
    // The expected size is worked out in twips from frameGeometry, which includes the window
    // frame, and then converted back to pixels. The box follows the outer size, not the client
    // area.
    EXPECT_EQ(box.width(), Twips::toPxX(frame.width() * Twips::perPixelX() - 100));
    EXPECT_EQ(box.height(), Twips::toPxY(frame.height() * Twips::perPixelY() - 870 - 600));
    EXPECT_EQ(box.top(), Twips::toPxY(840));
}

// --- Leaving -------------------------------------------------------------------------------------

struct LeaveCase
{
    // Test name, also used for the instance name.
    const char* name;
    // Performs one way of leaving the form.
    std::function<void(QuizForm*)> leave;
    // Whether Program::hasEnded must be true afterwards; when false, the title counter must show
    // one title.
    bool ends;
    // Whether the clipboard's text must be gone afterwards.
    bool clipboardEmptied;
    // Whether the answer box must be empty afterwards. The worksheet box must be empty in every
    // case.
    bool answerBoxEmptied;
};

class Leaving : public QuizFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(Leaving, EmptiesWhatItShouldAndGoesWhereItShould)
{
    QuizForm* form = openWindow();
    // QPointer becomes null when the form is deleted. The box checks run only while it still
    // exists, because the boxes belong to the form.
    QPointer<QuizForm> alive(form);
    RichTextBox* answers = form->AnswerBox();
    RichTextBox* worksheet = form->QuizBox();
    worksheet->setText(QStringLiteral("worksheet"));
    answers->setText(QStringLiteral("answers"));
    Clipboard::setText(QStringLiteral("kept?"));

    GetParam().leave(form);

    EXPECT_EQ(Program::hasEnded(), GetParam().ends);
    EXPECT_EQ(titlesShown(), GetParam().ends ? 0 : 1);
    EXPECT_EQ(Clipboard::hasText(), !GetParam().clipboardEmptied);
    if (alive) {
        EXPECT_TRUE(worksheet->Text().isEmpty());
        EXPECT_EQ(answers->Text().isEmpty(), GetParam().answerBoxEmptied);
    }
    // Runs pending deleteLater deletions. Every way of leaving must schedule the window for
    // deletion, or alive stays set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the window is gone";
}

// Back to Main Screen returns to the title without ending the program and empties both the
// clipboard and the answer box. File Quit ends the program but keeps the clipboard text and the
// answer text. The toolbar Quit and the close box end the program and empty both. The last lambda
// names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Ways, Leaving,
    ::testing::Values(LeaveCase{"BackToMainScreen", [](QuizForm* f) { Gui::control<QAction>(f, "Back")->trigger(); },
                                false, true, true},
                      LeaveCase{"FileQuit", [](QuizForm* f) { Gui::control<QAction>(f, "Quit")->trigger(); }, true,
                                false, false},
                      LeaveCase{"ToolbarQuit", [](QuizForm* f) { Gui::control<QToolButton>(f, "Quit")->click(); },
                                true, true, true},
                      LeaveCase{"CloseBox", [](QuizForm* f) { f->close(); }, true, true, true}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// Unloading from code must neither end the program nor clear the clipboard, unlike the user's ways
// of leaving.
TEST_F(QuizFormTest, UnloadFromCodeDoesNotEndTheProgram)
{
    QuizForm* form = openWindow();
    Clipboard::setText(QStringLiteral("kept"));
    form->Unload();
    EXPECT_FALSE(Program::hasEnded());
    EXPECT_TRUE(Clipboard::hasText());
}

// --- Other commands ------------------------------------------------------------------------------

TEST_F(QuizFormTest, ClipartOpensOnePickerWithoutBlockingTheWorksheet)
{
    // The click records in the shared state that the picker was opened from the worksheet. The
    // picker is modeless, so the worksheet stays usable. A second click must not open another
    // picker; only one AddPic is counted among the open forms.
    QuizForm* form = openWindow();
    Gui::control<QToolButton>(form, "Clipart")->click();
    EXPECT_TRUE(shared().ClipArtFromWorksheet);
    AddPic* picker = Form::find<AddPic>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_FALSE(picker->isModal());
    Gui::control<QToolButton>(form, "Clipart")->click();
    int pickers = 0;
    for (Form* f : Form::openForms())
        pickers += qobject_cast<AddPic*>(f) ? 1 : 0;
    EXPECT_EQ(pickers, 1);
}

// With the shell reporting failure, exactly one launch of the help index page is attempted, not
// maximised. One message follows, titled with the program's name.
TEST_F(QuizFormTest, HelpWithoutABrowserSaysSo)
{
    QuizForm* form = openWindow();
    openWith(Shell::Failed);
    ScriptedDialogs::answerMessage(MsgAnswer::OK);
    action(form, "Hlp")->trigger();
    ASSERT_EQ(RecordingShell::calls().size(), 1);
    EXPECT_EQ(QDir::cleanPath(RecordingShell::calls().first().target),
              QDir::cleanPath(file(QStringLiteral("kez-help/kezindex.htm"))));
    EXPECT_FALSE(RecordingShell::calls().first().maximised);
    EXPECT_EQ(ScriptedDialogs::messages(),
              QStringList({QStringLiteral("Unable to find the default web browser to launch the help system...")}));
    EXPECT_EQ(ScriptedDialogs::lastMessage()->title, QStringLiteral("Tessivo"));
}

TEST_F(QuizFormTest, AboutIsModalOverTheWorksheet)
{
    QuizForm* form = openWindow();
    // The handler runs when the About form comes up. Unloading it there lets the trigger return;
    // afterwards the worksheet must still be visible.
    Gui::answerModal<AboutForm>([](AboutForm* about) {
        EXPECT_TRUE(about->isModal() || about->windowModality() != Qt::NonModal);
        about->Unload();
    });
    action(form, "About")->trigger();
    EXPECT_TRUE(form->isVisible());
}

} // namespace
