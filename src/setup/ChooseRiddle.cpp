/*
 * Offers riddles from RiddleFile one at a time in two editable boxes, so the teacher can take one,
 * change it or type a new one. The riddle stands beside a Q and the punchline beside an A. m_shown
 * indexes both RiddleList and PunchList, which LoadRiddles fills in step. The Previous and Next
 * buttons move m_shown, and showRiddle copies that pair into the boxes. Continue stores whatever
 * the boxes hold, not the list entry.
 */
#include "setup/ChooseRiddle.h"

#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/windows/WizardLook.h"
#include "setup/RiddleFile.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

constexpr double kLabel1Left = 240;
constexpr double kLabel1Top = 360;
constexpr double kLabel1Height = 900;
constexpr double kLetterWidth = 735;
constexpr double kLetterHeight = 1095;
constexpr double kBoxWidth = 8655;
constexpr double kBrowseWidth = 2415;
constexpr double kBrowseHeight = 615;

const QColor kLetterBack(0, 0, 255);

// A large centred letter in the given text colour on the blue kLetterBack.
QLabel* makeLetter(QAnyStringView name, const QString& letter, const QColor& colour, QWidget* parent)
{
    QLabel* label = WizardLook::makeLabel(name, letter, timesBold(27.75), parent);
    label->setAlignment(Qt::AlignCenter);
    WizardLook::setColours(label, kLetterBack, colour);
    return label;
}

// A multi-line box; Tab moves on, as in the other boxes of the screens.
QPlainTextEdit* makeBox(QAnyStringView name, QWidget* parent)
{
    auto* box = named<QPlainTextEdit>(name, parent);
    box->setFont(timesBold(12));
    box->setTabChangesFocus(true);
    return box;
}

// The picture becomes the icon, at its own size, only when it loads; otherwise the button shows
// just its caption.
QPushButton* makeBrowseButton(QAnyStringView name, const QString& caption, const QString& picture, QWidget* parent)
{
    QPushButton* button = WizardLook::makeButton(name, caption, 12, parent);
    const QImage image = Pictures::loadImage(picture);
    if (!image.isNull()) {
        button->setIcon(QPixmap::fromImage(image));
        button->setIconSize(image.size());
    }
    return button;
}

} // namespace

ChooseRiddle::ChooseRiddle(QWidget* parent)
    : WizardStep(WizardScreen::ChooseRiddle, QStringLiteral("kezback2.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    WizardLook::setBackground(this, QColor(255, 255, 128));

    Label1 = WizardLook::makeLabel("Label1", QStringLiteral("Choose a riddle for this activity or type your own..."),
                                   timesBold(20.25, true), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Label2 = makeLetter("Label2", QStringLiteral("Q"), Qt::red, this);
    RiddleBox = makeBox("RiddleBox", this);
    Label3 = makeLetter("Label3", QStringLiteral("A"), QColor(255, 255, 192), this);
    Punchbox = makeBox("Punchbox", this);

    Command3 = makeBrowseButton("Command3", QStringLiteral("Previous Riddle"), QStringLiteral("prevriddle.png"), this);
    connect(Command3, &QPushButton::clicked, this, &ChooseRiddle::Command3_Click);
    Command4 = makeBrowseButton("Command4", QStringLiteral("Next Riddle"), QStringLiteral("nextriddle.png"), this);
    connect(Command4, &QPushButton::clicked, this, &ChooseRiddle::Command4_Click);

    Command2 = makeBackButton("Command2", &ChooseRiddle::Command2_Click);
    Command1 = makeContinueButton("Command1", &ChooseRiddle::Command1_Click);
}

void ChooseRiddle::Form_Load()
{
    const auto [W, H] = coverScreen();
    placeInset(Label1, kLabel1Left, kLabel1Top, kLabel1Height);

    // The letter and its box form one centred row: with W = 15360 the row is 735 + 8655 = 9390
    // wide and starts at 2985.
    const double letterLeft = (W - (kBoxWidth + kLetterWidth)) / 2;
    const double riddleTop = 0.3 * H;
    placeTwips(Label2, letterLeft, riddleTop, kLetterWidth, kLetterHeight);
    placeTwips(RiddleBox, letterLeft + kLetterWidth, riddleTop, kBoxWidth, kLetterHeight);
    // Half a letter height separates the riddle row from the punchline row.
    const double punchTop = riddleTop + 1.5 * kLetterHeight;
    placeTwips(Label3, letterLeft, punchTop, kLetterWidth, kLetterHeight);
    placeTwips(Punchbox, letterLeft + kLetterWidth, punchTop, kBoxWidth, kLetterHeight);

    const double browseTop = punchTop + 1.1 * kLetterHeight;
    // The two buttons with a gap of 0.2 width take 2.2 * 2415 = 5313 twips, centred; the second
    // starts 1.2 * 2415 = 2898 to the right of the first.
    const double previousLeft = (W - 2.2 * kBrowseWidth) / 2;
    placeTwips(Command3, previousLeft, browseTop, kBrowseWidth, kBrowseHeight);
    placeTwips(Command4, previousLeft + 1.2 * kBrowseWidth, browseTop, kBrowseWidth, kBrowseHeight);

    LoadRiddles();
    // value() gives an empty string past the end, so with no riddles read the boxes start blank.
    m_shown = 0;
    showRiddle();
}

void ChooseRiddle::LoadRiddles()
{
    for (const RiddlePair& pair : RiddleFile::read()) {
        RiddleList.append(pair.riddle);
        PunchList.append(pair.punchline);
    }
}

void ChooseRiddle::showRiddle()
{
    RiddleBox->setPlainText(RiddleList.value(m_shown));
    Punchbox->setPlainText(PunchList.value(m_shown));
}

void ChooseRiddle::Command3_Click()
{
    // At the first riddle it beeps, but showRiddle still runs, so text typed into the boxes is
    // replaced by the stored pair.
    if (m_shown > 0)
        --m_shown;
    else
        Beep();
    showRiddle();
}

void ChooseRiddle::Command4_Click()
{
    // With no riddles, 0 + 1 < 0 fails and it only beeps.
    if (m_shown + 1 < RiddleList.size())
        ++m_shown;
    else
        Beep();
    showRiddle();
}

void ChooseRiddle::Command1_Click()
{
    const QString riddle = RiddleBox->toPlainText();
    const QString punchline = Punchbox->toPlainText();
    // Whitespace alone counts as empty, yet the text is stored untrimmed.
    if (riddle.trimmed().isEmpty() || punchline.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("You must choose or type both a riddle and a punchline before you can proceed."));
        return;
    }
    SharedState& state = shared();
    state.RiddleText = riddle;
    state.RiddlePunchline = punchline;
    // A words-only list has no definitions to give, so the flag is cleared.
    if (state.WordsOnlyList)
        state.GiveDefinitions = false;
    goNext();
}

void ChooseRiddle::Command2_Click()
{
    goBack();
}
