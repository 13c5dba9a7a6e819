#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A foreign-language list: its language code and its name without the language prefix.
struct ForeignList
{
    QString code;
    QString name;
};

// What the list choice shows: one entry per list, in file order, with its word count.
struct ListNames
{
    QStringList entries;             // "name (n words)" or "name (n words- no definitions)"
    QList<ForeignList> foreignLists; // in file order
    double totalWords = 0;
};

// The words of the chosen list, from its first kept pair on.
struct ChosenList
{
    QStringList words;
    QStringList definitions;
    bool overLimit = false; // the list held more pairs than could be loaded
};

// A words-only list chosen for an activity that uses definitions.
struct WordsOnlyWarning
{
    QString text;
    bool refused = false; // the activity cannot use such a list: the list choice stays
};

// The list choice's own reading of the vocabulary list file.
namespace ListChoice {

// The lists of the file's lines with their word counts (half a word for each kept line).
ListNames loadListNames(const QStringList& fileLines);

// "Choose a list: " + total + " words available in " + lists + " word lists.", each number with a
// leading blank.
QString caption(const ListNames& names);

// The index of the entry to select again: the first whose beginning equals lastChosen without
// regard to case, the first entry when lastChosen is empty, -1 when none.
int reselect(const QStringList& entries, const QString& lastChosen);

// The list's name from its entry: the text before the last "(", blanks around it removed.
QString listNameOfEntry(const QString& entry);

// The first foreign-language list of that name, blanks around either name not counted.
std::optional<ForeignList> findForeignList(const QList<ForeignList>& foreignLists, const QString& name);
// The name line a foreign-language list is stored under: "[" + code + "]" + name.
QString foreignNameLine(const ForeignList& list);

// The pairs of the list whose name line, blanks around it and around the name after a language
// prefix removed, equals nameLine likewise.
// Pairs with an empty or blank line are dropped; at most SharedState::MaxWords pairs are kept. Exchanged:
// the stored definitions become the words.
ChosenList loadChosenList(const QStringList& fileLines, const QString& nameLine, bool exchanged);

// The warning for a words-only list, by ActivityCode; nullopt for an activity that needs none.
std::optional<WordsOnlyWarning> wordsOnlyWarning(int activityCode);

} // namespace ListChoice
