/*
 * Decides which display warnings to show at start-up from the colour count and the screen width in
 * twips. The colour-depth warning always comes before the width warning.
 */
#include "shell/DisplayWarnings.h"

#include <cmath>

namespace {
// Narrower than 800 pixels at 15 twips a pixel.
constexpr double MinimumWidthTwips = 12000;
// Only a 256-colour palette display is warned about; fewer colours are not.
constexpr float PaletteColours = 256;
}

QList<DisplayWarning> displayWarnings(float colours, double screenWidthTwips)
{
    QList<DisplayWarning> warnings;
    // The comparison is exact, so 256 colours warns while 16 or 65536 do not.
    if (colours == PaletteColours)
        warnings.append({QStringLiteral("This program will run best at a 16-bit color depth or higher. Although it will "
                                        "run at your current resolution, it is recommended that you change your display "
                                        "settings for the best quality."),
                         QString()});
    // Example: 640 pixels at 15 twips a pixel is 9600 twips, below 12000, so the warning is added.
    if (screenWidthTwips < MinimumWidthTwips)
        warnings.append({QStringLiteral("This program was made to run best at 800x600, resolution or higher. Please be "
                                        "aware that running it in the current resolution may cause unexpected errors."),
                         QLatin1Char(' ') + QString::number(std::lround(screenWidthTwips))});
    return warnings;
}
