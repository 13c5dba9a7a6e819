#pragma once

#include <QString>

// What the first screen of the wizard says about an activity.
struct ActivityDescription
{
    QString text;
    double pointSize = 15.75;
    QString picture; // a file of the images folder; empty for none
    // How high the capitals of the picture's smallest captions stand, in its own pixels; 0 where
    // it has none. The screen keeps them legible.
    double captionHeight = 0;
};

// The description of the activity, by ActivityCode (an unknown code gives an empty text).
ActivityDescription describeActivity(int activityCode);
