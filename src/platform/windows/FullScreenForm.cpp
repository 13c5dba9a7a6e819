/*
 * Builds the borderless windows that cover the primary screen and lays out their controls in twips
 * against the screen's size. coverScreen() fills the width and height that every placement helper
 * reads, so it has to run before any of them; until then both are 0. The back and forward placers
 * also record the button row's top, which roomBottom() and fitAboveButtons() then measure from.
 * Painting stretches the background picture over the whole window.
 */
#include "platform/windows/FullScreenForm.h"

#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/Program.h"
#include "platform/windows/WizardLook.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

FullScreenForm::FullScreenForm(const QString& background, QWidget* parent)
    : Form(parent)
    , m_background(Pictures::loadImage(background))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setKeyPreview(true);
}

// Twips come from the Twips screen size and the pixel geometry from the primary screen; without a
// primary screen the window keeps its geometry. The set-up pair is placed only when both buttons
// were made and still exist.
FullScreenForm::ScreenSize FullScreenForm::coverScreen()
{
    m_width = Twips::screenWidth();
    m_height = Twips::screenHeight();
    if (auto* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    if (m_setupBack && m_setupContinue)
        placeSetupNavButtons(m_setupBack, m_setupContinue);
    return {m_width, m_height};
}

void FullScreenForm::placeSetupNavButtons(QPushButton* back, QPushButton* forward, NavRow row)
{
    constexpr double width = 2415;
    constexpr double height = 735;
    placeBackButton(back, width, height, row);
    placeForwardButton(forward, width, height, row);
}

double FullScreenForm::navTop(double buttonHeight, NavRow row) const
{
    return row == NavRow::BelowByButtonHeights ? m_height - 2.5 * buttonHeight : 0.85 * m_height;
}

void FullScreenForm::styleNavButton(QPushButton* button)
{
    button->setFont(WizardLook::timesBold(20.25));
}

QPushButton* FullScreenForm::newNavButton(QAnyStringView name, const QString& caption)
{
    return WizardLook::named<QPushButton>(name, this, caption);
}

void FullScreenForm::placeBackButton(QPushButton* button, double width, double height, NavRow row)
{
    styleNavButton(button);
    m_buttonRowTop = navTop(height, row);
    placeTwips(button, 900, m_buttonRowTop, width, height);
}

void FullScreenForm::placeForwardButton(QPushButton* button, double width, double height, NavRow row)
{
    styleNavButton(button);
    m_buttonRowTop = navTop(height, row);
    placeTwips(button, m_width - 900 - width, m_buttonRowTop, width, height);
}

double FullScreenForm::roomBottom() const
{
    return m_buttonRowTop - ButtonRowClearance;
}

std::vector<double> FullScreenForm::fitAboveButtons(const std::vector<ColumnRow>& rows) const
{
    return ColumnFit::tops(rows, roomBottom());
}

void FullScreenForm::placeInset(QWidget* widget, double inset, double top, double height) const
{
    placeTwips(widget, inset, top, m_width - 2 * inset, height);
}

void FullScreenForm::placeCentred(QWidget* widget, double top, double width, double height) const
{
    placeTwips(widget, (m_width - width) / 2, top, width, height);
}

void FullScreenForm::Form_KeyPress(int& keyAscii)
{
    // Zeroing the code swallows Esc, so no control of the screen sees it.
    if (keyAscii == 27) {
        keyAscii = 0;
        Program::ShowTitle();
        Unload();
    }
}

void FullScreenForm::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(rect(), m_background);
}
