#pragma once

#include <QStringList>

class QFont;

// The fonts the windows name: the handwriting face "Primer Print" and the Windows faces are
// answered by faces Debian ships (Andika, and the metric-compatible Liberation faces; Liberation
// Sans for the controls' "MS Sans Serif" too).
namespace Fonts {

// Registers the substitutions; call once after the application object exists.
void install();
// The family of a name as the font database lists it: a family that two foundries make is
// listed once for each as "Family [Foundry]", and the family name alone chooses it all the same.
QString familyName(const QString& listed);
// The installed font families for the font boxes, each once by its family name, sorted, always
// with "Times New Roman" and "Courier New" by those names.
QStringList screenFonts();

// Text from web pages sizes its fonts in CSS pixels, 96 to the inch.
inline constexpr double PointsPerPixel = 72.0 / 96.0;
// The font's size in points, a size in pixels converted; -1 for a font without either.
double pointSize(const QFont& font);

} // namespace Fonts
