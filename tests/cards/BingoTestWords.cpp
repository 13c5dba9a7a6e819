/*
 * Test helpers that replace the shared word list with given words and build lists of numbered
 * words.
 */
#include "BingoTestWords.h"

#include "state/SharedState.h"

void useBingoWords(const QStringList& words, bool withDefinitions)
{
    SharedState& state = shared();
    state.clearWordArrays();
    state.WordCount = int16_t(words.size());
    state.WordsOnlyList = !withDefinitions;
    // The shared arrays are filled from index 1, so the first word goes in Words[1].
    for (int i = 1; i <= words.size(); ++i) {
        state.Words[i] = words[i - 1];
        state.Definitions[i] = withDefinitions ? QStringLiteral("means ") + words[i - 1] : QStringLiteral("-----");
    }
}

QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words;
}
