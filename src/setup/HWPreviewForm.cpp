/*
 * Sets which parts a handwriting strip shows, with a preview that follows the three check boxes.
 * Check1 shows or hides the tracing word in the preview strip. Check2 shows the typed word and
 * moves the typed definition between its place after the word and the left edge. Check3 shows or
 * hides the definition. Continue stores each box as true only when fully checked, so the greyed,
 * partly checked definition box of a words-only list is stored as false.
 */
#include "setup/HWPreviewForm.h"

#include "generation/HandwritingStrip.h"
#include "generation/HandwritingStripView.h"
#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

// Layout sizes in twips.
constexpr double kLabel1Left = 240;
constexpr double kLabel1Top = 360;
constexpr double kLabel1Height = 1200;
constexpr double kFrameMargin = 120;
constexpr double kFrameTitle = 300;
constexpr double kTypedLineHeight = 450;
constexpr double kOptionHeight = 480;

// Label3's two texts: dashed when it follows the typed word, plain when it stands alone at the
// left.
const QString TypedDefinition = QStringLiteral("Typed Definition");
const QString DashedTypedDefinition = QStringLiteral("-- Typed Definition");

// The font with every style given, so that nothing of the frame's underlined caption font
// reaches the controls inside it.
QFont ownFont(QFont font)
{
    // Setting each style to its own value marks it as explicitly set. Qt's font resolution then
    // does not fill that style in from the parent frame's font.
    font.setBold(font.bold());
    font.setItalic(font.italic());
    font.setUnderline(font.underline());
    return font;
}

QGroupBox* makeFrame(QAnyStringView name, const QString& title, QWidget* parent)
{
    auto* frame = named<QGroupBox>(name, parent, title);
    frame->setFont(timesBold(9.75, true));
    return frame;
}

QCheckBox* makeOption(QAnyStringView name, const QString& caption, QWidget* parent)
{
    auto* box = named<QCheckBox>(name, parent, caption);
    box->setFont(ownFont(timesBold(18)));
    return box;
}

// The label is sized to its text, so Form_Load can place Label3 just after Label2's right edge.
QLabel* makeTyped(QAnyStringView name, const QString& caption, int styles, QWidget* parent)
{
    QLabel* label = WizardLook::makeLabel(
        name, caption, ownFont(WizardLook::font(QStringLiteral("Times New Roman"), 18, styles)), parent);
    label->adjustSize();
    return label;
}

} // namespace

HWPreviewForm::HWPreviewForm(QWidget* parent)
    : WizardStep(WizardScreen::HWPreviewForm, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    WizardLook::setBackground(this, QColor(255, 255, 192));

    Label1 = WizardLook::makeLabel(
        "Label1",
        QStringLiteral("Select the formatting options you would like for this handwriting practice sheet"),
        timesBold(20.25, true), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Frame1 = makeFrame("Frame1", QStringLiteral("Preview:"), this);
    WizardLook::setFaceColours(Frame1, Qt::white, Qt::black);
    m_preview = new HandwritingStripView(Frame1);
    m_preview->setTracingWord(QStringLiteral("Handwriting"));
    Label2 = makeTyped("Label2", QStringLiteral("Typed Word"), WizardLook::Bold, Frame1);
    Label3 = makeTyped("Label3", DashedTypedDefinition, WizardLook::Bold | WizardLook::Italic, Frame1);

    Frame2 = makeFrame("Frame2", QStringLiteral("Options:"), this);
    Check1 = makeOption("Check1", QStringLiteral("Show Tracing Letters"), Frame2);
    connect(Check1, &QCheckBox::clicked, this, &HWPreviewForm::Check1_Click);
    Check2 = makeOption("Check2", QStringLiteral("Show Typed Word"), Frame2);
    connect(Check2, &QCheckBox::clicked, this, &HWPreviewForm::Check2_Click);
    Check3 = makeOption("Check3", QStringLiteral("Show Typed Definition"), Frame2);
    connect(Check3, &QCheckBox::clicked, this, &HWPreviewForm::Check3_Click);

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &HWPreviewForm::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &HWPreviewForm::Command1_Click);
}

