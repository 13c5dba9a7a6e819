#pragma once

#include <QList>
#include <QString>

// The notices shown at start-up about a display too poor for the program, in the order shown.
struct DisplayWarning
{
    QString text;
    QString title; // empty: the program's title
};

QList<DisplayWarning> displayWarnings(float colours, double screenWidthTwips);
