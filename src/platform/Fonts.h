#pragma once

#include <QStringList>

// The fonts the windows name: the handwriting face "Primer Print" and the Windows faces are
// answered by faces Debian ships (Andika, and the metric-compatible Liberation faces).
namespace Fonts {

// Registers the substitutions; call once after the application object exists.
void install();
// The installed font families for the font boxes, sorted, always with "Times New Roman" and
// "Courier New" by those names.
QStringList screenFonts();

} // namespace Fonts
