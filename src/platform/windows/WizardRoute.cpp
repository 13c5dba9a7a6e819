#include "platform/windows/WizardRoute.h"

#include "state/Activity.h"

#include <array>
#include <span>
#include <vector>

namespace {

// A step of an activity's route after the word marking. A side step is passed through on
// "Continue>>" only for lists with definitions, and "<<Back" from the step after it passes over it.
struct Step
{
    WizardScreen screen;
    bool sideStep = false;
};

using S = WizardScreen;

// Every route begins with these screens.
constexpr std::array<Step, 4> kStart{{{S::Title}, {S::WhatIsIt}, {S::ChooseList}, {S::PickWords}}};

constexpr std::array<Step, 1> kCards{{{S::CardsPrint}}};
constexpr std::array<Step, 2> kSigns{{{S::BBoardFormat}, {S::BingoPrint}}};
constexpr std::array<Step, 4> kCloze{{{S::GiveCLOZEPat}, {S::GiveHeading}, {S::GetBlanks}, {S::PleaseWait}}};
constexpr std::array<Step, 2> kBingo{{{S::BingoDirs}, {S::BingoPrint}}};
constexpr std::array<Step, 3> kHeadingOnly{{{S::GiveHeading}, {S::GetBlanks}, {S::PleaseWait}}};
constexpr std::array<Step, 5> kColorIn{
    {{S::GiveColorOption}, {S::GiveColorClue}, {S::GiveHeading}, {S::GetBlanks}, {S::PleaseWait}}};
constexpr std::array<Step, 4> kHandwriting{{{S::HWPreviewForm}, {S::GiveHeading}, {S::GetBlanks}, {S::PleaseWait}}};
constexpr std::array<Step, 4> kDictionaryHunt{{{S::GiveDHuntPat}, {S::GiveHeading}, {S::GetBlanks}, {S::PleaseWait}}};
constexpr std::array<Step, 5> kRiddle{
    {{S::ChooseRiddle}, {S::GiveColorClue, true}, {S::GiveHeading}, {S::GetBlanks}, {S::PleaseWait}}};
constexpr std::array<Step, 4> kMaze{{{S::GiveMazeClues}, {S::GiveHeading}, {S::GetBlanks}, {S::PleaseWait}}};

// The route after the word marking.
std::span<const Step> routeAfterMarking(int activityCode)
{
    switch (activityCode) {
    case Activity::FlashCards:
    case Activity::ConcentrationGame:
        return kCards;
    case Activity::BulletinBoardSigns:
        return kSigns;
    case Activity::Cloze:
        return kCloze;
    case Activity::BingoCards:
        return kBingo;
    case Activity::BlackOut:
    case Activity::SpellingQuiz:
        return kHeadingOnly;
    case Activity::ColorIn:
        return kColorIn;
    case Activity::Handwriting:
        return kHandwriting;
    case Activity::DictionaryHunt:
        return kDictionaryHunt;
    case Activity::RiddleBlackOut:
        return kRiddle;
    case Activity::Maze:
        return kMaze;
    default:
        return {};
    }
}

// The whole route of the activity, from the title screen on.
std::vector<Step> route(int activityCode)
{
    std::vector<Step> steps(kStart.begin(), kStart.end());
    const std::span<const Step> rest = routeAfterMarking(activityCode);
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

int indexOf(const std::vector<Step>& steps, WizardScreen screen)
{
    for (int i = 0; i < int(steps.size()); ++i)
        if (steps[i].screen == screen)
            return i;
    return -1;
}

} // namespace

namespace WizardRoute {

WizardScreen next(WizardScreen from, int activityCode, bool wordsOnlyList)
{
    const std::vector<Step> steps = route(activityCode);
    const int at = indexOf(steps, from);
    if (at < 0)
        return WizardScreen::Title;
    for (int i = at + 1; i < int(steps.size()); ++i)
        if (!steps[i].sideStep || !wordsOnlyList)
            return steps[i].screen;
    // The last screen of every route (the printing or the generation) leads back to the title.
    return WizardScreen::Title;
}

// No Back depends on the list: a side step is never returned to.
WizardScreen back(WizardScreen from, int activityCode, bool)
{
    const std::vector<Step> steps = route(activityCode);
    const int at = indexOf(steps, from);
    for (int i = at - 1; i >= 0; --i)
        if (!steps[i].sideStep)
            return steps[i].screen;
    return WizardScreen::Title;
}

} // namespace WizardRoute
