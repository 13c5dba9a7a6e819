/*
 * Covers the primary screen with a black backdrop that takes no focus and no input. It warns about
 * the display's colour depth and width, then starts a timer whose ticks create the splash once and
 * show it again whenever it is hidden.
 */
#include "shell/SplashBack.h"

#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "shell/DisplayWarnings.h"
#include "shell/Module1.h"
#include "shell/ZlSplash.h"

#include <QGuiApplication>
#include <QScreen>

SplashBack::SplashBack(QWidget* parent)
    : Form(parent)
{
    // Taking the focus when clicked, it would keep the keys from the splash.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    // Clicks and keys on the backdrop do nothing.
    setEnabled(false);

    Timer1 = makeTimer("Timer1", 1, &SplashBack::Timer1_Timer, Ticks::Repeatedly);
}

void SplashBack::Form_Load()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());

    // Without a primary screen, a 32-bit depth is assumed.
    const float colours = Module1::CountDisplayColors(screen ? screen->depth() : 32);
    for (const DisplayWarning& warning : displayWarnings(colours, Twips::screenWidth()))
        MsgBox(warning.text, MsgButtons::OK, warning.title);

    Timer1->start();
}

void SplashBack::Timer1_Timer()
{
    // The splash is created on the first tick only; later ticks show it again if it has been
    // hidden.
    if (!m_splash)
        m_splash = new ZlSplash;
    if (!m_splash->isVisible())
        m_splash->Show();
}
