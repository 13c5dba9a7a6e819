/*
 * Turns bits per pixel into a colour count: 2^8 is 256.
 */
#include "shell/Module1.h"

#include <cmath>

namespace Module1 {

float CountDisplayColors(int bitsPerPixel)
{
    return std::exp2(static_cast<float>(bitsPerPixel));
}

} // namespace Module1
