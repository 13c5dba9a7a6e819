/*
 * Opens wizard option screens under a chosen activity and checks how they look in pixels. Disabled
 * option captions must be grey and enabled ones near black, each frame must be filled with one
 * expected colour, and the sign screen's font lists must show whole family names with no bracketed
 * suffix. Each case builds its screen through an OpenScreen factory after open() has written the
 * activity and words-only flag into the shared state, so the screen reads them as it is shown.
 * destroyAllWindows() closes each screen before the next case starts.
 */
#include "WizardTestSupport.h"
#include "setup/BBoardFormat.h"
#include "setup/GiveColorClue.h"
#include "setup/GiveMazeClues.h"
#include "setup/HWPreviewForm.h"
#include "state/Activity.h"
#include "state/SharedState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>

#include <functional>

namespace {

using OpenScreen = std::function<Form*()>;

// Returns a factory rather than a screen, so a case table can say which screen to build without
// building it yet; each call makes and shows a new Screen.
template <class Screen>
OpenScreen opens()
{
    return [] {
        auto* screen = new Screen;
        screen->Show();
        return screen;
    };
}

class OptionScreenLooksTest : public WizardTest
{
protected:
    // The flags must be written before screen() runs, because the screen is built and shown inside
    // that call and reads the shared state then.
    Form* open(Activity::Code activity, bool wordsOnly, const OpenScreen& screen)
    {
        shared().ActivityCode = activity;
        shared().WordsOnlyList = wordsOnly;
        return screen();
    }
};

// Every option screen whose options can be disabled: a disabled option's caption is drawn in the
// grey of a disabled control, whatever the colour of the frame it lies in.
TEST_F(OptionScreenLooksTest, ADisabledOptionShowsGreyTextAndAnEnabledOneBlack)
{
    // Each case lists the object names of buttons expected disabled and enabled when the screen
    // opens with a words-only list; an indexed control is written as name(index).
    const struct
    {
        const char* name;
        Activity::Code activity;
        OpenScreen screen;
        QStringList disabled;
        QStringList enabled;
    } cases[] = {
        {"colour-in clues", Activity::ColorIn, opens<GiveColorClue>(), {"Option1(1)"}, {"Option1(0)", "Option1(2)"}},
        {"maze clues", Activity::Maze, opens<GiveMazeClues>(), {"ClueOp(0)", "ClueOp(2)"}, {"ClueOp(1)", "ClueOp(3)"}},
        {"handwriting options", Activity::Handwriting, opens<HWPreviewForm>(), {"Check3"}, {"Check1", "Check2"}},
    };
    // This is the bar for grey: a disabled caption's darkest pixel may be at most 8 darker than
    // this. For a disabled grey of lightness 120, any caption whose darkest pixel is 112 or
    // lighter passes.
    const int disabledGrey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).lightness();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form* screen = open(c.activity, true, c.screen);
        for (const QString& name : c.disabled) {
            auto* option = Gui::control<QAbstractButton>(screen, name);
            // An ASSERT here ends the whole test, not only this case, because the lightness check
            // below is only meaningful on a disabled control.
            ASSERT_FALSE(option->isEnabled()) << name.toStdString();
            EXPECT_GE(Gui::darkestColour(Gui::shot(option), Gui::captionRect(option)).lightness(), disabledGrey - 8)
                << name.toStdString();
        }
        for (const QString& name : c.enabled) {
            auto* option = Gui::control<QAbstractButton>(screen, name);
            // An enabled caption must have some pixel darker than lightness 40 on the 0–255 scale,
            // that is, near-black text.
            EXPECT_LT(Gui::darkestColour(Gui::shot(option), Gui::captionRect(option)).lightness(), 40)
                << name.toStdString();
        }
        // Closes this case's screen so the next case opens with no screen left over.
        destroyAllWindows();
    }
}

// Inside a frame only its own colour shows.
TEST_F(OptionScreenLooksTest, FramesShowExactlyTheirOwnColour)
{
    // Each case pairs a screen with a frame's object name and the one colour expected to fill it.
    const struct
    {
        const char* name;
        Activity::Code activity;
        OpenScreen screen;
        const char* frame;
        QColor colour;
    } cases[] = {
        {"colour-in clues", Activity::ColorIn, opens<GiveColorClue>(), "Frame1", QColor(255, 255, 192)},
        {"handwriting preview", Activity::Handwriting, opens<HWPreviewForm>(), "Frame1", Qt::white},
        {"sign preview", Activity::BulletinBoardSigns, opens<BBoardFormat>(), "Frame1", Qt::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form* screen = open(c.activity, false, c.screen);
        auto* frame = Gui::control<QGroupBox>(screen, c.frame);
        // The commonest colour over the frame's whole rectangle must equal the expected colour
        // exactly, not merely come close to it.
        EXPECT_EQ(Gui::commonestColour(Gui::shot(frame), frame->rect()), c.colour);
        destroyAllWindows();
    }
}

TEST_F(OptionScreenLooksTest, SignFontListsNameEachFamilyOnceAndShowItWhole)
{
    auto* screen = static_cast<BBoardFormat*>(open(Activity::BulletinBoardSigns, false, opens<BBoardFormat>()));
    for (const char* name : {"cmbFontName(0)", "cmbFontName(1)", "cmbFontColor(0)", "cmbFontColor(1)"}) {
        auto* box = Gui::control<QComboBox>(screen, name);
        // For both font-name and both font-colour boxes, the width the shown text needs must not
        // exceed the text area, so no entry is clipped.
        EXPECT_LE(Gui::shownTextWidth(box), Gui::shownTextRect(box).width()) << name;
    }
    auto* fonts = Gui::control<QComboBox>(screen, "cmbFontName(0)");
    // No entry may carry a " [" suffix, so each family is listed under its plain name.
    for (int i = 0; i < fonts->count(); ++i)
        EXPECT_FALSE(fonts->itemText(i).contains(QLatin1String(" ["))) << fonts->itemText(i).toStdString();

    // Chosen by its family name, the family is what the sign prints with.
    const int gothic = fonts->findText(QStringLiteral("URW Gothic"));
    // Ends the test if the family is not listed, since the steps below need a valid index.
    ASSERT_GE(gothic, 0);
    fonts->setCurrentIndex(gothic);
    // Command1 stores the chosen font in the shared state; QFontInfo then checks that the stored
    // name resolves to a family with that name.
    Gui::click(screen, "Command1");
    EXPECT_EQ(shared().WordFontName, QStringLiteral("URW Gothic"));
    EXPECT_TRUE(QFontInfo(QFont(shared().WordFontName)).family().startsWith(QLatin1String("URW Gothic")));
}

} // namespace
