/*
 * Sets the word-maze options: five radio buttons choose the MazeClue type, and two check boxes
 * make the maze easier. Form_Load lays everything out in twips and disables the two definition
 * options for a words-only list. It also resets the choices to their defaults and writes the
 * default clue type at once. Radio clicks write MazeClueType immediately. The check boxes are read
 * only on Continue, and the no-diagonals box is stored inverted as MazeAllowDiagonals.
 */
#include "setup/GiveMazeClues.h"

#include "platform/windows/WizardLook.h"
#include "state/MazeClueType.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

// Layout sizes in twips.
constexpr double kLabel7Left = 240;
constexpr double kLabel7Top = 600;
constexpr double kLabel7Height = 720;
constexpr double kFrameWidth = 7200;
constexpr double kOptionLeft = 240;
constexpr double kOptionTop = 180;
constexpr double kOptionHeight = 420;
constexpr double kOptionStep = 540;
constexpr double kCheck1Width = 9600;
constexpr double kCheck2Width = 4800;
constexpr double kCheckHeight = 375;

// A radio button's caption and the MazeClue value stored when it is chosen.
struct ClueOption
{
    const char* caption;
    int16_t clueType;
};

// By ClueOp index.
constexpr std::array<ClueOption, 5> kClueOptions{{
    {"Give definitions in the correct order (easy)", MazeClue::DefinitionsInPathOrder},
    {"Give words in random order", MazeClue::WordsInListOrder},
    {"Give definitions in random order", MazeClue::DefinitionsInListOrder},
    {"Give words in the correct order (easy)", MazeClue::WordsInPathOrder},
    {"Do not give them clues (difficult)", MazeClue::NoClues},
}};
// The options from the top of the frame down.
constexpr std::array<int, 5> kScreenOrder{3, 0, 1, 2, 4};
// An index into kClueOptions, not a screen row. By kScreenOrder this option is the third row from
// the top.
constexpr int kDefaultOption = 1; // "Give words in random order"

} // namespace

GiveMazeClues::GiveMazeClues(QWidget* parent)
    : WizardStep(WizardScreen::GiveMazeClues, QStringLiteral("kezback2.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));

    Label7 = WizardLook::makeLabel("Label7", QStringLiteral("Choose the options for your word maze:"),
                                   timesBold(20.25, true), this);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setAttribute(Qt::WA_TranslucentBackground);

    // The options take the frame's green; a disabled one keeps the standard grey caption.
    Frame2 = named<QFrame>("Frame2", this);
    Frame2->setFrameShape(QFrame::NoFrame);
    WizardLook::setBackground(Frame2, QColor(192, 255, 192));
    for (int i = 0; i < int(ClueOp.size()); ++i) {
        ClueOp[i] = named<QRadioButton>(QStringLiteral("ClueOp(%1)").arg(i), Frame2,
                                        QLatin1String(kClueOptions[i].caption));
        ClueOp[i]->setFont(timesBold(14.25));
        connect(ClueOp[i], &QRadioButton::clicked, this, [this, i] { ClueOp_Click(i); });
    }

    Check1 = named<QCheckBox>("Check1", this,
                              QStringLiteral("Check this box to display only letters that belong on the path "
                                             "(makes maze much easier)"));
    Check1->setFont(timesBold(9.75));
    WizardLook::setFaceAndButtonColours(Check1, QColor(255, 224, 192), Qt::black);
    Check2 = named<QCheckBox>("Check2", this, QStringLiteral("No Diagonals (makes maze much easier)"));
    Check2->setFont(timesBold(9.75));
    WizardLook::setFaceAndButtonColours(Check2, QColor(255, 255, 192), Qt::black);

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &GiveMazeClues::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &GiveMazeClues::Command1_Click);
}

void GiveMazeClues::Form_Load()
{
    // coverScreen's result is not used here; the sizes are read back through screenW and screenH.
    coverScreen();
    const double W = screenW();
    const double H = screenH();

    placeSetupNavButtons(Command2, Command1);
    placeTwips(Label7, kLabel7Left, kLabel7Top, W - 2 * kLabel7Left, kLabel7Height);

    // With five options: 2 × 180 + 4 × 540 + 420 = 2940 twips, so the last option ends 180 twips
    // above the frame's bottom.
    const double frameHeight = 2 * kOptionTop + (kScreenOrder.size() - 1) * kOptionStep + kOptionHeight;
    const double frameTop = 0.2 * H;
    placeTwips(Frame2, (W - kFrameWidth) / 2, frameTop, kFrameWidth, frameHeight);
    double top = kOptionTop;
    // Option tops step by 540 from 180: 180, 720, 1260, 1800, 2340, in kScreenOrder's order.
    for (const int i : kScreenOrder) {
        placeTwips(ClueOp[i], kOptionLeft, top, kFrameWidth - 2 * kOptionLeft, kOptionHeight);
        top += kOptionStep;
    }

    const double check1Left = (W - kCheck1Width) / 2;
    // Check1 starts one check height below the frame. Check2 shares its left edge and sits two
    // check heights lower.
    const double check1Top = frameTop + frameHeight + kCheckHeight;
    placeTwips(Check1, check1Left, check1Top, kCheck1Width, kCheckHeight);
    placeTwips(Check2, check1Left, check1Top + 2 * kCheckHeight, kCheck2Width, kCheckHeight);

    // A words-only list has no definitions to give.
    const bool wordsOnly = shared().WordsOnlyList;
    // Options 0 and 2 are the definition clues. The default option 1 gives words, so it is never
    // the one disabled.
    ClueOp[0]->setEnabled(!wordsOnly);
    ClueOp[2]->setEnabled(!wordsOnly);
    // Every load resets the clue choice and both boxes, so choices made before going back are not
    // kept.
    ClueOp[kDefaultOption]->setChecked(true);
    shared().MazeClueType = kClueOptions[kDefaultOption].clueType;
    Check1->setChecked(true);
    Check2->setChecked(false);
}

void GiveMazeClues::ClueOp_Click(int index)
{
    // The index comes from the constructor's lambda, 0 to 4, matching kClueOptions.
    shared().MazeClueType = kClueOptions[index].clueType;
}

void GiveMazeClues::Command1_Click()
{
    SharedState& state = shared();
    state.MazePathLettersOnly = Check1->isChecked();
    // The box asks for no diagonals, so the stored flag is its opposite.
    state.MazeAllowDiagonals = !Check2->isChecked();
    goNext();
}

void GiveMazeClues::Command2_Click()
{
    goBack();
}
