/*
 * Maps an activity code to a heading suffix, and builds a proposed heading by appending that
 * suffix to the list's name.
 */
#include "setup/HeadingProposal.h"

#include "state/Activity.h"

QString headingSuffix(int activityCode)
{
    // Each suffix starts with a space. For example, "Week 3" with Maze gives "Week 3 Word Maze!".
    switch (activityCode) {
    case Activity::Cloze:
        return QStringLiteral(" CLOZE Fill-In Worksheet");
    case Activity::BlackOut:
        return QStringLiteral(" Blackout Worksheet");
    case Activity::ColorIn:
        return QStringLiteral(" Color Worksheet");
    case Activity::Handwriting:
        return QStringLiteral(" Handwriting Practice");
    case Activity::DictionaryHunt:
        return QStringLiteral(" Dictionary Hunt!");
    case Activity::SpellingQuiz:
        return QStringLiteral(" Spelling Quiz");
    case Activity::RiddleBlackOut:
        return QStringLiteral(" Riddle Blackout Worksheet");
    case Activity::Maze:
        return QStringLiteral(" Word Maze!");
    // Any other code gives an empty suffix, so the proposal is the list's name alone.
    default:
        return QString();
    }
}

QString proposedHeading(const QString& listName, int activityCode)
{
    return listName + headingSuffix(activityCode);
}
