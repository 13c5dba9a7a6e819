/*
 * Runs the CLOZE pattern step. There are radio buttons for how often a run of letters is left out
 * and how many letters it covers, and two checkboxes for the fixed first-letter and first-and-last
 * patterns; captions beside them act as click targets through eventFilter. Every change goes
 * through UpdateClozePattern, which writes the choice into the shared state and redraws the
 * example word. Continue asks whether definitions are given, unless the list holds words only.
 */
#include "setup/GiveCLOZEPat.h"

#include "generation/ClozePattern.h"
#include "platform/Dialogs.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace WizardLook;

namespace {

const QString SampleWord = QStringLiteral("example");

} // namespace

GiveCLOZEPat::GiveCLOZEPat(QWidget* parent)
    : WizardStep(WizardScreen::GiveCLOZEPat, QStringLiteral("kezback2.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    // The window's buttons and boxes keep the standard look.
    setFaceColours(this, QColor(255, 255, 192), Qt::black);

    Label7 = makeLabel("Label7", QStringLiteral("Choose the CLOZE pattern you would like to use"), timesBold(26.25, true),
                       this);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setWordWrap(true);

    ExL = makeLabel("ExL", QString(), WizardLook::font(QStringLiteral("Courier New"), 27.75, Bold), this);
    ExL->setAlignment(Qt::AlignCenter);
    setFaceColours(ExL, QColor(255, 255, 128), Qt::red);

    Frame1 = named<QGroupBox>("Frame1", this);
    Frame2 = named<QGroupBox>("Frame2", this);
    Frame3 = named<QGroupBox>("Frame3", this);

    const char* const captions[] = {"Every 2 Letters", "Every 3 Letters", "Every 4 Letters", "1 at a time",
                                    "2 at a time",     "3 at a time",     "4 at a time"};
    for (int i = 0; i < int(CLOp.size()); ++i) {
        // The buttons of each frame form a group of their own.
        QGroupBox* frame = i < 3 ? Frame1 : Frame2;
        CLOp[i] = named<QRadioButton>(QStringLiteral("CLOp(%1)").arg(i), frame);
        // Each button passes its own index to CLOp_Click through the captured i.
        connect(CLOp[i], &QRadioButton::clicked, this, [this, i] { CLOp_Click(i); });
        CLLab[i] = makeCaption(QStringLiteral("CLLab(%1)").arg(i), QLatin1String(captions[i]), 12, frame);
        // Clicks on the caption reach eventFilter, which ticks the matching button.
        CLLab[i]->installEventFilter(this);
    }

    Check1 = named<QCheckBox>("Check1", Frame3);
    connect(Check1, &QCheckBox::toggled, this, &GiveCLOZEPat::Check1_Click);
    Check2 = named<QCheckBox>("Check2", Frame3);
    connect(Check2, &QCheckBox::toggled, this, &GiveCLOZEPat::Check2_Click);
    Label1 = makeCaption("Label1", QStringLiteral("Only First Letter"), 9.75, Frame3);
    Label1->installEventFilter(this);
    Label2 = makeCaption("Label2", QStringLiteral("Only First and Last Letter"), 9.75, Frame3);
    Label2->installEventFilter(this);

    Command2 = makeBackButton("Command2", &GiveCLOZEPat::Command2_Click);
    Command1 = makeContinueButton("Command1", &GiveCLOZEPat::Command1_Click);
}

void GiveCLOZEPat::Form_Load()
{
    const auto [W, H] = coverScreen();

    placeInset(Label7, 240, 360, 720);
    placeCentred(ExL, 0.3 * H, 5400, 735);

    constexpr double frameHeight = 615;
    // The frames stand at half the screen height and every 738 twips (1.2 × 615) below.
    double frameTop = 0.5 * H;
    for (QGroupBox* frame : {Frame1, Frame2, Frame3}) {
        placeCentred(frame, frameTop, 8400, frameHeight);
        frameTop += 1.2 * frameHeight;
    }
    constexpr double captionWidth = 1740;
    for (int i = 0; i < 3; ++i)
        placeOption(CLOp[i], CLLab[i], i, captionWidth);
    for (int i = 0; i < 4; ++i)
        placeOption(CLOp[3 + i], CLLab[3 + i], i, captionWidth);
    // Slots 0 and 2 put the two checkboxes at 120 and 4200 twips, so each caption can be twice as
    // wide.
    placeOption(Check1, Label1, 0, 2 * captionWidth);
    placeOption(Check2, Label2, 2, 2 * captionWidth);

    // Nothing chosen earlier is remembered.
    CLOp[0]->setChecked(true);
    // One button in each group starts ticked, so the pattern is always defined.
    CLOp[3]->setChecked(true);
    UpdateClozePattern();
}

void GiveCLOZEPat::placeOption(QWidget* box, QLabel* caption, int slot, double captionWidth)
{
    // A box every 2040 twips from the frame's left, 255 twips square, its caption beside it.
    constexpr double size = 255;
    // For example, slot 2 puts the box at 4200 and its caption at 4515 (4200 + 255 + 60).
    const double left = 120 + slot * 2040;
    placeTwips(box, left, 240, size, size);
    placeTwips(caption, left + size + 60, 240, captionWidth, size + 30);
}

bool GiveCLOZEPat::eventFilter(QObject* watched, QEvent* event)
{
    // A left-button release on a caption is handled here and consumed; other events go on to the
    // base class.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < int(CLLab.size()); ++i) {
            if (watched == CLLab[i]) {
                CLLab_Click(i);
                return true;
            }
        }
        if (watched == Label1) {
            Label1_Click();
            return true;
        }
        if (watched == Label2) {
            Label2_Click();
            return true;
        }
    }
    return WizardStep::eventFilter(watched, event);
}

