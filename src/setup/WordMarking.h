#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct SharedState;

// A message the word marking shows when "Continue>>" is clicked.
struct MarkingNotice
{
    QString text;
    QString title; // empty: the program's title
};

// What the count limits say about the number of marked words.
struct CountCheck
{
    QList<MarkingNotice> notices; // in the order they are shown
    bool refused = false;         // the last notice keeps the teacher on the word marking
};

// The words that fit an activity's length limit, with their definitions.
struct UsableWords
{
    QStringList words;
    QStringList definitions;
    bool removedAny = false;
};

// The rules of marking words for an activity.
namespace WordMarking {

// Lists of this many words or fewer arrive with every word marked.
constexpr int MarkAllUpTo = 25;
// Flash Cards take at most this many words at once from "Choose All Words".
constexpr int FlashCardAllLimit = 75;

// The longest word the activity can use; 0 when it has no limit.
int lengthLimit(int activityCode);

// Drops every word longer than the limit (a limit of 0 keeps every word).
UsableWords usableWords(const QStringList& words, const QStringList& definitions, int limit);

// The answer to "How many random words...": a whole number written as the program writes
// numbers (blanks around it allowed); nullopt for anything else, Cancel included.
std::optional<qint64> parseRandomCount(const std::optional<QString>& answer);

// Seeds the random generator, then draws `count` distinct 1-based indexes out of wordCount in
// the order drawn. count must not exceed wordCount; a count below 1 draws none.
QList<int> drawRandomWords(qint64 count, int wordCount);

// The count limits of "Continue>>", in the order they are tested.
CountCheck checkCount(int activityCode, int markedCount);

// Copies the marked words and their definitions to the front, keeping their order, and sets
// WordCount to markedCount. Entries behind them and the flags are left as they are.
void packMarkedWords(SharedState& state, int markedCount);

} // namespace WordMarking
