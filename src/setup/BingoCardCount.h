#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The card count the teacher types on the bingo set-up screen.
namespace BingoCardCount {

inline constexpr int MaxCharacters = 3;
inline constexpr int Fewest = 1;
inline constexpr int Most = 999;

// The keys that reach the box: the digits, the decimal point, Enter and Backspace.
bool reachesBox(int ascii);

// The integer part of the number typed ("2.5" gives 2, "5." gives 5); nullopt when that is no
// count from 1 to 999 ("", ".", "..", "0", ".5", "2..", or anything pasted that is not a number).
std::optional<int16_t> parse(const QString& text);

} // namespace BingoCardCount
