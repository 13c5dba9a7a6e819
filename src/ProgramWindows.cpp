/*
 * Pairs each Window key with a top-level window class through Program::add, and each WizardScreen
 * key with a wizard screen class through WizardRoute::add. There are nine of the first kind and
 * seventeen of the second.
 */
#include "ProgramWindows.h"

#include "cards/BingoPrint.h"
#include "cards/CardsPrint.h"
#include "document/QuizForm.h"
#include "generation/PleaseWait.h"
#include "lists/BuildListForm.h"
#include "lists/CreateList.h"
#include "lists/DeleteList.h"
#include "lists/EditChooseList.h"
#include "lists/MergeForm.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardRoute.h"
#include "setup/BBoardFormat.h"
#include "setup/BingoDirs.h"
#include "setup/ChooseList.h"
#include "setup/ChooseRiddle.h"
#include "setup/GetBlanks.h"
#include "setup/GiveCLOZEPat.h"
#include "setup/GiveColorClue.h"
#include "setup/GiveColorOption.h"
#include "setup/GiveDHuntPat.h"
#include "setup/GiveHeading.h"
#include "setup/GiveMazeClues.h"
#include "setup/HWPreviewForm.h"
#include "setup/PickWords.h"
#include "setup/WhatIsIt.h"
#include "shell/AboutForm.h"
#include "shell/Manager.h"
#include "shell/Title.h"

// The only file that knows every module's windows: a new window is one line here (and its
// header above). The order of the lines does not matter.
void registerProgramWindows()
{
    using Program::Window;
    // The template argument is the class to build and the call's argument is its key; in every
    // line the two share a name.
    Program::add<Title>(Window::Title);
    Program::add<AboutForm>(Window::AboutForm);
    Program::add<QuizForm>(Window::QuizForm);
    Program::add<Manager>(Window::Manager);
    Program::add<CreateList>(Window::CreateList);
    Program::add<EditChooseList>(Window::EditChooseList);
    Program::add<DeleteList>(Window::DeleteList);
    Program::add<MergeForm>(Window::MergeForm);
    Program::add<BuildListForm>(Window::BuildListForm);

    using S = WizardScreen;
    // Wizard screens use their own key type, WizardScreen, which a screen also passes to
    // WizardStep when it is built, as BingoPrint's constructor does with WizardScreen::BingoPrint.
    WizardRoute::add<WhatIsIt>(S::WhatIsIt);
    WizardRoute::add<ChooseList>(S::ChooseList);
    WizardRoute::add<PickWords>(S::PickWords);
    WizardRoute::add<GiveCLOZEPat>(S::GiveCLOZEPat);
    WizardRoute::add<GiveHeading>(S::GiveHeading);
    WizardRoute::add<GiveMazeClues>(S::GiveMazeClues);
    WizardRoute::add<GiveColorClue>(S::GiveColorClue);
    WizardRoute::add<GiveColorOption>(S::GiveColorOption);
    WizardRoute::add<GetBlanks>(S::GetBlanks);
    WizardRoute::add<PleaseWait>(S::PleaseWait);
    WizardRoute::add<CardsPrint>(S::CardsPrint);
    WizardRoute::add<BingoDirs>(S::BingoDirs);
    WizardRoute::add<BBoardFormat>(S::BBoardFormat);
    WizardRoute::add<BingoPrint>(S::BingoPrint);
    WizardRoute::add<GiveDHuntPat>(S::GiveDHuntPat);
    WizardRoute::add<ChooseRiddle>(S::ChooseRiddle);
    WizardRoute::add<HWPreviewForm>(S::HWPreviewForm);
}
