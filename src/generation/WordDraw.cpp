/*
 * The draw state lives in the shared WordFlags, so Start must come before Next, and other code
 * that uses the flags in between changes the draw.
 */
#include "generation/WordDraw.h"

#include "platform/Random.h"

namespace WordDraw {

void Flag(SharedState& state, int count)
{
    state.WordFlags.fill(false);
    for (int k = 1; k <= count && k <= SharedState::MaxWords; ++k)
        state.WordFlags[k] = true;
}

void Start(SharedState& state, int count)
{
    Flag(state, count);
    Random::Randomize();
}

int Next(SharedState& state, int count)
{
    int k = 0;
    // Draws repeat until they hit a flagged index.
    do
        k = Random::Index(count);
    while (!state.WordFlags[k]);
    state.WordFlags[k] = false;
    return k;
}

} // namespace WordDraw
