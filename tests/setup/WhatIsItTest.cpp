/*
 * Checks the activity description screen. Each test stores an activity code in shared state, opens
 * a new screen through open, and reads the "DIR" label, the "DirPic" picture label and the buttons
 * by object name. The tests cover each activity's font and picture, that every text is distinct,
 * quoted examples, one exact text with the window title, the centring of the handwriting picture,
 * and where Continue, Back and Esc lead. The WizardTest fixture only counts title requests, so
 * titlesShown tells whether a return to the title was asked for.
 */
#include "setup/WhatIsIt.h"

#include "WizardTestSupport.h"
#include "setup/ChooseList.h"
#include "state/SharedState.h"

#include <QLabel>

namespace {

class WhatIsItTest : public WizardTest
{
protected:
    // The code is stored before the screen is constructed and shown, so the screen shows that
    // activity's description; tests that open several screens unload each one they get back.
    WhatIsIt* open(Activity::Code activity)
    {
        shared().ActivityCode = activity;
        auto* screen = new WhatIsIt;
        screen->Show();
        return screen;
    }
};

// Expected look of one activity's description: the label's point size and whether the picture
// label is visible.
struct Look
{
    Activity::Code activity;
    double pointSize;
    bool picture;
};

TEST_F(WhatIsItTest, EveryActivityHasItsOwnSizeAndOnlyThreeAPicture)
{
    using namespace Activity;
    // One row per activity. Only flash cards, the concentration game and handwriting expect a
    // picture, and sizes run from 18 to 30 points.
    const Look looks[] = {{FlashCards, 22, true},      {ConcentrationGame, 18, true}, {BulletinBoardSigns, 30, false},
                          {Cloze, 26, false},          {BingoCards, 20, false},       {BlackOut, 20, false},
                          {ColorIn, 26, false},        {Handwriting, 20, true},       {DictionaryHunt, 26, false},
                          {SpellingQuiz, 26, false},   {RiddleBlackOut, 20, false},   {Maze, 24, false}};
    // Texts seen so far, so an activity whose text equals an earlier one's fails at the contains
    // check.
    QStringList texts;
    for (const Look& look : looks) {
        WhatIsIt* screen = open(look.activity);
        const auto* dir = Gui::control<QLabel>(screen, "DIR");
        const auto* pic = Gui::control<QLabel>(screen, "DirPic");
        EXPECT_DOUBLE_EQ(dir->font().pointSizeF(), look.pointSize) << look.activity;
        EXPECT_TRUE(dir->font().bold());
        EXPECT_EQ(pic->isVisible(), look.picture) << look.activity;
        EXPECT_FALSE(dir->text().isEmpty());
        EXPECT_FALSE(texts.contains(dir->text())) << look.activity;
        texts << dir->text();
        screen->Unload();
    }
}

TEST_F(WhatIsItTest, ExamplesStandBetweenQuotationMarks)
{
    struct Case
    {
        Activity::Code activity;
        QStringList quoted;
    };
    const Case cases[] = {
        {Activity::BlackOut, {"\"HELLO\". You can choose"}},
        {Activity::ColorIn, {"given a \"Hidden Picture\" made up"}},
        {Activity::RiddleBlackOut, {"may be \"Why did the chicken cross the road?\". Then", "given \"TOGHIETTHELLOTHEOTHERSBYEIDE\" as"}},
    };
    for (const Case& c : cases) {
        WhatIsIt* screen = open(c.activity);
        const QString text = Gui::control<QLabel>(screen, "DIR")->text();
        // Each piece holds the quote marks and the words around them, so an example with its
        // quotes moved or dropped fails.
        for (const QString& piece : c.quoted)
            EXPECT_TRUE(text.contains(piece)) << c.activity << ": " << piece.toStdString();
        screen->Unload();
    }
}

TEST_F(WhatIsItTest, FlashCardTextIsExact)
{
    WhatIsIt* screen = open(Activity::FlashCards);
    EXPECT_EQ(Gui::control<QLabel>(screen, "DIR")->text(),
              "This program can create sets of flash cards with the vocabulary list that you choose. Below you will "
              "see directions for cutting and folding the paper after they have been printed to complete assembly of "
              "the cards. It is recommended that you laminate the cards once they have been generated so they will "
              "be more durable.");
    EXPECT_EQ(screen->windowTitle(), "About This Activity");
}

TEST_F(WhatIsItTest, HandwritingPictureIsCentred)
{
    WhatIsIt* screen = open(Activity::Handwriting);
    const auto* pic = Gui::control<QLabel>(screen, "DirPic");
    // The picture's centre must lie within one pixel of the window's centre; for a 400 px window
    // and a 100 px picture, x must be 149 to 151.
    EXPECT_NEAR(pic->x() + pic->width() / 2.0, screen->width() / 2.0, 1.0);
}

TEST_F(WhatIsItTest, ContinueLeadsToTheListChoice)
{
    WhatIsIt* screen = open(Activity::Cloze);
    // Command2 is Continue: it opens the list choice, closes this screen and asks for no title.
    Gui::click(screen, "Command2");
    EXPECT_NE(Form::find<ChooseList>(), nullptr);
    EXPECT_EQ(Form::find<WhatIsIt>(), nullptr);
    EXPECT_EQ(titlesShown(), 0);
}

TEST_F(WhatIsItTest, BackAndEscReturnToAFreshTitle)
{
    WhatIsIt* screen = open(Activity::BingoCards);
    // Command3 is Back. Back and Esc each ask for one fresh title, so the count reaches 1 and then
    // 2.
    Gui::click(screen, "Command3");
    EXPECT_EQ(titlesShown(), 1);
    EXPECT_EQ(Form::find<WhatIsIt>(), nullptr);

    screen = open(Activity::BingoCards);
    Gui::pressEsc(screen);
    EXPECT_EQ(titlesShown(), 2);
    EXPECT_EQ(Form::find<WhatIsIt>(), nullptr);
}

} // namespace
