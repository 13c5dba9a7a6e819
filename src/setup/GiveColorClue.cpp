/*
 * Runs the clue-type step of the colour and riddle activities. Form_Load lays out three radio
 * buttons and picks the default, which depends on whether the list holds only words and on whether
 * the activity is Riddle BlackOut. Continue stores the clue type of the ticked button and whether
 * definitions are given, then moves on.
 */
#include "setup/GiveColorClue.h"

#include "platform/windows/WizardLook.h"
#include "state/Activity.h"
#include "state/ColorClue.h"
#include "state/SharedState.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

constexpr double kFrameWidth = 6255;
constexpr double kFrameHeight = 3135;
constexpr double kMargin = 240;
constexpr double kLabelHeight = 495;
constexpr double kOptionHeight = 615;

// Option1's index for each clue type.
int indexOf(int16_t clueType)
{
    // Option1 must follow the clue types in order, starting at ColorClue::Word, which gives index
    // 0.
    return clueType - ColorClue::Word;
}

} // namespace

GiveColorClue::GiveColorClue(QWidget* parent)
    : WizardStep(WizardScreen::GiveColorClue, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));

    Frame1 = named<QGroupBox>("Frame1", this);
    WizardLook::setFaceColours(Frame1, QColor(255, 255, 192), Qt::black);
    Label1 = WizardLook::makeLabel("Label1", QStringLiteral("How do you want to give the clues?"), timesBold(14.25, true),
                                   Frame1);
    const char* const captions[] = {"Word", "Definition (Recommended)", "Scrambled Word"};
    for (int i = 0; i < int(Option1.size()); ++i) {
        Option1[i] = named<QRadioButton>(QStringLiteral("Option1(%1)").arg(i), Frame1, QLatin1String(captions[i]));
        Option1[i]->setFont(timesBold(20.25));
    }

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &GiveColorClue::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &GiveColorClue::Command1_Click);
}

void GiveColorClue::Form_Load()
{
    const auto [W, H] = coverScreen();
    placeTwips(Frame1, (W - kFrameWidth) / 2, 0.2 * H, kFrameWidth, kFrameHeight);
    placeTwips(Label1, kMargin, kMargin, kFrameWidth - 2 * kMargin, kLabelHeight);
    for (int i = 0; i < int(Option1.size()); ++i)
        placeTwips(Option1[i], 2 * kMargin, 2 * kMargin + kLabelHeight + i * kOptionHeight, kFrameWidth - 3 * kMargin,
                   kOptionHeight);
    placeSetupNavButtons(Command2, Command1, NavRow::AtEightyFivePercent);

    const SharedState& state = shared();
    QRadioButton* definition = Option1[indexOf(ColorClue::Definition)];
    // Definition is ticked by default; the cases below may replace it.
    definition->setChecked(true);
    // A list of words only has no definitions, so that option is disabled and Word is ticked
    // instead.
    if (state.WordsOnlyList) {
        definition->setEnabled(false);
        Option1[indexOf(ColorClue::Word)]->setChecked(true);
    }
    // Riddle BlackOut offers only Word and Definition and starts on Word, even when definitions
    // exist.
    if (state.ActivityCode == Activity::RiddleBlackOut) {
        Option1[indexOf(ColorClue::Word)]->setChecked(true);
        Option1[indexOf(ColorClue::ScrambledWord)]->hide();
        definition->setText(QStringLiteral("Definition"));
    }
}

void GiveColorClue::Command1_Click()
{
    SharedState& state = shared();
    for (int i = 0; i < int(Option1.size()); ++i)
        if (Option1[i]->isChecked())
            state.ColorClueType = int16_t(ColorClue::Word + i);
    state.GiveDefinitions = Option1[indexOf(ColorClue::Definition)]->isChecked();
    goNext();
}

void GiveColorClue::Command2_Click()
{
    goBack();
}
