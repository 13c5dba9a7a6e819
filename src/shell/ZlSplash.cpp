/*
 * Shows the maker's splash centred on the screen, drawing its picture or a fallback title on a
 * pale green fill. Its timer, a key press and a mouse release all call CloseSplash. CloseSplash
 * uses m_closed so the hand-off runs only once: it shows the title screen and unloads the backdrop
 * and then the splash.
 */
#include "shell/ZlSplash.h"

#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"
#include "shell/SplashBack.h"

#include <QPainter>

namespace {
constexpr double SplashWidth = 7680;
constexpr double SplashHeight = 4980;
}

ZlSplash::ZlSplash(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setKeyPreview(true);

    // Fires after 2500 ms. CloseSplash stops it, so a click or key press before then prevents a
    // second hand-off.
    Timer1 = makeTimer("Timer1", 2500, &ZlSplash::Timer1_Timer);
}

void ZlSplash::Form_Load()
{
    m_picture = Pictures::loadImage(QStringLiteral("zlsplash.jpg"));
    // Centred in twips: on a 19200 by 14400 screen, the left edge is (19200 - 7680) / 2 = 5760 and
    // the top is (14400 - 4980) / 2 = 4710.
    setGeometry(Twips::toPx((Twips::screenWidth() - SplashWidth) / 2, (Twips::screenHeight() - SplashHeight) / 2,
                            SplashWidth, SplashHeight));
    Timer1->start();
}

void ZlSplash::Form_KeyPress(int& keyAscii)
{
    // Setting the key to zero consumes it, so the key press goes no further.
    keyAscii = 0;
    CloseSplash();
}

void ZlSplash::mouseReleaseEvent(QMouseEvent* event)
{
    Form::mouseReleaseEvent(event);
    CloseSplash();
}

void ZlSplash::Timer1_Timer()
{
    CloseSplash();
}

void ZlSplash::CloseSplash()
{
    if (m_closed)
        return;
    // The flag is set before the title screen is shown, so a later tick, click or key press
    // returns at the check above.
    m_closed = true;
    Timer1->stop();
    Program::ShowTitle();
    if (auto* backdrop = Form::find<SplashBack>())
        backdrop->Unload();
    Unload();
}

void ZlSplash::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    // The fill shows around a picture smaller than the window and behind the fallback text.
    painter.fillRect(rect(), QColor(0xC0, 0xFF, 0xC0));
    if (!m_picture.isNull()) {
        // Drawn at its own size, not stretched.
        painter.drawImage(QPoint(0, 0), m_picture);
        return;
    }
    painter.setFont(WizardLook::timesBold(36));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Tessivo"));
}
