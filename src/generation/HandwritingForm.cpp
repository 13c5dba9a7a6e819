#include "generation/HandwritingForm.h"

#include "generation/ClipBoardModule.h"
#include "generation/HandwritingStrip.h"
#include "generation/HandwritingStripView.h"
#include "platform/Twips.h"
#include "platform/windows/WizardLook.h"
#include "state/SharedState.h"

#include <QTimer>

HandwritingForm::HandwritingForm(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The strip is drawn from the window itself, so it need not reach the screen: a thousand
    // strips then cost no thousand windows of the desktop.
    setAttribute(Qt::WA_DontShowOnScreen);
    WizardLook::setBackground(this, Qt::white);
    setFixedSize(Twips::toPxX(HandwritingStrip::Size.width()), Twips::toPxY(HandwritingStrip::Size.height()));
    m_strip = new HandwritingStripView(this);
    m_strip->setGeometry(rect());
    Timer1 = makeTimer("Timer1", 1, &HandwritingForm::Timer1_Timer);
}

void HandwritingForm::Form_Load()
{
    move(Twips::toPxX((Twips::screenWidth() - HandwritingStrip::Size.width()) / 2),
         Twips::toPxY((Twips::screenHeight() - HandwritingStrip::Size.height()) / 2));
    m_strip->setTracingWord(shared().CurrentWord);
    Timer1->start();
    // Drawn once, while the timer runs: filling the tracing letters' outline is the slow part, and
    // a window that is not on the screen need not paint it again on being shown.
    m_picture = ClipBoardModule::drawnPicture(this);
    setUpdatesEnabled(false);
}

void HandwritingForm::Timer1_Timer()
{
    ClipBoardModule::CopyFormPictureToClipboard(this);
    Unload();
}