void HWPreviewForm::Form_Load()
{
    const auto [W, H] = coverScreen();
    placeSetupNavButtons(Command2, Command1, NavRow::AtEightyFivePercent);
    placeInset(Label1, kLabel1Left, kLabel1Top, kLabel1Height);

    // The typed line above the strip, as the sheet writes it.
    const QSizeF strip = HandwritingStrip::Size;
    const double frameWidth = strip.width() + 2 * kFrameMargin;
    // The preview frame stacks the title, the typed line, the strip and a bottom margin.
    const double frame1Height = kFrameTitle + kTypedLineHeight + strip.height() + kFrameMargin;
    const double frameLeft = (W - frameWidth) / 2;
    const double frame1Top = 0.2 * H;
    placeCentred(Frame1, frame1Top, frameWidth, frame1Height);
    placeTwips(m_preview, kFrameMargin, kFrameTitle + kTypedLineHeight, strip.width(), strip.height());
    Label2->move(Twips::toPxX(kFrameMargin), Twips::toPxY(kFrameTitle));
    // right() + 1 is the first pixel past Label2. One space's width is added, and Label3 keeps
    // Label2's top.
    Label3->move(Label2->geometry().right() + 1 + Label2->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                 Label2->y());
    Label2->hide();
    Label3->hide();
    // Recorded after the layout so Check2 can return Label3 beside a shown Label2.
    m_label3Left = Label3->x();

    // Frame2 starts 5% of Frame1's height below Frame1's bottom.
    placeTwips(Frame2, frameLeft, frame1Top + 1.05 * frame1Height, frameWidth, kFrameTitle + 3 * kOptionHeight + kFrameMargin);
    QCheckBox* const options[] = {Check1, Check2, Check3};
    for (int i = 0; i < 3; ++i)
        placeTwips(options[i], 2 * kFrameMargin, kFrameTitle + i * kOptionHeight, strip.width(), kOptionHeight);

    // Only tracing letters start checked. Both labels start hidden, matching the two unchecked
    // boxes.
    Check1->setChecked(true);
    if (shared().WordsOnlyList) {
        // Greyed: a words-only list has no definitions to type.
        Check3->setTristate(true);
        Check3->setCheckState(Qt::PartiallyChecked);
        Check3->setEnabled(false);
    }
}

void HWPreviewForm::Check1_Click()
{
    // Any state other than unchecked shows the tracing word.
    m_preview->tracingWord()->setVisible(Check1->checkState() != Qt::Unchecked);
}

void HWPreviewForm::moveDefinitionLeft()
{
    // The dash is dropped because nothing comes before the definition at the left.
    Label3->setText(TypedDefinition);
    Label3->adjustSize();
    Label3->move(Label2->x(), Label3->y());
}

void HWPreviewForm::Check2_Click()
{
    // Label3's text and position are updated even while it is hidden, so it appears in the right
    // place when Check3 later shows it.
    if (Check2->checkState() == Qt::Checked) {
        Label2->show();
        Label3->setText(DashedTypedDefinition);
        Label3->adjustSize();
        Label3->move(m_label3Left, Label3->y());
    } else {
        Label2->hide();
        moveDefinitionLeft();
    }
}

void HWPreviewForm::Check3_Click()
{
    if (Check3->checkState() == Qt::Checked) {
        Label3->show();
        // Needed because Label3 is laid out in its dashed place beside Label2, and Label2 starts
        // hidden. Without this, the first time the definition is shown alone it would leave a gap.
        if (Label2->isHidden())
            moveDefinitionLeft();
    } else {
        Label3->hide();
    }
}

void HWPreviewForm::Command1_Click()
{
    SharedState& state = shared();
    // Only a fully checked box counts; a partly checked one is stored as false.
    state.ShowTracingLetters = Check1->checkState() == Qt::Checked;
    state.ShowTypedWord = Check2->checkState() == Qt::Checked;
    state.GiveDefinitions = Check3->checkState() == Qt::Checked;
    goNext();
}

void HWPreviewForm::Command2_Click()
{
    goBack();
}
