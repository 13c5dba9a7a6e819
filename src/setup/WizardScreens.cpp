/*
 * Turns a WizardScreen value into a shown window. show creates a new instance of the screen's
 * class and shows it. Screens that have no class behind them show a message and go back to the
 * title screen. showNext and showBack first ask the route table for the target screen, using the
 * shared activity code and words-only flag, then call show.
 */
#include "setup/WizardRoute.h"

#include "generation/PleaseWait.h"
#include "platform/Dialogs.h"
#include "platform/Program.h"
#include "setup/ChooseList.h"
#include "setup/GetBlanks.h"
#include "setup/GiveCLOZEPat.h"
#include "setup/GiveHeading.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "state/SharedState.h"

namespace {

template <class Screen>
void showFresh()
{
    // Each call makes a new instance, so a screen revisited with Back or Continue starts from its
    // constructor again.
    auto* screen = new Screen;
    screen->Show();
}

// The one place that stands in for the screens not built yet.
void showNotAvailable()
{
    MsgBox(QStringLiteral("This activity is not available yet."));
    // Returning to the title screen keeps a window open after the calling screen unloads itself.
    Program::ShowTitle();
}

} // namespace

namespace WizardRoute {

void show(WizardScreen screen)
{
    // Every enumerator has its own case; a screen added to the enum without a case here would show
    // nothing at all.
    switch (screen) {
    case WizardScreen::Title:
        Program::ShowTitle();
        return;
    case WizardScreen::WhatIsIt:
        showFresh<WhatIsIt>();
        return;
    case WizardScreen::ChooseList:
        showFresh<ChooseList>();
        return;
    case WizardScreen::PickWords:
        showFresh<PickWords>();
        return;
    case WizardScreen::GiveCLOZEPat:
        showFresh<GiveCLOZEPat>();
        return;
    case WizardScreen::GiveHeading:
        showFresh<GiveHeading>();
        return;
    case WizardScreen::GetBlanks:
        showFresh<GetBlanks>();
        return;
    case WizardScreen::PleaseWait:
        showFresh<PleaseWait>();
        return;
    case WizardScreen::GiveDHuntPat:
    case WizardScreen::GiveColorOption:
    case WizardScreen::GiveColorClue:
    case WizardScreen::GiveMazeClues:
    case WizardScreen::HWPreviewForm:
    case WizardScreen::ChooseRiddle:
    case WizardScreen::BingoDirs:
    case WizardScreen::BBoardFormat:
    case WizardScreen::CardsPrint:
    case WizardScreen::BingoPrint:
        showNotAvailable();
        return;
    }
}

void showNext(WizardScreen from)
{
    // The activity and list flag are read at the moment of the click, so the route follows
    // whatever earlier screens stored.
    show(next(from, shared().ActivityCode, shared().WordsOnlyList));
}

void showBack(WizardScreen from)
{
    show(back(from, shared().ActivityCode, shared().WordsOnlyList));
}

} // namespace WizardRoute
