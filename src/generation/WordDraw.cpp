#include "generation/WordDraw.h"

#include "platform/Random.h"

namespace WordDraw {

void Start(SharedState& state, int count)
{
    state.WordFlags.fill(false);
    for (int k = 1; k <= count && k <= SharedState::MaxWords; ++k)
        state.WordFlags[k] = true;
    Random::Randomize();
}

int Next(SharedState& state, int count)
{
    int k = 0;
    do
        k = Random::Index(count);
    while (!state.WordFlags[k]);
    state.WordFlags[k] = false;
    return k;
}

} // namespace WordDraw
