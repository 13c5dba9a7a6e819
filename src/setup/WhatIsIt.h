#pragma once

#include "platform/WizardStep.h"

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
    // Where the picture would lie under a button or run off the screen, it rises to just under the
    // description and shrinks, keeping its proportions, into the room above the buttons.
    void fitPicture(const QPixmap& picture);

    QLabel* DIR = nullptr;           // the activity's description
    QLabel* DirPic = nullptr;        // its picture
    QPushButton* Command2 = nullptr; // "Continue>>"
    QPushButton* Command3 = nullptr; // "<<Back"
};
