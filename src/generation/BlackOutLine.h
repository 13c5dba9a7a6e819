#pragma once

#include <QString>

// The length of every BlackOut line.
constexpr int BlackOutLineLength = 20;

// The word in capitals with random capital letters inserted before its characters (never after
// the last one) until the line holds BlackOutLineLength characters. A word that is already that
// long, or longer, is returned in capitals alone. Draws from the program's random generator.
QString blackOutLine(const QString& word);
