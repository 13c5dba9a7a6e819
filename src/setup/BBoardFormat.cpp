/*
 * Lets the teacher pick whether signs show the word and the definition, and in which colour and
 * font, with a preview frame that shows the result. Index 0 of each widget pair belongs to the
 * word and 1 to the definition. Every change in a check box or list goes straight to the matching
 * preview label, so the labels themselves hold the choice. Form_Load places everything, checks
 * both boxes, hides the definition side for a words-only list and then fills the lists, and
 * Command1_Click reads the labels back into the shared state.
 */
#include "setup/BBoardFormat.h"

#include "document/FormattingBar.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/windows/WizardLook.h"
#include "setup/SignFormat.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

// Sizes and offsets in twips for placeTwips; the word and definition tops are measured inside the
// preview frame.
constexpr double kPreviewWidth = 9600;
constexpr double kPreviewHeight = 2700;
constexpr double kWordTop = 420;
constexpr double kWordHeight = 1100;
constexpr double kDefinitionTop = 1560;
constexpr double kDefinitionHeight = 900;
constexpr double kFrameWidth = 6600;
constexpr double kFrameHeight = 1800;
constexpr double kListTop = 1200;
constexpr double kListHeight = 375;
// Starting font of both preview labels, and what each font list selects when the system has it.
const QString DefaultFont = QStringLiteral("Times New Roman");

} // namespace

BBoardFormat::BBoardFormat(QWidget* parent)
    : WizardStep(WizardScreen::BBoardFormat, QStringLiteral("kezback2.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    WizardLook::setBackground(this, QColor(255, 255, 192));

    Frame1 = named<QGroupBox>("Frame1", this, QStringLiteral("Preview:"));
    Frame1->setFont(timesBold(12));
    WizardLook::setBackground(Frame1, Qt::white);
    WLabel = WizardLook::makeLabel("WLabel", QStringLiteral("WORD"),
                                   WizardLook::font(DefaultFont, 48, WizardLook::Bold | WizardLook::Underline), Frame1);
    DLabel = WizardLook::makeLabel("DLabel", QStringLiteral("The definition will be printed here"),
                                   WizardLook::font(DefaultFont, 21.75, WizardLook::Bold | WizardLook::Italic), Frame1);
    DLabel->setAlignment(Qt::AlignCenter);
    DLabel->setWordWrap(true);

    const QString titles[] = {QStringLiteral("The Word"), QStringLiteral("The Definition")};
    const QString shows[] = {QStringLiteral("Show Word"), QStringLiteral("Show Definition")};
    for (int i = 0; i < 2; ++i) {
        Frame2[i] = named<QGroupBox>(QStringLiteral("Frame2(%1)").arg(i), this, titles[i]);
        Frame2[i]->setFont(timesBold(12));
        Check1[i] = named<QCheckBox>(QStringLiteral("Check1(%1)").arg(i), Frame2[i]);
        // Each lambda keeps its frame's index, so one handler serves both frames.
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
        Label3[i] = WizardLook::makeLabel(QStringLiteral("Label3(%1)").arg(i), shows[i], timesBold(12), Frame2[i]);
        m_colorCaption[i] = new QLabel(QStringLiteral("Color:"), Frame2[i]);
        m_fontCaption[i] = new QLabel(QStringLiteral("Font:"), Frame2[i]);
        for (QLabel* caption : {m_colorCaption[i], m_fontCaption[i]})
            caption->setFont(timesBold(12, true));
        cmbFontColor[i] = named<QComboBox>(QStringLiteral("cmbFontColor(%1)").arg(i), Frame2[i]);
        // These connections already exist when FillFormatLists fills the lists in Form_Load, so
        // filling them restyles the preview labels.
        connect(cmbFontColor[i], &QComboBox::currentIndexChanged, this, [this, i] { cmbFontColor_Click(i); });
        cmbFontName[i] = named<QComboBox>(QStringLiteral("cmbFontName(%1)").arg(i), Frame2[i]);
        connect(cmbFontName[i], &QComboBox::currentIndexChanged, this, [this, i] { cmbFontName_Click(i); });
        for (QComboBox* list : {cmbFontColor[i], cmbFontName[i]})
            WizardLook::usePlatformFont(list);
    }

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &BBoardFormat::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &BBoardFormat::Command1_Click);
}

