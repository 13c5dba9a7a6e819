/*
 * Tests the clue-type screen used by colour-in and riddle activities. The screen is opened for a
 * given activity and list kind, and the test checks which of its three Option1 buttons show, are
 * enabled and start selected. Continue must write ColorClueType and GiveDefinitions and then open
 * the heading screen. Back must lead to a screen that depends on the activity. For Back, the
 * WizardRoute makers are replaced with empty Forms named after those screens, so the test compares
 * the names of the open forms instead of building the real screens.
 */
#include "setup/GiveColorClue.h"

#include "WizardTestSupport.h"
#include "setup/GiveHeading.h"
#include "state/Activity.h"
#include "state/ColorClue.h"
#include "state/SharedState.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

class GiveColorClueTest : public WizardTest
{
protected:
    void open(Activity::Code activity, bool wordsOnly)
    {
        // The activity and the list kind are stored before the screen is built, because the
        // options expected on open differ by both.
        shared().ActivityCode = activity;
        shared().WordsOnlyList = wordsOnly;
        screen = new GiveColorClue;
        screen->Show();
    }

    QRadioButton* option(int index) const
    {
        return Gui::control<QRadioButton>(screen, QStringLiteral("Option1(%1)").arg(index));
    }

    // The screens "<<Back" may lead to stand in as empty windows named after them.
    static void standInFor(WizardScreen screen, const QString& name)
    {
        WizardRoute::setMaker(screen, [name]() -> Form* {
            auto* standIn = new Form;
            standIn->setObjectName(name);
            return standIn;
        });
    }

    static QString openScreenName()
    {
        QString names;
        for (Form* form : Form::openForms())
            names += form->objectName();
        return names;
    }

    GiveColorClue* screen = nullptr;
};

TEST_F(GiveColorClueTest, OffersTheCluesEachActivityAndListAllows)
{
    const struct
    {
        const char* name;
        Activity::Code activity;
        bool wordsOnly;
        const char* definitionCaption;
        bool definitionEnabled;
        bool scrambledShown;
        // This is the index of the single option expected to be checked. The other two must be
        // unchecked.
        int selected;
    } cases[] = {
        {"colour-in, list with definitions", Activity::ColorIn, false, "Definition (Recommended)", true, true, 1},
        {"colour-in, words-only list", Activity::ColorIn, true, "Definition (Recommended)", false, true, 0},
        {"riddle", Activity::RiddleBlackOut, false, "Definition", true, false, 0},
    };
    // For a words-only colour-in list the definition option is disabled and Word (0) starts
    // selected. A riddle hides Scrambled Word and also starts on Word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.activity, c.wordsOnly);
        EXPECT_EQ(Gui::control<QLabel>(screen, "Label1")->text(), "How do you want to give the clues?");
        EXPECT_EQ(option(0)->text(), "Word");
        EXPECT_EQ(option(1)->text(), QLatin1String(c.definitionCaption));
        EXPECT_EQ(option(2)->text(), "Scrambled Word");
        EXPECT_TRUE(option(0)->isVisible());
        EXPECT_TRUE(option(1)->isVisible());
        EXPECT_EQ(option(1)->isEnabled(), c.definitionEnabled);
        EXPECT_EQ(option(2)->isVisible(), c.scrambledShown);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(option(i)->isChecked(), i == c.selected) << "option " << i;
        // The options stand one under another inside the frame.
        EXPECT_LT(option(0)->geometry().bottom(), option(1)->geometry().top() + 1);
        EXPECT_EQ(option(0)->parentWidget(), Gui::control<QGroupBox>(screen, "Frame1"));
        // The screen is unloaded before the next case opens a new one.
        screen->Unload();
    }
}

TEST_F(GiveColorClueTest, ContinueHandsTheClueTypeOnAndGivesDefinitionsOnlyForTheDefinition)
{
    const struct
    {
        Activity::Code activity;
        bool wordsOnly;
        int click; // -1: continue with what the screen selected
        // This is the clue type expected in shared state after Continue. GiveDefinitions is
        // expected true only when this is the definition.
        int16_t clueType;
        bool giveDefinitions;
    } cases[] = {
        {Activity::ColorIn, false, -1, ColorClue::Definition, true},
        {Activity::ColorIn, false, 0, ColorClue::Word, false},
        {Activity::ColorIn, false, 2, ColorClue::ScrambledWord, false},
        {Activity::ColorIn, true, -1, ColorClue::Word, false},
        {Activity::ColorIn, true, 2, ColorClue::ScrambledWord, false},
        {Activity::RiddleBlackOut, false, -1, ColorClue::Word, false},
        {Activity::RiddleBlackOut, false, 1, ColorClue::Definition, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.activity << " " << c.wordsOnly << " " << c.click);
        // What an earlier activity left is no guide.
        shared().GiveDefinitions = !c.giveDefinitions;
        // The stored clue type is reset so that a value left by the previous case is not carried
        // into this one.
        shared().ColorClueType = 0;
        open(c.activity, c.wordsOnly);
        if (c.click >= 0)
            Gui::click(screen, QStringLiteral("Option1(%1)").arg(c.click));
        Gui::click(screen, "Command1");
        EXPECT_EQ(shared().ColorClueType, c.clueType);
        EXPECT_EQ(shared().GiveDefinitions, c.giveDefinitions);
        EXPECT_TRUE(screen->isUnloaded());
        EXPECT_NE(Gui::waitForWindow<GiveHeading>(), nullptr);
        destroyAllWindows();
    }
}

TEST_F(GiveColorClueTest, BackGoesToThePictureOrTheRiddle)
{
    standInFor(WizardScreen::GiveColorOption, QStringLiteral("GiveColorOption"));
    standInFor(WizardScreen::ChooseRiddle, QStringLiteral("ChooseRiddle"));
    const struct
    {
        Activity::Code activity;
        const char* before;
    } cases[] = {{Activity::ColorIn, "GiveColorOption"}, {Activity::RiddleBlackOut, "ChooseRiddle"}};
    for (const auto& c : cases) {
        open(c.activity, false);
        Gui::click(screen, "Command2");
        EXPECT_TRUE(screen->isUnloaded());
        EXPECT_EQ(openScreenName(), QLatin1String(c.before));
        destroyAllWindows();
    }

    // Esc, unlike Back, leads to the title screen whatever the activity; titlesShown counts how
    // often it appeared.
    open(Activity::ColorIn, false);
    Gui::pressEsc(screen);
    EXPECT_TRUE(screen->isUnloaded());
    EXPECT_EQ(titlesShown(), 1);
}
