#pragma once

#include "state/SharedState.h"

// Words in a random order without repeats, through the shared WordFlags: every flag is cleared,
// the flags of words 1 to count are set, then each draw picks random indexes until it hits a word
// still flagged and clears that flag.
namespace WordDraw {

// Clears every flag and flags words 1 to count.
void Flag(SharedState& state, int count);
// Flag(), then seeds the random generator from the clock.
void Start(SharedState& state, int count);
// The next word index (1 to count); call at most count times after Start.
int Next(SharedState& state, int count);

} // namespace WordDraw
