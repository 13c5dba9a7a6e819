/*
 * Asks for the worksheet heading. Each Form_Load fills the box with the proposed heading, the
 * current list's name followed by the activity's suffix, which replaces any earlier text. Continue
 * stores the box's text as WorksheetHeading exactly as typed, even if it is empty.
 */
#include "setup/GiveHeading.h"

#include "platform/windows/WizardLook.h"
#include "setup/HeadingProposal.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace WizardLook;

GiveHeading::GiveHeading(QWidget* parent)
    : WizardStep(WizardScreen::GiveHeading, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    setBackground(this, QColor(255, 255, 192));

    Label7 = makeLabel("Label7",
                       QStringLiteral("Type in the heading as you want it to appear at the top of the page:"),
                       timesBold(27.75, true), this);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);

    Text1 = named<QLineEdit>("Text1", this);
    Text1->setFont(timesBold(14.25));

    Command2 = makeBackButton("Command2", &GiveHeading::Command2_Click);
    Command1 = makeContinueButton("Command1", &GiveHeading::Command1_Click);
}

void GiveHeading::Form_Load()
{
    const auto [W, H] = coverScreen();
    placeInset(Label7, 195, 240, 1455);
    // The text box sits at 40% of the screen's height, inset 840 twips from each side.
    placeInset(Text1, 840, 0.4 * H, 450);

    const SharedState& state = shared();
    Text1->setText(proposedHeading(state.CurrentListName, state.ActivityCode));
}

void GiveHeading::Command1_Click()
{
    // Stored without trimming or checking for an empty heading.
    shared().WorksheetHeading = Text1->text();
    goNext();
}

void GiveHeading::Command2_Click()
{
    goBack();
}
