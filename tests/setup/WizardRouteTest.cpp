/*
 * Checks WizardRoute, whose next and back give the screen that Continue or Back leads to from a
 * given screen, for an activity number and a flag for a list of words only. Each RouteCase holds
 * one activity's walk forward from the title and back to it. The parameterised tests check each
 * neighbouring pair in those lists, and separate tests cover the colour clue's Back and how far
 * the flag reaches.
 */
#include "setup/WizardRoute.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = WizardScreen;

struct RouteCase
{
    int activity;
    // Set in one row only, for activity 10, whose route then leaves out GiveColorClue.
    bool wordsOnly;
    std::vector<S> forward; // from the title screen to the last screen, by Continue
    std::vector<S> backward; // from the last screen back to the title screen, by Back
};

// The four screens every route begins with, in Continue order.
const std::vector<S> kStart{S::Title, S::WhatIsIt, S::ChooseList, S::PickWords};

std::vector<S> withStart(std::vector<S> rest)
{
    std::vector<S> all = kStart;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

// Back from the first activity screen retraces the shared start in reverse, down to the title.
std::vector<S> backToTitle(std::vector<S> rest)
{
    rest.insert(rest.end(), {S::PickWords, S::ChooseList, S::WhatIsIt, S::Title});
    return rest;
}

// Back lists start at the last screen before PleaseWait, so Back from PleaseWait is not checked.
// For activity 10, Back from GiveHeading goes straight to ChooseRiddle, though Continue passes
// through GiveColorClue.
const std::vector<RouteCase> kRoutes{
    {0, false, withStart({S::CardsPrint}), backToTitle({S::CardsPrint})},
    {1, false, withStart({S::CardsPrint}), backToTitle({S::CardsPrint})},
    {2, false, withStart({S::BBoardFormat, S::BingoPrint}), backToTitle({S::BingoPrint, S::BBoardFormat})},
    {3, false, withStart({S::GiveCLOZEPat, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveCLOZEPat})},
    {4, false, withStart({S::BingoDirs, S::BingoPrint}), backToTitle({S::BingoPrint, S::BingoDirs})},
    {5, false, withStart({S::GiveHeading, S::GetBlanks, S::PleaseWait}), backToTitle({S::GetBlanks, S::GiveHeading})},
    {6, false, withStart({S::GiveColorOption, S::GiveColorClue, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveColorClue, S::GiveColorOption})},
    {7, false, withStart({S::HWPreviewForm, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::HWPreviewForm})},
    {8, false, withStart({S::GiveDHuntPat, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveDHuntPat})},
    {9, false, withStart({S::GiveHeading, S::GetBlanks, S::PleaseWait}), backToTitle({S::GetBlanks, S::GiveHeading})},
    {10, false, withStart({S::ChooseRiddle, S::GiveColorClue, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::ChooseRiddle})},
    {10, true, withStart({S::ChooseRiddle, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::ChooseRiddle})},
    {11, false, withStart({S::GiveMazeClues, S::GiveHeading, S::GetBlanks, S::PleaseWait}),
     backToTitle({S::GetBlanks, S::GiveHeading, S::GiveMazeClues})},
};

class WizardRouteTest : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(WizardRouteTest, ContinueWalksTheActivityRouteAndEndsAtTheTitle)
{
    const RouteCase& c = GetParam();
    // Step i checks one pair; step 0 asks that Continue from Title gives WhatIsIt. Writing i + 1 <
    // size keeps the unsigned index from wrapping.
    for (size_t i = 0; i + 1 < c.forward.size(); ++i)
        EXPECT_EQ(WizardRoute::next(c.forward[i], c.activity, c.wordsOnly), c.forward[i + 1]) << "step " << i;
    // Continue from the last screen, PleaseWait or a print screen, returns to the title.
    EXPECT_EQ(WizardRoute::next(c.forward.back(), c.activity, c.wordsOnly), S::Title);
}

TEST_P(WizardRouteTest, BackWalksToTheTitle)
{
    const RouteCase& c = GetParam();
    for (size_t i = 0; i + 1 < c.backward.size(); ++i)
        EXPECT_EQ(WizardRoute::back(c.backward[i], c.activity, c.wordsOnly), c.backward[i + 1]) << "step " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, WizardRouteTest, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             // Gives names such as Activity10WordsOnly. The suffix keeps the two
                             // activity 10 rows apart, as instance names must be unique.
                             return "Activity" + std::to_string(info.param.activity)
                                    + (info.param.wordsOnly ? "WordsOnly" : "");
                         });

TEST(WizardRoute, RiddleColourClueStepGoesBackToTheRiddleChoice)
{
    // The same screen goes back to different screens by activity: 10 to the riddle choice, 6 to
    // the colour option.
    EXPECT_EQ(WizardRoute::back(S::GiveColorClue, 10, false), S::ChooseRiddle);
    EXPECT_EQ(WizardRoute::back(S::GiveColorClue, 6, false), S::GiveColorOption);
}

TEST(WizardRoute, WordsOnlyListChangesNoOtherRoute)
{
    for (int activity = 0; activity < 12; ++activity) {
        // Activity 10 is left out, since its route is the one the flag changes.
        if (activity == 10)
            continue;
        for (S from : {S::PickWords, S::GiveColorOption, S::GiveHeading})
            EXPECT_EQ(WizardRoute::next(from, activity, true), WizardRoute::next(from, activity, false))
                << "activity " << activity;
    }
}

} // namespace
