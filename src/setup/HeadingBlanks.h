#pragma once

#include <QString>
#include <QStringList>

// The two lines of fill-in blanks under a worksheet's heading.
struct HeadingBlanksLines
{
    QString line1;
    QString line2;
};

// From the captions of the ticked blanks, in order: the first two open the first line, the third
// and fourth the second; each caption is followed by its underscores.
HeadingBlanksLines BuildHeadingBlanks(const QStringList& tickedCaptions);
