#pragma once

#include <QString>

#include <array>

// How a definition is broken into the three lines a card has room for.
namespace DefinitionLines {

// Characters per line at a definition size: 64 - 2.2 x size, rounded. Sizes of 30 and more give
// zero or less.
int lineWidth(int definitionSize);

// Breaks the definition at the last blank or hyphen within `width` characters (the hyphen stays,
// the blank goes), or cuts it after exactly `width` characters where none stands at positions 2
// to `width`. A definition that fits is one line as it stands, blanks included; what does not fit
// on three lines is dropped. A width below 1 counts as 1, so every definition size gets lines.
std::array<QString, 3> split(const QString& definition, int width);

} // namespace DefinitionLines
