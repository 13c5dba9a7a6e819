#pragma once

#include "state/SharedState.h"

// Puts the chosen words on the regions of a colour-in picture: RegionWords and
// RegionDefinitions 1 to RegionCount from Words and Definitions 1 to WordCount, by the regions'
// colours in RegionColors. Words are drawn at random without repeats (WordFlags). First the
// first region of each colour gets a word, then the regions still empty, in file order, until
// either the regions or the words run out; a region left over then shows a word that already
// stands in a region of its own colour. Drawing stops when no word is left, so with fewer words
// than colours some regions stay empty.
void AssignWordsToRegions(SharedState& state);
