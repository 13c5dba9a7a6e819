#include "state/SharedState.h"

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
