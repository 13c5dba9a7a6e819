/*
 * Navigation shows the neighbouring screen first and then unloads this one; the step stores only
 * its own place on the route.
 */
#include "platform/windows/WizardStep.h"

WizardStep::WizardStep(WizardScreen screen, const QString& background, QWidget* parent)
    : FullScreenForm(background, parent)
    , m_screen(screen)
{
}

void WizardStep::goNext()
{
    WizardRoute::showNext(m_screen);
    Unload();
}

void WizardStep::goBack()
{
    WizardRoute::showBack(m_screen);
    Unload();
}
