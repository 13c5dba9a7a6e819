/*
 * Holds one SharedState as a function-local static, created on first use. resetSharedState assigns
 * a default-constructed value over it, which restores every field to its initial value.
 */
#include "state/SharedState.h"

#include <algorithm>

namespace {
SharedState& instance()
{
    static SharedState state;
    return state;
}
}

void SharedState::clearWordArrays()
{
    WordFlags.fill(false);
    clearWordsAndDefinitions();
}

bool SharedState::fillWordArrays(const QStringList& words, const QStringList& definitions)
{
    clearWordsAndDefinitions();
    const int count = int(std::min<qsizetype>(words.size(), MaxWords));
    for (int i = 0; i < count; ++i) {
        // Index 0 is left empty. When definitions is shorter than words, value(i) gives an empty
        // definition.
        Words[i + 1] = words.at(i);
        Definitions[i + 1] = definitions.value(i);
    }
    WordCount = int16_t(count);
    // Returns true only when words were dropped: with 1005 words, 1000 are stored and the result
    // is true.
    return words.size() > MaxWords;
}

void SharedState::clearWordsAndDefinitions()
{
    for (auto& d : Definitions)
        d.clear();
    for (auto& w : Words)
        w.clear();
}

SharedState& shared()
{
    return instance();
}

void resetSharedState()
{
    instance() = SharedState{};
}
