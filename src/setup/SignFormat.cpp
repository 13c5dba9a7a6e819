/*
 * Turns the visible preview labels into a sign content code, and packs colours into numbers with
 * red in the low byte and unpacks them again.
 */
#include "setup/SignFormat.h"

namespace SignFormat {

std::optional<int16_t> contentFor(bool wordShown, bool definitionShown)
{
    if (wordShown && definitionShown)
        return WordAndDefinition;
    if (wordShown)
        return WordOnly;
    if (definitionShown)
        return DefinitionOnly;
    return std::nullopt;
}

uint32_t colorNumber(const QColor& color)
{
    // Example: red (255,0,0) gives 0x0000FF and blue (0,0,255) gives 0xFF0000; colorOfNumber masks
    // each byte back out.
    return uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16;
}

QColor colorOfNumber(uint32_t number)
{
    return QColor(int(number & 0xFF), int(number >> 8 & 0xFF), int(number >> 16 & 0xFF));
}

} // namespace SignFormat
