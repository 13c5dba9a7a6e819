#include "setup/GiveHeading.h"

#include "setup/HeadingProposal.h"
#include "setup/WizardRoute.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr double kLabel7Left = 195;
constexpr double kLabel7Top = 240;
constexpr double kLabel7Height = 1455;
constexpr double kText1Left = 840;
constexpr double kText1Height = 450;
constexpr double kNavWidth = 2415;
constexpr double kNavHeight = 735;

QFont timesBold(double pointSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

} // namespace

GiveHeading::GiveHeading(QWidget* parent)
    : FullScreenForm("kezback1.jpg", parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(palette);

    Label7 = new QLabel(QStringLiteral("Type in the heading as you want it to appear at the top of the page:"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);
    QFont labelFont = timesBold(27.75);
    labelFont.setUnderline(true);
    Label7->setFont(labelFont);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(timesBold(14.25));

    Command2 = new QPushButton(QStringLiteral("<<Back"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command2, &QPushButton::clicked, this, &GiveHeading::Command2_Click);
    Command1 = new QPushButton(QStringLiteral("Continue>>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &GiveHeading::Command1_Click);
}

void GiveHeading::Form_Load()
{
    coverScreen();
    const double W = screenW();
    const double H = screenH();
    placeBackButton(Command2, kNavWidth, kNavHeight, NavRow::BelowByButtonHeights);
    placeForwardButton(Command1, kNavWidth, kNavHeight, NavRow::BelowByButtonHeights);
    placeTwips(Label7, kLabel7Left, kLabel7Top, W - 2 * kLabel7Left, kLabel7Height);
    placeTwips(Text1, kText1Left, 0.4 * H, W - 2 * kText1Left, kText1Height);

    const SharedState& state = shared();
    Text1->setText(ProposedHeading(state.CurrentListName, state.ActivityCode));
}

void GiveHeading::Command1_Click()
{
    shared().WorksheetHeading = Text1->text();
    WizardRoute::showNext(WizardScreen::GiveHeading);
    Unload();
}

void GiveHeading::Command2_Click()
{
    WizardRoute::showBack(WizardScreen::GiveHeading);
    Unload();
}
