#pragma once

#include <QColor>

#include <cstdint>
#include <optional>

// The sign options chosen on the sign format screen.
namespace SignFormat {

// SignContent values.
inline constexpr int16_t WordAndDefinition = 1;
inline constexpr int16_t WordOnly = 2;
inline constexpr int16_t DefinitionOnly = 3;

// What the signs show for the preview labels that are visible; nullopt for a blank page.
std::optional<int16_t> contentFor(bool wordShown, bool definitionShown);

// Colour numbers hold red in the low byte, then green, then blue (0x00BBGGRR).
uint32_t colorNumber(const QColor& color);
QColor colorOfNumber(uint32_t number);

} // namespace SignFormat
