#pragma once

#include <functional>

class Form;

// The screens of the activity wizard, from the title screen to the generation or the printing.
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

// The one table of which screen follows which for each activity (WizardRoute.cpp), and the one
// way a screen shows another: no screen names the screen before or after it.
//
// A screen joins the wizard in three steps:
//  1. its name is in WizardScreen and in the route table (every screen of the wizard already is);
//  2. it derives from WizardStep, constructed with its WizardScreen, and its "Continue>>" and
//     "<<Back" handlers end in goNext() and goBack() (see WizardStep.h);
//  3. one line in src/ProgramWindows.cpp tells the route how to make it:
//         WizardRoute::add<GiveDHuntPat>(WizardScreen::GiveDHuntPat);
namespace WizardRoute {

// The screen that "Continue>>" on `from` leads to for the activity.
WizardScreen next(WizardScreen from, int activityCode, bool wordsOnlyList);
// The screen that "<<Back" on `from` leads to for the activity.
WizardScreen back(WizardScreen from, int activityCode, bool wordsOnlyList);

// Makes a fresh, not yet loaded instance of a screen.
using Maker = std::function<Form*()>;
void setMaker(WizardScreen screen, Maker make);
template <class Screen>
void add(WizardScreen screen)
{
    setMaker(screen, [] { return new Screen; });
}

// Shows a fresh instance of the screen (the caller then unloads itself). The title screen is the
// program's: Program::ShowTitle().
void show(WizardScreen screen);
// next()/back() for the current activity and list, then show().
void showNext(WizardScreen from);
void showBack(WizardScreen from);

} // namespace WizardRoute
