#include "setup/BingoDirs.h"

#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"
#include "setup/BingoCardCount.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

constexpr double kLabel2Left = 1500;
constexpr double kLabel2Top = 600;
constexpr double kLabel1Width = 9600;
constexpr double kLabel1Height = 840;
constexpr double kText1Width = 1500;
constexpr double kText1Height = 900;
// The least room between the explanation's last line and the question.
constexpr double kQuestionGap = 120;

// Keeps everything but digits and points out of the box, typed or pasted.
class CountValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        return BingoCardCount::typable(input) ? Acceptable : Invalid;
    }
};

} // namespace

BingoDirs::BingoDirs(QWidget* parent)
    : WizardStep(WizardScreen::BingoDirs, QStringLiteral("kezback2.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    WizardLook::setBackground(this, QColor(128, 128, 255));

    Label2 = WizardLook::makeLabel(
        "Label2",
        QStringLiteral("Creating a set of Vocabulary Bingo Cards will generate a class set of unique Bingo Cards, as "
                       "well as a Teacher's Call Sheet. The call sheet will have definitions on it. The student cards "
                       "will have the words on them. You will be prompted to print at the end of this wizard."),
        timesBold(24), this);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    Label1 = WizardLook::makeLabel("Label1",
                                   QStringLiteral("How many Vocabulary Bingo Cards do you want to create? (Each student "
                                                  "should have a unique card.)"),
                                   timesBold(15.75, true), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Text1 = named<QLineEdit>("Text1", this);
    Text1->setFont(timesBold(36));
    Text1->setMaxLength(BingoCardCount::MaxCharacters);
    Text1->setValidator(new CountValidator(Text1));

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &BingoDirs::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &BingoDirs::Command1_Click);
}

void BingoDirs::Form_Load()
{
    coverScreen();
    const double W = screenW();
    const double H = screenH();
    placeSetupNavButtons(Command2, Command1);
    // The explanation has room for all of its lines: on a narrow screen, where they take more, it
    // reaches further down and the question and its box stand under it.
    const double label2Width = W - 2 * kLabel2Left;
    const double textHeight = Label2->heightForWidth(Twips::toPxX(label2Width)) * Twips::perPixelY();
    const double label2Height = std::max(0.5 * H - 2 * kLabel2Top, textHeight);
    placeTwips(Label2, kLabel2Left, kLabel2Top, label2Width, label2Height);
    const double label1Top = std::max(0.5 * H, kLabel2Top + textHeight + kQuestionGap);
    placeTwips(Label1, (W - kLabel1Width) / 2, label1Top, kLabel1Width, kLabel1Height);
    placeTwips(Text1, (W - kText1Width) / 2, label1Top + kLabel1Height, kText1Width, kText1Height);
    Text1->setText(QStringLiteral("20"));
}

void BingoDirs::Command1_Click()
{
    // A print run needs at least one card, and the count's box cannot hold more than 999.
    const std::optional<int16_t> count = BingoCardCount::parse(Text1->text());
    if (!count) {
        MsgBox(QStringLiteral("Please type a number of cards from 1 to 999."));
        Text1->setFocus();
        return;
    }
    shared().BingoCardCount = *count;
    goNext();
}

void BingoDirs::Command2_Click()
{
    goBack();
}
