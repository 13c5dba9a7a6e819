#pragma once

#include "platform/windows/Form.h"

#include <QPointer>

class QTimer;
class ZlSplash;

// The black backdrop the program starts on: it warns about a poor display, then keeps the
// splash on the screen until the splash hands over to the title screen.
class SplashBack final : public Form
{
    Q_OBJECT

public:
    explicit SplashBack(QWidget* parent = nullptr);

private:
    void Form_Load() override;
    void Timer1_Timer();

    QTimer* Timer1 = nullptr;    // shows the splash on every tick
    QPointer<ZlSplash> m_splash;
};
