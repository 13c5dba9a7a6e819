#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The card count the teacher types on the bingo set-up screen.
namespace BingoCardCount {

inline constexpr int MaxCharacters = 3;
inline constexpr int Fewest = 1;
inline constexpr int Most = 999;

// Whether the box may hold the text: digits and decimal points only, so that nothing else can
// be typed (or pasted) into it.
bool typable(const QString& text);

// The integer part of the number typed ("2.5" gives 2, "5." gives 5); nullopt when that is no
// count from 1 to 999 ("", ".", "..", "0", ".5", "2..").
std::optional<int16_t> parse(const QString& text);

} // namespace BingoCardCount
