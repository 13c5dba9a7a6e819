#include "setup/WhatIsIt.h"

#include "WizardTestSupport.h"
#include "setup/ChooseList.h"
#include "state/SharedState.h"

#include <QLabel>

namespace {

class WhatIsItTest : public WizardTest
{
protected:
    WhatIsIt* open(int activity)
    {
        shared().ActivityCode = int16_t(activity);
        auto* screen = new WhatIsIt;
        screen->Show();
        return screen;
    }
};

struct Look
{
    int activity;
    double pointSize;
    bool picture;
};

TEST_F(WhatIsItTest, EveryActivityHasItsOwnSizeAndOnlyThreeAPicture)
{
    const Look looks[] = {{0, 22, true},  {1, 18, true},  {2, 30, false}, {3, 26, false},
                          {4, 20, false}, {5, 20, false}, {6, 26, false}, {7, 20, true},
                          {8, 26, false}, {9, 26, false}, {10, 20, false}, {11, 24, false}};
    QStringList texts;
    for (const Look& look : looks) {
        WhatIsIt* screen = open(look.activity);
        const auto* dir = screen->findChild<QLabel*>("DIR");
        const auto* pic = screen->findChild<QLabel*>("DirPic");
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
        int activity;
        QStringList quoted;
    };
    const Case cases[] = {
        {5, {"\"HELLO\". You can choose"}},
        {6, {"given a \"Hidden Picture\" made up"}},
        {10, {"may be \"Why did the chicken cross the road?\". Then", "given \"TOGHIETTHELLOTHEOTHERSBYEIDE\" as"}},
    };
    for (const Case& c : cases) {
        WhatIsIt* screen = open(c.activity);
        const QString text = screen->findChild<QLabel*>("DIR")->text();
        for (const QString& piece : c.quoted)
            EXPECT_TRUE(text.contains(piece)) << c.activity << ": " << piece.toStdString();
        screen->Unload();
    }
}

TEST_F(WhatIsItTest, FlashCardTextIsExact)
{
    WhatIsIt* screen = open(0);
    EXPECT_EQ(screen->findChild<QLabel*>("DIR")->text(),
              "This program can create sets of flash cards with the vocabulary list that you choose. Below you will "
              "see directions for cutting and folding the paper after they have been printed to complete assembly of "
              "the cards. It is recommended that you laminate the cards once they have been generated so they will "
              "be more durable.");
    EXPECT_EQ(screen->windowTitle(), "About This Activity");
}

TEST_F(WhatIsItTest, HandwritingPictureIsCentred)
{
    WhatIsIt* screen = open(7);
    const auto* pic = screen->findChild<QLabel*>("DirPic");
    EXPECT_NEAR(pic->x() + pic->width() / 2.0, screen->width() / 2.0, 1.0);
}

TEST_F(WhatIsItTest, ContinueLeadsToTheListChoice)
{
    WhatIsIt* screen = open(3);
    click(screen, "Command2");
    EXPECT_NE(Form::find<ChooseList>(), nullptr);
    EXPECT_EQ(Form::find<WhatIsIt>(), nullptr);
    EXPECT_EQ(titlesShown(), 0);
}

TEST_F(WhatIsItTest, BackAndEscReturnToAFreshTitle)
{
    WhatIsIt* screen = open(4);
    click(screen, "Command3");
    EXPECT_EQ(titlesShown(), 1);
    EXPECT_EQ(Form::find<WhatIsIt>(), nullptr);

    screen = open(4);
    pressEsc(screen);
    EXPECT_EQ(titlesShown(), 2);
    EXPECT_EQ(Form::find<WhatIsIt>(), nullptr);
}

} // namespace
