#pragma once

#include <QString>

// What the first screen of the wizard says about an activity.
struct ActivityDescription
{
    QString text;
    double pointSize = 15.75;
    QString picture; // a file of the images folder; empty for none
};

// The description of the activity, by ActivityCode (an unknown code gives an empty text).
ActivityDescription describeActivity(int activityCode);