void GiveCLOZEPat::CLOp_Click(int index)
{
    Q_UNUSED(index);
    UpdateClozePattern();
}

void GiveCLOZEPat::CLLab_Click(int index)
{
    // setChecked does not emit clicked, so the click handler is called directly.
    CLOp[index]->setChecked(true);
    CLOp_Click(index);
}

void GiveCLOZEPat::Check1_Click()
{
    // Unticking gives 0, so the other box is left alone.
    ClickedPatternBox = Check1->isChecked() ? 1 : 0;
    UpdateClozePattern();
}

void GiveCLOZEPat::Check2_Click()
{
    ClickedPatternBox = Check2->isChecked() ? 2 : 0;
    UpdateClozePattern();
}

void GiveCLOZEPat::Label1_Click()
{
    Check1->setChecked(!Check1->isChecked());
}

void GiveCLOZEPat::Label2_Click()
{
    Check2->setChecked(!Check2->isChecked());
}

void GiveCLOZEPat::UpdateClozePattern()
{
    // The two fixed patterns exclude each other; clearing a box runs this routine once more.
    if (ClickedPatternBox == 1)
        Check2->setChecked(false);
    else if (ClickedPatternBox == 2)
        Check1->setChecked(false);

    SharedState& state = shared();
    // A ticked fixed pattern hides both run frames, because their settings do not apply.
    state.LetterPattern = Check1->isChecked() ? 1 : Check2->isChecked() ? 2 : 0;
    Frame1->setVisible(state.LetterPattern == 0);
    Frame2->setVisible(state.LetterPattern == 0);

    // The first button gives 1, the second 2 and otherwise 3; the second group gives 1 to 4 in
    // button order.
    state.ClozeEveryLetters = CLOp[0]->isChecked() ? 1 : CLOp[1]->isChecked() ? 2 : 3;
    state.ClozeBlanksAtATime = CLOp[3]->isChecked() ? 1 : CLOp[4]->isChecked() ? 2 : CLOp[5]->isChecked() ? 3 : 4;

    ExL->setText(clozeExample(SampleWord, {state.LetterPattern, state.ClozeEveryLetters, state.ClozeBlanksAtATime}));
}

void GiveCLOZEPat::Command1_Click()
{
    SharedState& state = shared();
    // A list of words only has no definitions to give, so the question is skipped.
    if (state.WordsOnlyList)
        state.GiveDefinitions = false;
    else
        state.GiveDefinitions = MsgBox(QStringLiteral("Do you want to give the definition as a clue for each word?"),
                                       MsgButtons::YesNo)
                                == MsgAnswer::Yes;
    goNext();
}

void GiveCLOZEPat::Command2_Click()
{
    goBack();
}

QLabel* GiveCLOZEPat::makeCaption(QAnyStringView name, const QString& caption, double pointSize, QWidget* parent)
{
    QLabel* label = makeLabel(name, caption, timesBold(pointSize, true), parent);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}
