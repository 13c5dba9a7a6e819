/*
 * Checks WizardRoute::next and back, which pick the screen that follows or precedes a given screen
 * for an activity and a words-only flag. Each RouteCase holds the forward path from the title
 * through the shared opening screens and the activity's own screens, and the path back. The
 * parameterized tests walk both paths step by step and check that each call gives the following
 * entry. Two further tests cover the riddle's colour-clue step and check that the words-only flag
 * changes no route other than the riddle's.
 */
#include "platform/windows/WizardRoute.h"

#include "state/Activity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = WizardScreen;

// There is one route per activity and words-only setting; name becomes part of the parameterized
// test name.
struct RouteCase
{
    Activity::Code activity;
    const char* name;
    bool wordsOnly;
    std::vector<S> forward; // from the title screen to the last screen, by Continue
    std::vector<S> backward; // from the last screen back to the title screen, by Back
};

// Every route here opens with these four screens, in Continue order.
const std::vector<S> kStart{S::Title, S::WhatIsIt, S::ChooseList, S::PickWords};

// Appends an activity's own screens after the shared start; for example, {CardsPrint} gives Title,
// WhatIsIt, ChooseList, PickWords, CardsPrint.
std::vector<S> withStart(std::vector<S> rest)
{
    std::vector<S> all = kStart;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// Appends the shared start in reverse, so Back from the activity's first screen leads on through
// PickWords to Title.
std::vector<S> backToTitle(std::vector<S> rest)
{
    rest.insert(rest.end(), {S::PickWords, S::ChooseList, S::WhatIsIt, S::Title});
    return rest;
}

// Paths ending in PleaseWait leave it out of the backward list, so Back is checked from GetBlanks.
// RiddleBlackOut's backward path goes from GiveHeading straight to ChooseRiddle even when
// GiveColorClue lies on its forward path.
const std::vector<RouteCase> kRoutes{
    {Activity::FlashCards, "FlashCards", false,
     withStart({S::CardsPrint}),
     backToTitle({S::CardsPrint})},
    {Activity::ConcentrationGame, "ConcentrationGame", false,
     withStart({S::CardsPrint}),
     backToTitle({S::CardsPrint})},
    {Activity::BulletinBoardSigns, "BulletinBoardSigns", false,
     withStart({S::BBoardFormat, S::BingoPrint}),
     backToTitle({S::BingoPrint, S::BBoardFormat})},
    {Activity::Cloze, "Cloze", false,
     withStart({S::GiveCLOZEPat, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveCLOZEPat})},
    {Activity::BingoCards, "BingoCards", false,
     withStart({S::BingoDirs, S::BingoPrint}),
     backToTitle({S::BingoPrint, S::BingoDirs})},
    {Activity::BlackOut, "BlackOut", false,
     withStart({S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading})},
    {Activity::ColorIn, "ColorIn", false,
     withStart({S::GiveColorOption, S::GiveColorClue, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveColorClue, S::GiveColorOption})},
    {Activity::Handwriting, "Handwriting", false,
     withStart({S::HWPreviewForm, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::HWPreviewForm})},
    {Activity::DictionaryHunt, "DictionaryHunt", false,
     withStart({S::GiveDHuntPat, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveDHuntPat})},
    {Activity::SpellingQuiz, "SpellingQuiz", false,
     withStart({S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading})},
    {Activity::RiddleBlackOut, "RiddleBlackOut", false,
     withStart({S::ChooseRiddle, S::GiveColorClue, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::ChooseRiddle})},
    {Activity::RiddleBlackOut, "RiddleBlackOut", true,
     withStart({S::ChooseRiddle, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::ChooseRiddle})},
    {Activity::Maze, "Maze", false,
     withStart({S::GiveMazeClues, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveMazeClues})},
};

class WizardRouteTest : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(WizardRouteTest, ContinueWalksTheActivityRouteAndEndsAtTheTitle)
{
    const RouteCase& c = GetParam();
    // The test i + 1 < size stops before the last screen, whose next screen is checked separately,
    // and cannot underflow on an empty path.
    for (size_t i = 0; i + 1 < c.forward.size(); ++i)
        EXPECT_EQ(WizardRoute::next(c.forward[i], c.activity, c.wordsOnly), c.forward[i + 1]) << "step " << i;
    // Continue from the final screen wraps round to the title.
    EXPECT_EQ(WizardRoute::next(c.forward.back(), c.activity, c.wordsOnly), S::Title);
}

TEST_P(WizardRouteTest, BackWalksToTheTitle)
{
    const RouteCase& c = GetParam();
    // Title ends each backward path only as a target; Back from it is not checked.
    for (size_t i = 0; i + 1 < c.backward.size(); ++i)
        EXPECT_EQ(WizardRoute::back(c.backward[i], c.activity, c.wordsOnly), c.backward[i + 1]) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, WizardRouteTest, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             // The two riddle cases share a name, so the words-only one gets a
                             // suffix to keep the test names unique.
                             return std::string(info.param.name) + (info.param.wordsOnly ? "WordsOnly" : "");
                         });

TEST(WizardRoute, RiddleColourClueStepGoesBackToTheRiddleChoice)
{
    EXPECT_EQ(WizardRoute::back(S::GiveColorClue, Activity::RiddleBlackOut, false), S::ChooseRiddle);
    EXPECT_EQ(WizardRoute::back(S::GiveColorClue, Activity::ColorIn, false), S::GiveColorOption);
}

TEST(WizardRoute, WordsOnlyListChangesNoOtherRoute)
{
    // Each activity except RiddleBlackOut, whose words-only route drops GiveColorClue, must give
    // the same next screen from these three screens whatever the flag.
    for (int activity = 0; activity < Activity::Count; ++activity) {
        if (activity == Activity::RiddleBlackOut)
            continue;
        for (S from : {S::PickWords, S::GiveColorOption, S::GiveHeading})
            EXPECT_EQ(WizardRoute::next(from, activity, true), WizardRoute::next(from, activity, false))
                << "activity " << activity;
    }
}

} // namespace
