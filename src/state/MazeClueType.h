#pragma once

#include <cstdint>

// The values of MazeClueType: what the clue bank under a maze lists.
namespace MazeClue {

enum : int16_t {
    WordsInPathOrder = 1,
    DefinitionsInPathOrder = 2,
    WordsInListOrder = 3,
    DefinitionsInListOrder = 4,
    NoClues = 5,
};

} // namespace MazeClue
