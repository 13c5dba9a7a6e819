#pragma once

#include "lists/ListFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the list tools' list boxes show, and what an entry stands for.
namespace ListBoxes {

// The order of every sorted list box of lists: alphabetical without regard to case; entries equal
// but for case keep the order they were given in.
QStringList sorted(QStringList entries);

// A name line or entry that the merge and build dialogs warn about as a foreign-language list:
// "[" first and "]" third.
bool looksForeign(const QString& text);

// The merge's entry for a list: its name line as stored, then "(" + count + " words)", with no
// blank between: "Pets(12.5 words)".
QString mergeEntry(const ListFile::ListCount& list);
// Every list's entry in list-box order.
QStringList mergeEntries(const QList<ListFile::ListCount>& lists);
// "Merge lists:  52.5 words available in  3 word lists.": each number after a blank of its own.
QString mergeCaption(const QList<ListFile::ListCount>& lists);
// The name line an entry stands for: its text before the last "(", blanks kept.
QString nameLineOfMergeEntry(const QString& entry);

} // namespace ListBoxes