void BBoardFormat::Form_Load()
{
    coverScreen();
    const double W = screenW();
    const double H = screenH();
    placeSetupNavButtons(Command2, Command1);

    // The preview and the two frames of options, closer together on a low screen.
    const double previewTop = 0.1 * H;
    // Proposed tops before fitAboveButtons: with H = 10800, the preview starts at 1080, the word
    // frame at 1080 + 2835 = 3915 and the definition frame at 3915 + 1980 = 5895.
    const double frame0Top = previewTop + 1.05 * kPreviewHeight;
    const std::vector<double> tops = fitAboveButtons(
        {{previewTop, kPreviewHeight}, {frame0Top, kFrameHeight}, {frame0Top + 1.1 * kFrameHeight, kFrameHeight}});

    placeTwips(Frame1, (W - kPreviewWidth) / 2, tops[0], kPreviewWidth, kPreviewHeight);
    placeTwips(WLabel, 0, kWordTop, kPreviewWidth, kWordHeight);
    // The definition is inset 240 twips on each side, so it is 9600 - 480 = 9120 wide and centred
    // in the frame.
    placeTwips(DLabel, 240, kDefinitionTop, kPreviewWidth - 480, kDefinitionHeight);
    const double frameLeft = (W - kFrameWidth) / 2;
    for (int i = 0; i < 2; ++i) {
        placeTwips(Frame2[i], frameLeft, tops[1 + i], kFrameWidth, kFrameHeight);
        placeTwips(Check1[i], 240, 450, 255, 255);
        placeTwips(Label3[i], 600, 420, 3000, 315);
        placeTwips(m_colorCaption[i], 240, kListTop - 330, 1200, 315);
        placeTwips(cmbFontColor[i], 240, kListTop, 2000, kListHeight);
        placeTwips(m_fontCaption[i], 2640, kListTop - 330, 1200, 315);
        placeTwips(cmbFontName[i], 2640, kListTop, 3700, kListHeight);
        // Checking a box emits toggled when its state changes, which runs Check1_Click for the
        // label it governs.
        Check1[i]->setChecked(true);
    }

    // A words-only list has no definitions, so its frame and label are hidden; Check1_Click keeps
    // the label hidden even while its box is checked.
    if (shared().WordsOnlyList) {
        Frame2[1]->hide();
        DLabel->hide();
    }
    FillFormatLists();
    // Centred last, once the chosen font has set the word label's size.
    centreWordLabel();
}

void BBoardFormat::FillFormatLists()
{
    const QStringList fonts = Fonts::screenFonts();
    for (int i = 0; i < 2; ++i) {
        cmbFontColor[i]->addItems(FormattingBar::colorNames());
        cmbFontColor[i]->setCurrentText(QStringLiteral("Black"));
        cmbFontName[i]->addItems(fonts);
        // indexOf gives -1 when the default font is missing; max turns that into the first font.
        cmbFontName[i]->setCurrentIndex(std::max(0, int(fonts.indexOf(DefaultFont))));
    }
}

QLabel* BBoardFormat::previewLabel(int index) const
{
    return index == 0 ? WLabel : DLabel;
}

void BBoardFormat::centreWordLabel()
{
    WLabel->adjustSize();
    // Only x changes; the label keeps its top from Form_Load, and integer division rounds its left
    // down.
    WLabel->move((Frame1->width() - WLabel->width()) / 2, WLabel->y());
}

void BBoardFormat::Check1_Click(int)
{
    WLabel->setVisible(Check1[0]->isChecked());
    DLabel->setVisible(Check1[1]->isChecked() && !shared().WordsOnlyList);
}

void BBoardFormat::cmbFontColor_Click(int index)
{
    QLabel* label = previewLabel(index);
    QPalette palette = label->palette();
    // colorAt gives no colour for some indexes, such as -1 when nothing is selected, and the text
    // is then black. WindowText is also the role read back in Command1_Click.
    palette.setColor(QPalette::WindowText, FormattingBar::colorAt(cmbFontColor[index]->currentIndex()).value_or(Qt::black));
    label->setPalette(palette);
}

void BBoardFormat::cmbFontName_Click(int index)
{
    QLabel* label = previewLabel(index);
    QFont font = label->font();
    font.setFamily(cmbFontName[index]->currentText());
    label->setFont(font);
    // Only the word label is resized and recentred; the definition keeps its fixed, wrapped width.
    if (index == 0)
        centreWordLabel();
}

void BBoardFormat::Command1_Click()
{
    // isVisibleTo tests the labels' own shown state relative to this window; a nullopt from
    // SignFormat::contentFor is refused as a blank page.
    const std::optional<int16_t> content = SignFormat::contentFor(WLabel->isVisibleTo(this), DLabel->isVisibleTo(this));
    if (!content) {
        MsgBox(QStringLiteral("You need to choose something besides a blank page!"));
        return;
    }
    SharedState& state = shared();
    state.SignContent = *content;
    // Colour and font are read back from the preview labels, which hold the last choice of each
    // list.
    state.WordFontColor = SignFormat::colorNumber(WLabel->palette().color(QPalette::WindowText));
    state.WordFontName = WLabel->font().family();
    state.DefinitionFontColor = SignFormat::colorNumber(DLabel->palette().color(QPalette::WindowText));
    state.DefinitionFontName = DLabel->font().family();
    goNext();
}

void BBoardFormat::Command2_Click()
{
    goBack();
}
