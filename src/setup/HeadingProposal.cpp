#include "setup/HeadingProposal.h"

QString HeadingSuffix(int activityCode)
{
    switch (activityCode) {
    case 3:
        return QStringLiteral(" CLOZE Fill-In Worksheet");
    case 5:
        return QStringLiteral(" Blackout Worksheet");
    case 6:
        return QStringLiteral(" Color Worksheet");
    case 7:
        return QStringLiteral(" Handwriting Practice");
    case 8:
        return QStringLiteral(" Dictionary Hunt!");
    case 9:
        return QStringLiteral(" Spelling Quiz");
    case 10:
        return QStringLiteral(" Riddle Blackout Worksheet");
    case 11:
        return QStringLiteral(" Word Maze!");
    default:
        return QString();
    }
}

QString ProposedHeading(const QString& listName, int activityCode)
{
    return listName + HeadingSuffix(activityCode);
}
