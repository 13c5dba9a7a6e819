/*
 * Works on the list file's lines in memory: a list is its name line and the lines after it up to
 * the next "<New List>" separator, read as word/definition pairs. nameLineIndexes is the one scan
 * that the finders, counters, name test and removal build on, and writable checks a list's lines
 * before ListFile writes them.
 */
#include "lists/ListFormat.h"

#include "platform/files/TextFile.h"

#include <algorithm>
#include <iterator>

namespace {

bool prefixShape(const QString& line)
{
    // Only the shape, "[x]" at the start: hasLanguagePrefix adds the length rule, while nameExists
    // uses the shape alone.
    return line.size() >= 3 && line.at(0) == u'[' && line.at(2) == u']';
}

bool matches(const QString& nameLine, const QString& name, ListFormat::ListMatch match)
{
    using ListFormat::ListMatch;
    switch (match) {
    case ListMatch::ShownName:
        // Example: for the line "[F]Verbs", both "Verbs" and "[F]Verbs" match; case counts.
        return nameLine == name
            || (ListFormat::hasLanguagePrefix(nameLine) && nameLine.mid(3) == name);
    case ListMatch::ShownNameAnyCase:
        // A line of 3 or 4 characters keeps its brackets here, since withoutLanguagePrefix needs
        // at least 5.
        return ListFormat::withoutLanguagePrefix(nameLine).compare(name, Qt::CaseInsensitive) == 0;
    case ListMatch::NameLine:
        return nameLine == name;
    }
    return false;
}

} // namespace

namespace ListFormat {

bool isSeparator(const QString& line)
{
    return line == ListSeparator;
}

QString withoutBlanks(const QString& value)
{
    return value.trimmed();
}

bool isBlank(const QString& value)
{
    return withoutBlanks(value).isEmpty();
}

bool isKept(const WordEntry& entry)
{
    return !isBlank(entry.word) && !isBlank(entry.definition);
}

WordEntries keptPairs(const WordEntries& entries)
{
    WordEntries kept;
    std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(kept), isKept);
    return kept;
}

bool hasLanguagePrefix(const QString& nameLine)
{
    // Example: "[F]ab" is the name "ab" with a prefix; "[F]a" has only 4 characters, so it is a
    // plain name.
    return nameLine.size() >= 5 && prefixShape(nameLine);
}

QString withoutLanguagePrefix(const QString& nameLine)
{
    return hasLanguagePrefix(nameLine) ? nameLine.mid(3) : nameLine;
}

bool isEmptyStore(const QStringList& lines)
{
    // Only the first line is looked at, so lists after an empty or "No Lists" first line count as
    // none.
    return lines.isEmpty() || lines.first().isEmpty() || lines.first() == EmptyStoreMarker;
}

QList<int> nameLineIndexes(const QStringList& lines)
{
    QList<int> indexes;
    const int n = lines.size();
    for (int i = 0; i < n; ++i) {
        const bool startsList = i == 0 || isSeparator(lines.at(i - 1));
        if (startsList && !isSeparator(lines.at(i)))
            indexes += i;
    }
    return indexes;
}

int listEnd(const QStringList& lines, int nameIndex)
{
    const int n = lines.size();
    int end = nameIndex + 1;
    while (end < n && !isSeparator(lines.at(end)))
        ++end;
    return end;
}

double wordCount(const QStringList& lines, int nameIndex)
{
    // Example: a name line followed by 5 lines before the next separator counts 2.5 words.
    return (listEnd(lines, nameIndex) - nameIndex - 1) / 2.0;
}

int findList(const QStringList& lines, const QString& name, ListMatch match)
{
    for (const int index : nameLineIndexes(lines))
        if (matches(lines.at(index), name, match))
            return index;
    return -1;
}

bool nameExists(const QStringList& lines, const QString& typedName)
{
    const QString typed = withoutBlanks(typedName).toLower();
    if (typed == EmptyStoreMarker.toLower() || typed == ListSeparator.toLower())
        return true;
    const auto same = [&typed](const QString& name) { return withoutBlanks(name).toLower() == typed; };
    for (const int index : nameLineIndexes(lines)) {
        const QString& line = lines.at(index);
        // Without "[x]" also where the line is too short for the readers to see a prefix: a
        // second one-letter list in that language would get the very same name line.
        if (same(line) || (prefixShape(line) && same(line.mid(3))))
            return true;
    }
    return false;
}

WordEntries entriesOf(const QStringList& lines, int nameIndex)
{
    WordEntries entries;
    const int end = listEnd(lines, nameIndex);
    for (int i = nameIndex + 1; i < end; i += 2)
        entries += WordEntry{lines.at(i), i + 1 < end ? lines.at(i + 1) : QString()};
    return entries;
}

void removeListAt(QStringList& lines, int nameIndex)
{
    // Whether this list is first is settled before the removal, because the indexes shift
    // afterwards.
    const bool first = nameLineIndexes(lines).value(0, -1) == nameIndex;
    int start = nameIndex;
    // The separator that opened this list goes with it, and the separator after it stays to part
    // the lists on either side.
    if (start > 0 && isSeparator(lines.at(start - 1)))
        --start;
    lines.remove(start, listEnd(lines, nameIndex) - start);
    if (first)
        while (!lines.isEmpty() && isSeparator(lines.first()))
            lines.removeFirst();
}

void dropLeadingBlanksAndSeparators(QStringList& lines)
{
    int n = 0;
    while (n < lines.size() && (lines.at(n).isEmpty() || isSeparator(lines.at(n))))
        ++n;
    lines.remove(0, n);
}

QStringList listLines(const QString& nameLine, const WordEntries& entries)
{
    QStringList lines;
    lines.reserve(1 + 2 * entries.size());
    lines += nameLine;
    for (const WordEntry& entry : entries) {
        lines += entry.word;
        lines += entry.definition;
    }
    return lines;
}

bool writable(const QStringList& lines)
{
    for (const QString& line : lines)
        if (isSeparator(line) || line.contains(u'\r') || line.contains(u'\n')
            || !TextFile::representable(line))
            return false;
    return true;
}

} // namespace ListFormat
