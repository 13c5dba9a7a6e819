/*
 * Forms the text of the list tools' list boxes: the case-blind sort, the foreign-list test, the
 * merge entries and caption, and the way back from an entry to its name line.
 */
#include "lists/ListBoxes.h"

#include <algorithm>

namespace ListBoxes {

QStringList sorted(QStringList entries)
{
    // A stable sort keeps entries that differ only in case in the order they came in.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

bool looksForeign(const QString& text)
{
    return text.size() >= 3 && text.at(0) == u'[' && text.at(2) == u']';
}

QString mergeEntry(const ListFile::ListCount& list)
{
    return list.name + QLatin1Char('(') + ListFile::wordCountText(list.wordCount) + QStringLiteral(" words)");
}

QStringList mergeEntries(const QList<ListFile::ListCount>& lists)
{
    QStringList entries;
    entries.reserve(lists.size());
    for (const ListFile::ListCount& list : lists)
        entries += mergeEntry(list);
    return sorted(entries);
}

QString mergeCaption(const QList<ListFile::ListCount>& lists)
{
    // Counts are doubles, so fractional totals add up as they are.
    double total = 0;
    for (const ListFile::ListCount& list : lists)
        total += list.wordCount;
    return QStringLiteral("Merge lists:  %1 words available in  %2 word lists.")
        .arg(ListFile::wordCountText(total))
        .arg(lists.size());
}

QString nameLineOfMergeEntry(const QString& entry)
{
    // Uses the last "(" so a name that contains one keeps it: "Pets (old)(12 words)" gives "Pets
    // (old)".
    const qsizetype open = entry.lastIndexOf(u'(');
    return open < 0 ? entry : entry.left(open);
}

} // namespace ListBoxes
