#pragma once

// The screens of the activity wizard and the one table of which follows which.
enum class WizardScreen {
    Title,
    WhatIsIt,
    ChooseList,
    PickWords,
    GiveCLOZEPat,
    GiveDHuntPat,
    GiveColorOption,
    GiveColorClue,
    GiveMazeClues,
    HWPreviewForm,
    ChooseRiddle,
    BingoDirs,
    BBoardFormat,
    GiveHeading,
    GetBlanks,
    PleaseWait,
    CardsPrint,
    BingoPrint,
};

namespace WizardRoute {

// The screen that "Continue>>" on `from` leads to for the activity.
WizardScreen next(WizardScreen from, int activityCode, bool wordsOnlyList);
// The screen that "<<Back" on `from` leads to for the activity.
WizardScreen back(WizardScreen from, int activityCode, bool wordsOnlyList);

// Shows a fresh instance of the screen (the caller then unloads itself).
void show(WizardScreen screen);
// next()/back() for the current activity and list, then show().
void showNext(WizardScreen from);
void showBack(WizardScreen from);

} // namespace WizardRoute
