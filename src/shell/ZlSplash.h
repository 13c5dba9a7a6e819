#pragma once

#include "platform/windows/Form.h"

#include <QImage>

class QTimer;

// The maker's splash: it hands over to the title screen after 2.5 s or at a click or key.
class ZlSplash final : public Form
{
    Q_OBJECT

public:
    explicit ZlSplash(QWidget* parent = nullptr);

    // Shows the title screen and unloads both start-up windows; runs once.
    void CloseSplash();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Timer1_Timer();

    QTimer* Timer1 = nullptr; // closes the splash after 2.5 s
    QImage m_picture;
    bool m_closed = false;
};
