#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the worksheet window's formatting bar, apart from its controls.
namespace FormattingBar {

// The colour box's entries, by list position.
QStringList colorNames();
// The colour of a list position; nullopt for no position chosen.
std::optional<QColor> colorAt(int position);

// The size box's entries: 8 to 72 in steps of 2, sorted as text ("10", "12", ... "72", "8").
QStringList sizeEntries();

// "B", "I", "U": a selection wholly in the attribute loses it; one partly or not at all in it
// gets it throughout. wholeSelection is nullopt for a mixed selection.
bool toggled(std::optional<bool> wholeSelection);

// What the colour box shows for the worksheet box's selection colour (nullopt: several colours).
struct ColorBoxUpdate
{
    enum class Kind { Unchanged, BlackWithoutEntry, Entry } kind = Kind::Unchanged;
    int position = -1;
};
ColorBoxUpdate colorBoxFor(const std::optional<QColor>& selectionColor);

// A point size as the size box writes it ("12", "14.25").
QString sizeText(double points);

} // namespace FormattingBar
