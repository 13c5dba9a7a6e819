/*
 * Fills the region slots in three passes, using a local filled mark for each region. The first
 * pass gives one word to each colour, the second puts words into empty regions until the regions
 * or the words run out, and the third gives copies to the regions still empty. Words are drawn
 * through WordDraw, so each call resets WordFlags and reseeds the random generator.
 */
#include "generation/RegionAssignment.h"

#include "generation/WordDraw.h"
#include "platform/Random.h"

#include <algorithm>

void AssignWordsToRegions(SharedState& state)
{
    // Clamping keeps every loop inside the fixed arrays, and a negative count acts as zero.
    const int regions = std::clamp<int>(state.RegionCount, 0, SharedState::MaxRegionColors);
    const int words = std::clamp<int>(state.WordCount, 0, SharedState::MaxWords);
    state.RegionWords.fill(QString());
    state.RegionDefinitions.fill(QString());
    // Indexed like the regions, from 1; slot 0 is never used.
    std::array<bool, SharedState::MaxRegionColors + 1> filled{};

    WordDraw::Start(state, words);
    int drawn = 0;
    auto placeDrawnWord = [&](int r) {
        const int k = WordDraw::Next(state, words);
        ++drawn;
        state.RegionWords[r] = state.Words[k];
        state.RegionDefinitions[r] = state.Definitions[k];
        filled[r] = true;
    };
    auto firstEmptyRegion = [&] {
        int r = 1;
        while (filled[r])
            ++r;
        return r;
    };

    // Example: with region colours 2, 2, 5, 2 and three words, regions 1 and 3 get words here, the
    // loop below fills region 2, and region 4 later copies the word of region 1 or 2.
    for (int color = 1; color <= 8 && drawn < words; ++color) {
        for (int r = 1; r <= regions; ++r) {
            if (state.RegionColors[r] == color) {
                placeDrawnWord(r);
                break;
            }
        }
    }
    // With fewer regions than words every region gets a word of its own; otherwise every word is
    // placed and some regions are still empty.
    while (drawn < std::min(regions, words))
        placeDrawnWord(firstEmptyRegion());

    for (int r = 1; r <= regions; ++r) {
        if (filled[r])
            continue;
        auto sameColorWithWord = [&](int m) { return filled[m] && state.RegionColors[m] == state.RegionColors[r]; };
        bool found = false;
        for (int m = 1; m <= regions && !found; ++m)
            found = sameColorWithWord(m);
        if (!found)
            continue;
        // The scan above proved that such a region exists, so this loop ends.
        int m = 0;
        do
            m = Random::Index(regions);
        while (!sameColorWithWord(m));
        state.RegionWords[r] = state.RegionWords[m];
        state.RegionDefinitions[r] = state.RegionDefinitions[m];
        filled[r] = true;
    }
}
