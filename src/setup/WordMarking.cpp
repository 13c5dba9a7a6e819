/*
 * Holds the rules behind word marking. They cover which words an activity can use by length, how a
 * random count is read and drawn, which count limits apply on Continue, and how marked words are
 * moved to the front of the shared arrays. The functions keep no state between calls.
 * packMarkedWords rewrites SharedState in place, and drawRandomWords reseeds the random generator
 * each time it runs.
 */
#include "setup/WordMarking.h"

#include "platform/Random.h"
#include "state/Activity.h"
#include "state/SharedState.h"

namespace WordMarking {

int lengthLimit(int activityCode)
{
    switch (activityCode) {
    case Activity::FlashCards:
        return 20;
    case Activity::BingoCards:
        return 18;
    case Activity::ColorIn:
        return 13;
    default:
        return 0;
    }
}

UsableWords usableWords(const QStringList& words, const QStringList& definitions, int limit)
{
    UsableWords result;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Example: with a limit of 13, a 14-letter word is skipped and removedAny is set; a limit
        // of 0 turns the test off.
        if (limit > 0 && words.at(i).size() > limit) {
            result.removedAny = true;
            continue;
        }
        result.words.append(words.at(i));
        // value() gives an empty definition when the definitions list is shorter than the words
        // list.
        result.definitions.append(definitions.value(i));
    }
    return result;
}

std::optional<qint64> parseRandomCount(const std::optional<QString>& answer)
{
    if (!answer)
        return std::nullopt;
    const QString trimmed = answer->trimmed();
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // "+5", "05" and "5.5" are numbers, but not as the program would write them.
    if (!ok || QString::number(value) != trimmed)
        return std::nullopt;
    return value;
}

QList<int> drawRandomWords(qint64 count, int wordCount)
{
    QList<int> drawn;
    // Seeding comes before the count test, so even a count below 1 reseeds.
    Random::Randomize();
    if (count < 1)
        return drawn;
    // Slot 0 is unused, so the 1-based indexes can index the flags directly.
    QList<bool> marked(wordCount + 1, false);
    // The n < wordCount bound stops the loop once every word is drawn, so the redraw loop never
    // runs with every index taken.
    for (qint64 n = 0; n < count && n < wordCount; ++n) {
        int r = Random::Index(wordCount);
        // This redraws until an unmarked index comes up, which keeps the drawn indexes distinct.
        while (marked[r])
            r = Random::Index(wordCount);
        marked[r] = true;
        drawn.append(r);
    }
    return drawn;
}

CountCheck checkCount(int activityCode, int markedCount)
{
    constexpr int kEveryActivity = -1;
    struct Limit
    {
        int activity; // kEveryActivity: every activity
        bool tooFew;  // the row applies below `bound`, else above it
        int bound;
        QString text;
        bool refuses;
        QString title;
    };
    // Rows are tested in this order. Each row that applies and fails adds a notice, and the first
    // refusing row ends the walk.
    static const QList<Limit> limits{
        {Activity::ColorIn, true, 10,
         QStringLiteral("You must choose a minimum of 10 words to make a color-in sheet..."), true, {}},
        {Activity::BingoCards, true, 5,
         QStringLiteral("You must choose a minimum of 5 words to make BINGO cards..."), true, {}},
        {Activity::RiddleBlackOut, false, 25,
         QStringLiteral("You can choose a maximum number of 25 words for this activity."), true, {}},
        {Activity::RiddleBlackOut, true, 5, {}, false, {}},
        {Activity::Maze, true, 5,
         QStringLiteral("You must choose a minimum of 5 words to make a Word Maze..."), true, {}},
        {Activity::Maze, false, 30,
         QStringLiteral("You can choose a maximum number of 30 words for this activity."), true, {}},
        {kEveryActivity, true, 1, QStringLiteral("You need to mark some words first!"), true, QStringLiteral("Hey!")},
    };

    CountCheck check;
    for (const Limit& limit : limits) {
        if (limit.activity != kEveryActivity && limit.activity != activityCode)
            continue;
        // A tooFew row fails below its bound, the other kind above it. Example: a Maze with 3
        // marks fails the minimum of 5 and refuses; with 31 marks it passes that row and fails the
        // maximum of 30.
        if (limit.tooFew ? markedCount >= limit.bound : markedCount <= limit.bound)
            continue;
        // Only the RiddleBlackOut advisory row has no text, so it gets a message carrying the
        // count. Because that row does not refuse, with 0 marks the catch-all row after it still
        // adds its notice and refuses.
        const QString text = limit.text.isEmpty()
            ? QStringLiteral("Although you can choose ") + QString::number(markedCount)
                  + QStringLiteral(" words for this activity, it is highly recommended that you use 10 or more words "
                                   "to make a good puzzle. If you find that you are not satisfied with the results, "
                                   "try coming back later and choosing more words...")
            : limit.text;
        check.notices.append({text, limit.title});
        if (limit.refuses) {
            check.refused = true;
            break;
        }
    }
    return check;
}

void packMarkedWords(SharedState& state, int markedCount)
{
    int k = 1;
    // k never passes i, so each copy reads an entry that has not yet been overwritten.
    for (int i = 1; i <= state.WordCount; ++i) {
        if (!state.WordFlags[i])
            continue;
        state.Words[k] = state.Words[i];
        state.Definitions[k] = state.Definitions[i];
        ++k;
    }
    // WordCount comes from markedCount, not from k, so the caller's count must match the number of
    // set flags.
    state.WordCount = int16_t(markedCount);
}

} // namespace WordMarking
