#pragma once

#include "generation/ClipBoardModule.h"
#include "generation/RegionFile.h"
#include "platform/windows/Form.h"

#include <QImage>
#include <QList>

class QTimer;

// The colour-in picture window: on its load it reads the chosen picture's regions, puts the
// chosen words on them and prints them over the line drawing into a picture of its own; 10 ms
// later it copies that picture to the clipboard and unloads. Esc while it is open ends the program.
class ColorSheetForm final : public Form, public PersistentPicture
{
    Q_OBJECT

public:
    static constexpr double WidthTwips = 9975;
    static constexpr double HeightTwips = 6735;

    explicit ColorSheetForm(QWidget* parent = nullptr);

    void AssignWordsToRegions();
    void ReadRegionFile();
    void PrintRegionWords();
    void Timer1_Timer();

    QImage persistentPicture() const override { return m_picture; }

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* Timer1 = nullptr; // copies the picture and unloads, 10 ms after the load
    // The X, Y and size of each region, in file order.
    QList<RegionRecord> m_regions;
    QImage m_picture;
};
