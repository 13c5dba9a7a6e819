/*
 * Chooses the Dictionary Hunt clue pattern with four radio buttons, whose kOptions index is the
 * LetterPattern value they set. Each option also shows a sample clue in ExL. Form_Load lays the
 * options out in kScreenOrder rather than index order, checks option 0, and calls
 * UpdateHuntPattern. This makes the state and the sample agree before any click. Every click
 * reruns UpdateHuntPattern, which reads the checked button rather than the clicked index.
 */
#include "setup/GiveDHuntPat.h"

#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

// Layout sizes in twips.
constexpr double kLabel7Left = 240;
constexpr double kLabel7Top = 360;
constexpr double kLabel7Height = 1800;
constexpr double kExampleWidth = 6000;
constexpr double kExampleHeight = 600;
constexpr double kFrameWidth = 6600;
constexpr double kOptionHeight = 420;
constexpr double kOptionLeft = 240;

// A radio button's caption paired with the sample clue shown in ExL when it is checked.
struct Option
{
    const char* caption;
    const char* example;
};

// By CLOp index, which is the LetterPattern it sets.
constexpr Option kOptions[] = {
    {"Give first and second letters (recommended)", "EX_ _ _ _ _"},
    {"Give first half of word (easy)", "EXAM _ _ _"},
    {"Give every other letter (medium)", "E _ A _ P _ E"},
    {"Give first letter only (very difficult)", "E _ _ _ _ _ _"},
};

// The options from the top of their frame down.
constexpr int kScreenOrder[] = {3, 0, 2, 1};

} // namespace

GiveDHuntPat::GiveDHuntPat(QWidget* parent)
    : WizardStep(WizardScreen::GiveDHuntPat, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    WizardLook::setBackground(this, QColor(192, 192, 255));

    Label7 = WizardLook::makeLabel(
        "Label7",
        QStringLiteral("Students will be given the word definition, plus a clue to help them find the words in the "
                       "dictionary. Choose the clue you wish to give below..."),
        timesBold(20.25, true), this);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);

    ExL = WizardLook::makeLabel("ExL", QString(), timesBold(20.25), this);
    ExL->setAlignment(Qt::AlignCenter);
    WizardLook::setColours(ExL, Qt::white, Qt::red);

    Frame2 = named<QFrame>("Frame2", this);
    Frame2->setFrameShape(QFrame::NoFrame);
    WizardLook::setFaceColours(Frame2, QColor(255, 192, 192), Qt::black);
    // The index i is both the kOptions entry and the LetterPattern value the button stands for.
    for (int i = 0; i < int(CLOp.size()); ++i) {
        CLOp[i] = named<QRadioButton>(QStringLiteral("CLOp(%1)").arg(i), Frame2, QLatin1String(kOptions[i].caption));
        CLOp[i]->setFont(timesBold(14.25));
        connect(CLOp[i], &QRadioButton::clicked, this, [this, i] { CLOp_Click(i); });
    }

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &GiveDHuntPat::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &GiveDHuntPat::Command1_Click);
}

void GiveDHuntPat::Form_Load()
{
    const auto [W, H] = coverScreen();
    placeSetupNavButtons(Command2, Command1, NavRow::AtEightyFivePercent);
    placeInset(Label7, kLabel7Left, kLabel7Top, kLabel7Height);
    placeCentred(ExL, 0.3 * H, kExampleWidth, kExampleHeight);

    const int rows = int(std::size(kScreenOrder));
    // Four rows give a frame 4.5 × 420 = 1890 twips high. Row r's top is (r + 0.25) × 420, so row
    // 0 sits at 105 and row 3 ends at 1785, leaving 105 below.
    placeCentred(Frame2, 0.5 * H, kFrameWidth, (rows + 0.5) * kOptionHeight);
    for (int row = 0; row < rows; ++row)
        placeTwips(CLOp[kScreenOrder[row]], kOptionLeft, (row + 0.25) * kOptionHeight, kFrameWidth - 2 * kOptionLeft,
                   kOptionHeight);

    // Option 0 is checked on every load, so an earlier choice is not carried over.
    CLOp[0]->setChecked(true);
    UpdateHuntPattern();
}

void GiveDHuntPat::CLOp_Click(int index)
{
    // The index is ignored because UpdateHuntPattern finds whichever button is checked.
    Q_UNUSED(index);
    UpdateHuntPattern();
}

void GiveDHuntPat::UpdateHuntPattern()
{
    // The buttons share one parent, so Qt's automatic exclusivity leaves at most one checked. If
    // none is checked, neither the pattern nor the sample changes.
    for (int i = 0; i < int(CLOp.size()); ++i) {
        if (CLOp[i]->isChecked()) {
            shared().LetterPattern = int16_t(i);
            ExL->setText(QLatin1String(kOptions[i].example));
        }
    }
}

void GiveDHuntPat::Command1_Click()
{
    goNext();
}

void GiveDHuntPat::Command2_Click()
{
    goBack();
}
