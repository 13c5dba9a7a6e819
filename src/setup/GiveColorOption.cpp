/*
 * Lists the colour-in picture sets by name and shows the chosen set's line drawing and coloured-in
 * picture side by side. The constructor builds the widgets. Form_Load lays them out in twips,
 * fills the list and shows the first set. Each list click reloads both pictures. Continue checks
 * the chosen set and, only if it is usable, writes its name and picture path to the shared state
 * before moving on.
 */
#include "setup/GiveColorOption.h"

#include "generation/ColorPictureSets.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/windows/ListBox.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

using WizardLook::named;
using WizardLook::timesBold;

// Layout sizes in twips, measured inside the frame, used only by Form_Load.
constexpr double kMargin = 240;
constexpr double kFrameTitleHeight = 600;
constexpr double kListWidth = 3600;
constexpr double kCaptionHeight = 420;
// The pictures are 9975 x 6735 twips.
constexpr double kPictureAspect = 9975.0 / 6735.0;

} // namespace

GiveColorOption::GiveColorOption(QWidget* parent)
    : WizardStep(WizardScreen::GiveColorOption, QStringLiteral("kezback1.jpg"), parent)
{
    setWindowTitle(QStringLiteral("Activity Setup"));
    WizardLook::setFaceColours(this, QColor(255, 255, 192), Qt::black);

    Frame1 = named<QGroupBox>("Frame1", this, QStringLiteral("Choose the picture you want to use:"));
    Frame1->setFont(timesBold(20.25, true));
    // The frame stands on the window's colour over the background picture.
    Frame1->setAutoFillBackground(true);

    List1 = named<ListBox>("List1", Frame1);
    // Not underlined like the frame's caption.
    QFont listFont = timesBold(18);
    listFont.setUnderline(false);
    List1->setFont(listFont);
    connect(List1, &ListBox::Click, this, &GiveColorOption::List1_Click);

    const char* const captions[] = {"Before:", "After:"};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = WizardLook::makeLabel(QStringLiteral("Label1(%1)").arg(i), QLatin1String(captions[i]),
                                          timesBold(15.75, true), Frame1);
        Image2[i] = named<QLabel>(QStringLiteral("Image2(%1)").arg(i), Frame1);
        Image2[i]->setScaledContents(true);
    }

    Command2 = makeNavButton("Command2", QStringLiteral("<<Back"), &GiveColorOption::Command2_Click);
    Command1 = makeNavButton("Command1", QStringLiteral("Continue>>"), &GiveColorOption::Command1_Click);
}

void GiveColorOption::Form_Load()
{
    const auto [W, H] = coverScreen();
    placeSetupNavButtons(Command2, Command1, NavRow::AtEightyFivePercent);

    // The frame is as wide as the buttons' margins allow and no higher than the pictures need,
    // never reaching the buttons; the two pictures share what the list leaves, at their own
    // proportions.
    const double frameWidth = W - 2 * 900;
    const double pictureLeft = 2 * kMargin + kListWidth;
    // The frame starts at 10% of the height and must end above the buttons at 85%. For example,
    // with H = 9000 that leaves 6750 - 480 - 600 = 5670 twips under the frame's title.
    const double roomBelowTitle = 0.85 * H - 0.1 * H - 2 * kMargin - kFrameTitleHeight;
    // Each picture first takes half the width right of the list. For example, with W = 12000:
    // frameWidth 10200, pictureLeft 4080, so the width is (10200 - 4080 - 480) / 2 = 2820 and the
    // height is 2820 / 1.481 ≈ 1904.
    double pictureWidth = (frameWidth - pictureLeft - 2 * kMargin) / 2;
    double pictureHeight = pictureWidth / kPictureAspect;
    // If the height does not fit under the caption, the height is clamped and the width shrunk to
    // keep the aspect. For example, with H = 3000 the room is 1170, the height becomes 750 and the
    // width about 1111.
    if (pictureHeight > roomBelowTitle - kCaptionHeight) {
        pictureHeight = roomBelowTitle - kCaptionHeight;
        pictureWidth = pictureHeight * kPictureAspect;
    }
    const double inner = kCaptionHeight + pictureHeight;
    // The frame's height stacks the title, the caption, the picture and a bottom margin.
    placeTwips(Frame1, (W - frameWidth) / 2, 0.1 * H, frameWidth, kFrameTitleHeight + inner + kMargin);
    placeTwips(List1, kMargin, kFrameTitleHeight, kListWidth, inner);
    for (int i = 0; i < 2; ++i) {
        // The second picture starts one picture width plus a margin to the right of the first.
        const double left = pictureLeft + i * (pictureWidth + kMargin);
        placeTwips(Label1[i], left, kFrameTitleHeight, pictureWidth, kCaptionHeight);
        placeTwips(Image2[i], left, kFrameTitleHeight + kCaptionHeight, pictureWidth, pictureHeight);
    }

    // Selecting the first row and calling List1_Click directly shows its pictures at once. An
    // empty list leaves nothing chosen, so Continue then asks for a choice.
    List1->addItems(ColorPictureSets::names(ColorPictureSets::folder()));
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        List1_Click();
    }
}

void GiveColorOption::List1_Click()
{
    const QListWidgetItem* chosen = List1->currentItem();
    // With no current item both pictures stay as they were.
    if (!chosen)
        return;
    const QString folder = ColorPictureSets::folder();
    // A picture that cannot be read leaves its box empty.
    Image2[0]->setPixmap(QPixmap::fromImage(Pictures::load(ColorPictureSets::drawingFile(folder, chosen->text()))));
    Image2[1]->setPixmap(QPixmap::fromImage(Pictures::load(ColorPictureSets::colouredFile(folder, chosen->text()))));
}

void GiveColorOption::Command1_Click()
{
    const QListWidgetItem* chosen = List1->currentItem();
    if (!chosen) {
        MsgBox(QStringLiteral("You must choose a picture before you can continue..."));
        return;
    }
    const QString folder = ColorPictureSets::folder();
    const QString name = chosen->text();
    // A non-empty message means the set cannot be used. It is shown and the step stays, with
    // nothing written to the shared state.
    if (const QString unusable = ColorPictureSets::unusableSetMessage(folder, name); !unusable.isEmpty()) {
        MsgBox(unusable);
        return;
    }
    SharedState& state = shared();
    state.ColorPictureName = name;
    state.ColorPicturePath = ColorPictureSets::picturePath(folder, name);
    goNext();
}

void GiveColorOption::Command2_Click()
{
    goBack();
}
