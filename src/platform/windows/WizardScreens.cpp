/*
 * Holds the wizard's registry of screen makers and shows screens by name. To choose the next or
 * previous screen, it reads the current activity code and list kind from the shared state.
 */
#include "platform/windows/WizardRoute.h"

#include "platform/windows/Form.h"
#include "platform/windows/Program.h"
#include "platform/windows/WindowMakers.h"
#include "state/SharedState.h"

namespace {

WindowMakers<WizardScreen>& makers()
{
    static WindowMakers<WizardScreen> registered;
    return registered;
}

} // namespace

namespace WizardRoute {

void setMaker(WizardScreen screen, Maker make)
{
    makers().set(screen, std::move(make));
}

void show(WizardScreen screen)
{
    // The title screen is made through Program's registry, not this one.
    if (screen == WizardScreen::Title) {
        Program::ShowTitle();
        return;
    }
    if (Form* fresh = makers().make(screen))
        fresh->Show();
}

void showNext(WizardScreen from)
{
    show(next(from, shared().ActivityCode, shared().WordsOnlyList));
}

void showBack(WizardScreen from)
{
    show(back(from, shared().ActivityCode, shared().WordsOnlyList));
}

} // namespace WizardRoute
