#include "setup/GiveHeading.h"

#include "platform/WizardLook.h"
#include "setup/HeadingProposal.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

constexpr double kLabel7Left = 195;
constexpr double kLabel7Top = 240;
constexpr double kLabel7Height = 1455;
constexpr double kText1Left = 840;
constexpr double kText1Height = 450;

} // namespace

GiveHeading::GiveHeading(QWidget* parent)
    : WizardStep(WizardScreen::GiveHeading, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    WizardLook::setBackground(this, QColor(255, 255, 192));

    Label7 = named<QLabel>("Label7", this,
                           QStringLiteral("Type in the heading as you want it to appear at the top of the page:"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);
    Label7->setFont(timesBold(27.75, true));

    Text1 = named<QLineEdit>("Text1", this);
    Text1->setFont(timesBold(14.25));

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &GiveHeading::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &GiveHeading::Command1_Click);
}

void GiveHeading::Form_Load()
{
    coverScreen();
    const double W = screenW();
    const double H = screenH();
    placeSetupNavButtons(Command2, Command1);
    placeTwips(Label7, kLabel7Left, kLabel7Top, W - 2 * kLabel7Left, kLabel7Height);
    placeTwips(Text1, kText1Left, 0.4 * H, W - 2 * kText1Left, kText1Height);

    const SharedState& state = shared();
    Text1->setText(ProposedHeading(state.CurrentListName, state.ActivityCode));
}

void GiveHeading::Command1_Click()
{
    shared().WorksheetHeading = Text1->text();
    goNext();
}

void GiveHeading::Command2_Click()
{
    goBack();
}
