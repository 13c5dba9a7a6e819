#pragma once

#include <cstdint>

// The values of ColorClueType: how the clues of a colour-in sheet (or a riddle word bank) are given.
namespace ColorClue {

constexpr int16_t Word = 1;
constexpr int16_t Definition = 2;
constexpr int16_t ScrambledWord = 3;

} // namespace ColorClue
