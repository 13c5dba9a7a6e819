/*
 * Builds the colour-in sheet when the form loads. Form_Load centres the window and makes a white
 * sheet holding the drawing. It then calls ReadRegionFile, AssignWordsToRegions and
 * PrintRegionWords in that order, because each step uses the shared region state the one before
 * filled in. Finally it starts the timer, whose tick copies the picture to the clipboard and
 * unloads the form.
 */
#include "generation/ColorSheetForm.h"

#include "generation/ColorPictureSets.h"
#include "generation/ColorSheetPicture.h"
#include "generation/RegionAssignment.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/windows/Program.h"
#include "state/SharedState.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int kCopyDelayMs = 10;
constexpr double kTwipsPerInch = 1440;

} // namespace

ColorSheetForm::ColorSheetForm(QWidget* parent)
    : Form(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // paintEvent covers the whole window with m_picture, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setKeyPreview(true);

    Timer1 = makeTimer("Timer1", kCopyDelayMs, &ColorSheetForm::Timer1_Timer);
}

void ColorSheetForm::Form_Load()
{
    // The frame is centred on the screen in twips and then converted to pixels; its size becomes
    // the sheet's size in pixels.
    const QRect frame = Twips::toPx((Twips::screenWidth() - WidthTwips) / 2, (Twips::screenHeight() - HeightTwips) / 2,
                                    WidthTwips, HeightTwips);
    setGeometry(frame);
    // A missing or broken drawing leaves the sheet white; the words are printed all the same.
    m_picture = ColorSheetPicture::blankSheet(Pictures::load(shared().ColorPicturePath), frame.size(),
                                              kTwipsPerInch / Twips::perPixelY());
    ReadRegionFile();
    AssignWordsToRegions();
    PrintRegionWords();
    Timer1->start();
}

void ColorSheetForm::ReadRegionFile()
{
    SharedState& state = shared();
    const QString path = ColorPictureSets::regionFile(ColorPictureSets::folder(), state.ColorPictureName);
    // A region file that vanished since the picture was chosen gives the bare drawing.
    m_regions = RegionFile::read(path).value_or(QList<RegionRecord>());
    state.RegionCount = int16_t(m_regions.size());
    // Every colour is cleared first, so slots past the new count hold 0, which colorName turns
    // into no name; colours are stored from index 1.
    state.RegionColors.fill(0);
    for (int r = 1; r <= state.RegionCount; ++r)
        state.RegionColors[r] = int16_t(m_regions[r - 1].Color);
}

void ColorSheetForm::AssignWordsToRegions()
{
    ::AssignWordsToRegions(shared());
}

void ColorSheetForm::PrintRegionWords()
{
    const SharedState& state = shared();
    QStringList words;
    // Region r's word lands at index r - 1 of the list, matching the file order of m_regions.
    for (int r = 1; r <= state.RegionCount; ++r)
        words.append(state.RegionWords[r]);
    ColorSheetPicture::printRegionWords(m_picture, m_regions, words);
    update();
}

void ColorSheetForm::Timer1_Timer()
{
    // The copy runs on the first timer tick after the load.
    ClipBoardModule::CopyFormPictureToClipboard(this);
    Unload();
}

void ColorSheetForm::Form_KeyPress(int& keyAscii)
{
    if (keyAscii == 27)
        Program::End();
    keyAscii = 0;
}

void ColorSheetForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the sheet is drawn; with an opaque paint event, parts outside the image are not
    // cleared.
    painter.drawImage(0, 0, m_picture);
}
