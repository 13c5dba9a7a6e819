#pragma once

// The number of colours a display shows: 2 to the power of its bits per pixel.
namespace Module1 {

float CountDisplayColors(int bitsPerPixel);

} // namespace Module1
