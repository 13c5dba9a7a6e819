#pragma once

#include "platform/windows/WizardStep.h"

class QLabel;
class QPixmap;
class QPushButton;

// The first screen of the activity wizard: what the chosen activity is, with a picture for some.
class WhatIsIt final : public WizardStep
{
    Q_OBJECT

public:
    explicit WhatIsIt(QWidget* parent = nullptr);

private:
    void Form_Load() override;

    void Command2_Click();
    void Command3_Click();

    // DirPic centred on the screen at its current width, its top at `top` twips; DIR from its top
    // down to the buttons.
    void centrePicture(double top);
    void fitDescription();
    // DirPic shows the picture where DescriptionLayout puts it, and the buttons move where it
    // brings them down.
    void placePicture(const QPixmap& picture, double captionHeight);

    QLabel* DIR = nullptr;           // the activity's description
    QLabel* DirPic = nullptr;        // its picture
    QPushButton* Command2 = nullptr; // "Continue>>"
    QPushButton* Command3 = nullptr; // "<<Back"
};
