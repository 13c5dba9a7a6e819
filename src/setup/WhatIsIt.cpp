#include "setup/WhatIsIt.h"

#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/WizardLook.h"
#include "setup/ActivityDescription.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

using namespace WizardLook;

// The top of the activity's picture, in twips.
constexpr double kPicTop = 3930;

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
    const auto [W, H] = coverScreen();

    // The buttons stand three button heights above the bottom edge.
    constexpr double buttonWidth = 2895;
    constexpr double buttonHeight = 855;
    const double buttonTop = H - 3 * buttonHeight;
    placeTwips(Command2, W - 900 - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    placeTwips(Command3, 900, buttonTop, buttonWidth, buttonHeight);

    placeTwips(DirPic, 0, kPicTop, 7575, 0);
    centrePicture(kPicTop);
    fitDescription();

    const ActivityDescription description = describeActivity(shared().ActivityCode);
    DIR->setFont(timesBold(description.pointSize));
    DIR->setText(description.text);
    if (!description.picture.isEmpty()) {
        const QPixmap picture = QPixmap::fromImage(Pictures::loadImage(description.picture));
        DirPic->setPixmap(picture);
        // The image box takes the picture's size.
        DirPic->resize(picture.size());
        // The handwriting preview is centred again at its own width.
        if (shared().ActivityCode == Activity::Handwriting) {
            centrePicture(kPicTop);
            fitDescription();
        }
        fitPicture(picture);
        DirPic->show();
    }
}

void WhatIsIt::centrePicture(double top)
{
    const double width = DirPic->width() * Twips::perPixelX();
    DirPic->move(Twips::toPxX((screenW() - width) / 2), Twips::toPxY(top));
}

void WhatIsIt::fitDescription()
{
    const double buttonTop = Command2->y() * Twips::perPixelY();
    constexpr double top = 90;
    placeInset(DIR, 540, top, buttonTop - top);
}

void WhatIsIt::fitPicture(const QPixmap& picture)
{
    const QRect place = DirPic->geometry();
    if (rect().contains(place) && !place.intersects(Command2->geometry()) && !place.intersects(Command3->geometry()))
        return;
    constexpr double gapUnderText = 120;
    const double textBottom = (DIR->y() + DIR->heightForWidth(DIR->width())) * Twips::perPixelY();
    const double top = std::min(kPicTop, textBottom + gapUnderText);
    const double room = Command2->y() * Twips::perPixelY() - ButtonRowClearance - top;
    const QPixmap fitted =
        picture.scaledToHeight(std::clamp(Twips::toPxY(room), 1, picture.height()), Qt::SmoothTransformation);
    DirPic->setPixmap(fitted);
    DirPic->resize(fitted.size());
    centrePicture(top);
}

void WhatIsIt::Command2_Click()
{
    goNext();
}

void WhatIsIt::Command3_Click()
{
    goBack();
}
