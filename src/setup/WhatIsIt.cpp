/*
 * Shows what the chosen activity is: a wrapped description and, for some activities, a picture, on
 * a page covering the screen with Back and Continue buttons. The constructor only builds the
 * widgets. Form_Load places the buttons, sizes the description to fill the space above them, then
 * loads the description text. When the description names a picture, placePicture scales it into
 * the place DescriptionLayout gives and moves both buttons to the layout's row. Continue and Back
 * hand navigation to WizardStep.
 */
#include "setup/WhatIsIt.h"

#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"
#include "setup/ActivityDescription.h"
#include "setup/DescriptionLayout.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

using namespace WizardLook;

WhatIsIt::WhatIsIt(QWidget* parent)
    : WizardStep(WizardScreen::WhatIsIt, QStringLiteral("kezback1.jpg"), parent)
{
    // Unlike the other wizard screens this one has a title bar with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About This Activity"));

    DIR = makeLabel("DIR", QString(), timesBold(15.75), this);
    DIR->setWordWrap(true);
    DIR->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DIR->setAttribute(Qt::WA_TranslucentBackground);

    DirPic = named<QLabel>("DirPic", this);
    DirPic->hide();

    Command2 = makeNavButton("Command2", QStringLiteral("Continue>>"), &WhatIsIt::Command2_Click);
    Command2->setFont(timesBold(21.75));

    Command3 = makeNavButton("Command3", QStringLiteral("<<Back"), &WhatIsIt::Command3_Click);
    Command3->setFont(timesBold(21.75));
}

void WhatIsIt::Form_Load()
{
    // W and H are used in twips, the unit every placeTwips call below takes.
    const auto [W, H] = coverScreen();

    // The buttons stand three button heights above the bottom edge, unless the picture brings them
    // down (placePicture).
    constexpr double buttonWidth = 2895;
    constexpr double buttonHeight = 855;
    // Example: on a page 9000 twips high the buttons' top is 9000 − 3 × 855 = 6435 twips.
    const double buttonTop = H - 3 * buttonHeight;
    placeTwips(Command2, W - 900 - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    placeTwips(Command3, 900, buttonTop, buttonWidth, buttonHeight);

    // DirPic gets a width of 7575 twips here so that centrePicture has a width to centre;
    // placePicture later resizes it to the scaled picture.
    placeTwips(DirPic, 0, DescriptionLayout::PictureTop, 7575, 0);
    centrePicture(DescriptionLayout::PictureTop);
    // fitDescription must come after the buttons are placed, because it reads Command2's top to
    // find DIR's height.
    fitDescription();

    const ActivityDescription description = describeActivity(shared().ActivityCode);
    DIR->setFont(timesBold(description.pointSize));
    DIR->setText(description.text);
    // With no picture DirPic stays hidden and the buttons keep the place set above.
    if (!description.picture.isEmpty()) {
        placePicture(QPixmap::fromImage(Pictures::loadImage(description.picture)), description.captionHeight);
        DirPic->show();
    }
}

void WhatIsIt::centrePicture(double top)
{
    // The label's width is converted to twips so that it can be centred against screenW, which is
    // in twips.
    const double width = DirPic->width() * Twips::perPixelX();
    DirPic->move(Twips::toPxX((screenW() - width) / 2), Twips::toPxY(top));
}

void WhatIsIt::fitDescription()
{
    const double buttonTop = Command2->y() * Twips::perPixelY();
    constexpr double top = 90;
    // DIR's height is the whole space between its top at 90 twips and the buttons' top.
    placeInset(DIR, 540, top, buttonTop - top);
}

void WhatIsIt::placePicture(const QPixmap& picture, double captionHeight)
{
    // This is the bottom of DIR's wrapped text at its current width, in twips, which
    // DescriptionLayout keeps the picture below.
    const double textBottom = (DIR->y() + DIR->heightForWidth(DIR->width())) * Twips::perPixelY();
    const DescriptionLayout::Places places = DescriptionLayout::place(
        {{screenW(), screenH()}, textBottom, Twips::fromPx(Command3->geometry()), Twips::fromPx(Command2->geometry()),
         ButtonRowClearance},
        Twips::fromPx(picture.rect()).size(), captionHeight);

    // The shown height is the laid-out height, but it is never taller than the picture and never
    // below one pixel, so a picture is only ever shrunk.
    const int height = std::max(1, std::min(Twips::toPxY(places.picture.height()), picture.height()));
    // Rescaling is skipped when the height is unchanged.
    const QPixmap shown = height == picture.height() ? picture : picture.scaledToHeight(height, Qt::SmoothTransformation);
    DirPic->setPixmap(shown);
    DirPic->resize(shown.size());
    centrePicture(places.picture.top());
    // Both buttons take the layout's row and keep their left edges.
    const int buttonTop = Twips::toPxY(places.buttonTop);
    Command2->move(Command2->x(), buttonTop);
    Command3->move(Command3->x(), buttonTop);
}

void WhatIsIt::Command2_Click()
{
    goNext();
}

void WhatIsIt::Command3_Click()
{
    goBack();
}
