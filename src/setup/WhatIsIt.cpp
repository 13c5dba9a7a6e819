#include "setup/WhatIsIt.h"

#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/WizardLook.h"
#include "setup/ActivityDescription.h"
#include "state/SharedState.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

using WizardLook::timesBold;

constexpr double kDirLeft = 540;
constexpr double kDirTop = 90;
constexpr double kPicTop = 3930;
constexpr double kPicDesignWidth = 7575;
constexpr double kButtonWidth = 2895;
constexpr double kButtonHeight = 855;

} // namespace

WhatIsIt::WhatIsIt(QWidget* parent)
    : WizardStep(WizardScreen::WhatIsIt, QStringLiteral("kezback1.jpg"), parent)
{
    // Unlike the other wizard screens this one has a title bar with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About This Activity"));

    DIR = WizardLook::named<QLabel>("DIR", this);
    DIR->setWordWrap(true);
    DIR->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DIR->setAttribute(Qt::WA_TranslucentBackground);
    DIR->setFont(timesBold(15.75));

    DirPic = WizardLook::named<QLabel>("DirPic", this);
    DirPic->hide();

    Command2 = makeNavButton("Command2", QStringLiteral("Continue>>"), &WhatIsIt::Command2_Click);
    Command2->setFont(timesBold(21.75));

    Command3 = makeNavButton("Command3", QStringLiteral("<<Back"), &WhatIsIt::Command3_Click);
    Command3->setFont(timesBold(21.75));
}

void WhatIsIt::Form_Load()
{
    coverScreen();
    const double W = screenW();
    const double H = screenH();

    // The buttons stand three button heights above the bottom edge.
    const double buttonTop = H - 3 * kButtonHeight;
    placeTwips(Command2, W - 900 - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    placeTwips(Command3, 900, buttonTop, kButtonWidth, kButtonHeight);

    placeTwips(DirPic, 0, kPicTop, kPicDesignWidth, 0);
    CentrePicture();
    FitDescription();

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
            CentrePicture();
            FitDescription();
        }
        DirPic->show();
    }
}

void WhatIsIt::CentrePicture()
{
    const double width = DirPic->width() * Twips::perPixelX();
    DirPic->move(Twips::toPxX((screenW() - width) / 2), Twips::toPxY(kPicTop));
}

void WhatIsIt::FitDescription()
{
    const double buttonTop = Command2->y() * Twips::perPixelY();
    placeTwips(DIR, kDirLeft, kDirTop, screenW() - 2 * kDirLeft, buttonTop - kDirTop);
}

void WhatIsIt::Command2_Click()
{
    goNext();
}

void WhatIsIt::Command3_Click()
{
    goBack();
}
