#pragma once

#include "platform/windows/FullScreenForm.h"
#include "platform/windows/WizardRoute.h"

// A full-screen screen on the wizard's route (the set-up and print screens). It knows its own
// place on the route and nothing of its neighbours: goNext() and goBack() ask WizardRoute which
// screen follows for the current activity and list, show a fresh one, then unload this screen.
// Esc shows the title screen and unloads it (FullScreenForm); Form::makeTimer() gives the
// one-shot timers.
//
// A new screen, say GiveDHuntPat:
//
//     class GiveDHuntPat final : public WizardStep
//     {
//         Q_OBJECT
//     public:
//         explicit GiveDHuntPat(QWidget* parent = nullptr);
//     private:
//         void Form_Load() override;
//         void Command1_Click();
//         void Command2_Click();
//         QLabel* Label1 = nullptr;         // "..." (the caption, where the name does not say it)
//         QPushButton* Command1 = nullptr;  // "Continue>>"
//         QPushButton* Command2 = nullptr;  // "<<Back"
//     };
//
//     GiveDHuntPat::GiveDHuntPat(QWidget* parent)
//         : WizardStep(WizardScreen::GiveDHuntPat, QStringLiteral("kezback1.jpg"), parent)
//     {
//         Label1 = WizardLook::makeLabel("Label1", QStringLiteral("..."), WizardLook::timesBold(18), this);
//         Command2 = makeBackButton("Command2", &GiveDHuntPat::Command2_Click);
//         Command1 = makeContinueButton("Command1", &GiveDHuntPat::Command1_Click);
//     }
//
//     void GiveDHuntPat::Form_Load()
//     {
//         const auto [W, H] = coverScreen();  // also puts the "<<Back"/"Continue>>" pair in place
//         placeTwips(Label1, 240, 360, W - 480, 720);  // every size in twips
//     }
//
//     void GiveDHuntPat::Command1_Click()
//     {
//         if (nothingChosen) {              // a screen that refuses says so and stays
//             MsgBox(QStringLiteral("..."));
//             return;
//         }
//         shared().LetterPattern = ...;     // hands its choices on through the shared state
//         goNext();
//     }
//
//     void GiveDHuntPat::Command2_Click()
//     {
//         goBack();
//     }
//
// and joins the route with one line in src/ProgramWindows.cpp (see WizardRoute.h). Controls are
// made with WizardLook::named(), makeLabel() or makeButton(), colours and fonts with WizardLook;
// a print screen places its "Print!" button itself (makeNavButton, placeForwardButton).
class WizardStep : public FullScreenForm
{
    Q_OBJECT

public:
    // background: a file of the images folder, e.g. "kezback1.jpg".
    WizardStep(WizardScreen screen, const QString& background, QWidget* parent = nullptr);

    WizardScreen screen() const { return m_screen; }

protected:
    // Shows the screen "Continue>>" leads to, then unloads this one.
    void goNext();
    // Shows the screen "<<Back" leads to, then unloads this one.
    void goBack();

private:
    const WizardScreen m_screen;
};
