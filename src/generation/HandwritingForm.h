#pragma once

#include "generation/ClipBoardModule.h"
#include "platform/windows/Form.h"

class HandwritingStripView;
class QTimer;

// The small window that draws one handwriting strip, with CurrentWord in tracing letters (none
// when it is empty), puts it on the clipboard on its first timer tick and unloads itself.
class HandwritingForm final : public Form, public PersistentPicture
{
    Q_OBJECT

public:
    explicit HandwritingForm(QWidget* parent = nullptr);

    void Timer1_Timer();

    // The strip it shows (tests look at its tracing word).
    HandwritingStripView* strip() const { return m_strip; }

    QImage persistentPicture() const override { return m_picture; }

protected:
    void Form_Load() override;

private:
    HandwritingStripView* m_strip = nullptr;
    QImage m_picture; // the strip as drawn at the load
    QTimer* Timer1 = nullptr; // 1 ms after the load: the copy to the clipboard
};
