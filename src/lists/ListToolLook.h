#pragma once

#include "lists/ListFile.h"

#include <QAnyStringView>
#include <QColor>
#include <QStringList>

class ListBox;
class QFont;
class QListWidget;
class QWidget;

// What the list tools' windows share: their list boxes and the list file's lines behind them.
namespace ListToolLook {

inline const QColor LightYellow{255, 255, 192};
inline const QColor PaleYellow{255, 255, 128};

// The lines of the list file at shared().ListFilePath. A file that is missing or cannot be read is
// said in a message first; the tool then lists nothing.
QStringList listFileLines();

// "The list "Pets" is no longer in the vocabulary list file ..., which was changed meanwhile."
QString listGoneMessage(const QString& name);

// The list of that name from the list file at shared().ListFilePath; when the file cannot be read
// or no longer holds it, a message says so first and no words come back.
ListFile::ListContent readList(const QString& name, ListFile::ListMatch match);

// Asks whether words of a foreign-language list may go into a new list that will be a normal one;
// true on Yes.
bool mergeForeignWords();

// A list box named `name` in the font. With `toggling`, each click selects or deselects an entry
// and several may be selected.
ListBox* makeListBox(QAnyStringView name, const QFont& font, QWidget* parent, bool toggling = false);
// The box shows the entries, none selected.
void fill(QListWidget* box, const QStringList& entries);
// The texts of the selected entries, in the box's order.
QStringList selectedTexts(const QListWidget* box);
// The text of the selected entry, or empty.
QString selectedText(const QListWidget* box);

} // namespace ListToolLook
