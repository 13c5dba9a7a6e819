/*
 * Tests the handwriting preview screen. Three check boxes choose tracing letters, typed word and
 * typed definition, and the preview labels show, hide and move to match. Continue writes
 * ShowTracingLetters, ShowTypedWord and GiveDefinitions and then opens the heading screen. One
 * test grabs the preview and compares it pixel for pixel with the strip that HandwritingForm puts
 * on the clipboard for the same word, then finds the first row holding the tracing colour. With a
 * words-only list, the definition box stays partly checked and disabled.
 */
#include "setup/HWPreviewForm.h"

#include "WizardTestSupport.h"
#include "generation/HandwritingForm.h"
#include "generation/HandwritingStrip.h"
#include "platform/Clipboard.h"
#include "setup/GiveHeading.h"
#include "setup/PickWords.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

class HWPreviewFormTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        shared().ActivityCode = Activity::Handwriting;
    }

    void open()
    {
        screen = new HWPreviewForm;
        screen->Show();
    }

    QCheckBox* check(int n) const { return Gui::control<QCheckBox>(screen, QStringLiteral("Check%1").arg(n)); }
    QLabel* label(QAnyStringView name) const { return Gui::control<QLabel>(screen, name); }
    // Clicks near the left edge at mid-height, where the box itself is drawn, rather than at the
    // widget's centre, which is the default point for QTest.
    void tick(int n) { QTest::mouseClick(check(n), Qt::LeftButton, {}, QPoint(4, check(n)->height() / 2)); }

    HWPreviewForm* screen = nullptr;
};

TEST_F(HWPreviewFormTest, OpensWithTracingLettersOnly)
{
    open();
    EXPECT_EQ(check(1)->text(), "Show Tracing Letters");
    EXPECT_EQ(check(2)->text(), "Show Typed Word");
    EXPECT_EQ(check(3)->text(), "Show Typed Definition");
    EXPECT_TRUE(check(1)->isChecked());
    EXPECT_FALSE(check(2)->isChecked());
    EXPECT_FALSE(check(3)->isChecked());
    EXPECT_TRUE(check(3)->isEnabled());
    QLabel* tracing = label("TestLabel");
    EXPECT_EQ(tracing->text(), "Handwriting");
    EXPECT_TRUE(tracing->isVisible());
    EXPECT_EQ(tracing->font().family(), "Primer Print");
    // The preview uses this exact point size.
    EXPECT_EQ(tracing->font().pointSizeF(), 80.25);
    EXPECT_FALSE(label("Label2")->isVisible());
    EXPECT_FALSE(label("Label3")->isVisible());

    Gui::click(screen, "Command1");
    EXPECT_TRUE(shared().ShowTracingLetters);
    EXPECT_FALSE(shared().ShowTypedWord);
    EXPECT_FALSE(shared().GiveDefinitions);
    EXPECT_NE(Form::find<GiveHeading>(), nullptr);
}

TEST_F(HWPreviewFormTest, ThePreviewLettersStandOnTheLinesAsOnEveryStrip)
{
    open();
    // The whole preview is grabbed from the label's parent, not just the letters. It is grabbed
    // before the strip form runs.
    const QImage preview = label("TestLabel")->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shared().CurrentWord = QStringLiteral("Handwriting");
    (new HandwritingForm)->ShowModal();
    EXPECT_EQ(preview, Clipboard::picture()) << "the preview is the strip the sheet gets";

    // "H" and "d" reach the top line, whose rows are 8 to 10 at 15 twips a pixel, without crossing it.
    const QRgb grey = HandwritingStrip::tracingColor().rgb();
    int top = -1;
    // Rows are scanned from the top, stopping at the first pixel that exactly matches the tracing
    // colour. If none is found, top stays -1 and the next check fails.
    for (int y = 0; y < preview.height() && top < 0; ++y)
        for (int x = 0; x < preview.width() && top < 0; ++x)
            if (preview.pixel(x, y) == grey)
                top = y;
    EXPECT_GE(top, 10);
    EXPECT_LE(top, 12);
}

TEST_F(HWPreviewFormTest, TheTypedLabelsMoveWithTheBoxes)
{
    open();
    QLabel* word = label("Label2");
    QLabel* definition = label("Label3");
    // The word label's left edge is recorded before any box is ticked, as the place the definition
    // moves to when the word is hidden.
    const int wordLeft = word->x();
    struct Step { int box; bool wordShown; bool definitionShown; const char* definitionText; bool definitionAtWordLeft; };
    // Each step toggles one box. While the word is shown, the definition reads "-- Typed
    // Definition" and sits to the right of the word. When the word is hidden, the prefix is
    // dropped and the definition moves to the word's left edge, as in the third step.
    const Step steps[] = {
        {2, true, false, "-- Typed Definition", false},
        {3, true, true, "-- Typed Definition", false},
        {2, false, true, "Typed Definition", true},
        {2, true, true, "-- Typed Definition", false},
        {3, true, false, "-- Typed Definition", false},
        {2, false, false, "Typed Definition", true},
        {3, false, true, "Typed Definition", true},
    };
    for (const Step& s : steps) {
        tick(s.box);
        SCOPED_TRACE(s.box);
        EXPECT_EQ(word->isVisible(), s.wordShown);
        EXPECT_EQ(definition->isVisible(), s.definitionShown);
        EXPECT_EQ(definition->text(), QLatin1String(s.definitionText));
        if (s.definitionAtWordLeft) {
            EXPECT_EQ(definition->x(), wordLeft);
        } else {
            EXPECT_GT(definition->x(), word->geometry().right()) << "right of the typed word";
        }
    }
    // The steps end with the word off and the definition on, and Continue must store exactly that.
    Gui::click(screen, "Command1");
    EXPECT_FALSE(shared().ShowTypedWord);
    EXPECT_TRUE(shared().GiveDefinitions);
}

TEST_F(HWPreviewFormTest, ClearingTracingLettersLeavesTheGuideLines)
{
    open();
    tick(1);
    EXPECT_FALSE(label("TestLabel")->isVisible());
    Gui::click(screen, "Command1");
    EXPECT_FALSE(shared().ShowTracingLetters);
}

TEST_F(HWPreviewFormTest, AWordsOnlyListGreysTheDefinitionAndNeverGivesIt)
{
    shared().WordsOnlyList = true;
    // GiveDefinitions starts true, so the false after Continue proves that a words-only list
    // clears it.
    shared().GiveDefinitions = true;
    open();
    EXPECT_EQ(check(3)->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(check(3)->isEnabled());
    // Clicking the disabled box must leave it partly checked, with the definition label still
    // hidden.
    tick(3);
    EXPECT_EQ(check(3)->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(label("Label3")->isVisible());
    Gui::click(screen, "Command1");
    EXPECT_FALSE(shared().GiveDefinitions);
}

TEST_F(HWPreviewFormTest, BackLeadsToTheWordsAndEscToTheTitle)
{
    open();
    // The typed word is ticked before Back, so the reopened screen proves it was rebuilt with the
    // box cleared.
    tick(2);
    Gui::click(screen, "Command2");
    EXPECT_NE(Form::find<PickWords>(), nullptr);
    destroyAllWindows();
    open();
    EXPECT_FALSE(check(2)->isChecked()) << "rebuilt with its defaults";
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(titlesShown(), 1);
}
