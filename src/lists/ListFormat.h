#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The vocabulary list file, line by line: name lines, word/definition pairs and "<New List>"
// separators. Everything here works on the file's lines in memory; ListFile.h reads and writes.
namespace ListFormat {

inline const QString ListSeparator = QStringLiteral("<New List>");
inline const QString EmptyStoreMarker = QStringLiteral("No Lists");
inline const QString WordsOnlyMarker = QStringLiteral("-----");

struct WordEntry
{
    QString word;
    QString definition;

    bool operator==(const WordEntry&) const = default;
};
using WordEntries = QList<WordEntry>;

// Whether list names come back with their language prefix ("[F]Name") or without it.
enum class NamePrefix { Keep, Remove };

// How a caller's name is compared with the name lines.
enum class ListMatch {
    // The name as shown without prefix: equal to the line, or to the line's text after its prefix.
    ShownName,
    // The name as shown, compared with the line's text after a recognised prefix, ignoring case.
    ShownNameAnyCase,
    // The name line itself, prefix included: equal to the line.
    NameLine,
};

bool isSeparator(const QString& line);

// The list file's blanks are whitespace of any kind: a blank, a tab, a non-breaking space, any
// other Unicode space. The list choice drops a line made only of them and compares names with
// them taken off both ends, so every check of typed text and every writer does the same.
QString withoutBlanks(const QString& value);
bool isBlank(const QString& value);
// A pair the list choice loads: neither its word nor its definition is blank.
bool isKept(const WordEntry& entry);
// The pairs the list choice would load, in order.
WordEntries keptPairs(const WordEntries& entries);

// A recognised prefix: at least 5 characters, "[" first and "]" third.
bool hasLanguagePrefix(const QString& nameLine);
// The name line with a recognised prefix taken off.
QString withoutLanguagePrefix(const QString& nameLine);

// No list: the first line is "No Lists" or empty, or there is no line.
bool isEmptyStore(const QStringList& lines);

// The index of every name line in file order: line 1 and every line after a separator. A
// separator is never a name: a separator at the top or two in a row stand for no list.
QList<int> nameLineIndexes(const QStringList& lines);

// One past the last line of the list whose name line is at nameIndex: the next separator or the end.
int listEnd(const QStringList& lines, int nameIndex);

// Half the lines after the name line (an odd number of them leaves a half).
double wordCount(const QStringList& lines, int nameIndex);

// The index of the first name line that matches, or -1.
int findList(const QStringList& lines, const QString& name, ListMatch match);

// The name lines compared without regard to case or to blanks around them, whole and, where a
// line begins with "[x]", without it, even when it is too short to carry a recognised prefix.
// "No Lists" and "<New List>" are always taken: a list of either name would be read as an empty
// store or as a separator.
bool nameExists(const QStringList& lines, const QString& typedName);

// The words of the list at nameIndex as pairs; a last word without its definition line gets an
// empty definition, so that nothing typed is lost when the list is written back.
WordEntries entriesOf(const QStringList& lines, int nameIndex);

// Takes out the list at nameIndex with the separator before it; when it was the first list, the
// separators left at the top go too, so that the next list's name becomes line 1.
void removeListAt(QStringList& lines, int nameIndex);

// Removes every leading line that is empty or a separator.
void dropLeadingBlanksAndSeparators(QStringList& lines);

// The lines of a list: its name line, then word and definition of every pair.
QStringList listLines(const QString& nameLine, const WordEntries& entries);

// True when every line can be written without breaking the format or losing text: none is a
// separator, none holds a line break, and every character has a Windows-1252 byte.
bool writable(const QStringList& lines);

} // namespace ListFormat
