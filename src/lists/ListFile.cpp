/*
 * Reads the vocabulary list file and carries out each change to it through TextFile, leaving the
 * line rules to ListFormat. The readers take the lines, with an unreadable file read as none, and
 * hand them to ListFormat. A change first checks the new list's lines, then passes an edit to
 * change(), which runs it on the file's current lines under the lock. The edit's own Status is
 * carried out through a captured variable, and statusOf folds it with TextFile's outcome into one
 * Status. failureMessage turns a status other than Ok into what a window says, preferring a
 * refusal text the write carried.
 */
#include "lists/ListFile.h"

#include "platform/files/FilePlace.h"
#include "platform/files/TextFile.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

using namespace ListFormat;

namespace {

using ListFile::Status;

// What a window says where the read at the place gave no lines.
QString unreadableMessage(const FilePlace& place, const QString& path)
{
    // A refused link on the way is reported with the place's own message, ahead of the missing and
    // unreadable cases.
    if (!place.refusedLink().isEmpty())
        return place.refusedLinkMessage();
    const QString named = QDir::toNativeSeparators(path);
    if (place.isMissing())
        return QStringLiteral("The vocabulary list file %1 cannot be found. Your word lists cannot be shown "
                              "until it is put back.").arg(named);
    return QStringLiteral("The vocabulary list file %1 cannot be read. Your word lists cannot be shown "
                          "until it can be read again.").arg(named);
}

// An empty path never reaches the file layer and is reported as a settings fault; with
// Missing::Fails a missing file gives no lines and the missing message, with ReadsEmpty it reads
// as no lines.
ListFile::FileLines readAt(const QString& path, TextFile::Missing missing)
{
    if (path.isEmpty())
        return {std::nullopt,
                QStringLiteral("The settings file names no vocabulary list file, so no word lists can be shown.")};
    const FilePlace place(path);
    auto lines = TextFile::readLines(place, missing);
    if (!lines)
        return {std::nullopt, unreadableMessage(place, path)};
    return {std::move(lines), QString()};
}

// What a write came to, each refusal under a status of its own; `refused` is the change's own
// reason for writing nothing.
Status statusOf(TextFile::Outcome outcome, Status refused)
{
    // Unchanged means the edit asked for no rewrite, so the change's own refusal, such as
    // ListNotFound, is reported rather than Ok.
    switch (outcome) {
    case TextFile::Outcome::Written:
        return Status::Ok;
    case TextFile::Outcome::Unchanged:
        return refused;
    case TextFile::Outcome::Unreadable:
        return Status::ReadFailed;
    case TextFile::Outcome::Unwritten:
        return Status::WriteFailed;
    case TextFile::Outcome::Busy:
        return Status::Busy;
    case TextFile::Outcome::LockBlocked:
        return Status::LockBlocked;
    case TextFile::Outcome::Nested:
        return Status::Nested;
    case TextFile::Outcome::RefusedLink:
        return Status::RefusedLink;
    case TextFile::Outcome::OwnerOnlyFolder:
        return Status::OwnerOnlyFolder;
    case TextFile::Outcome::NoAccessList:
        return Status::NoAccessList;
    }
    // An outcome outside the listed cases counts as a failed write.
    return Status::WriteFailed;
}

ListFile::Changed changedBy(const TextFile::Changed& changed, Status refused)
{
    return {statusOf(changed.outcome, refused), changed.refusal};
}

// Makes the change on the lines of the file as it is now and writes them back, all under the
// file's lock: another copy's change that came in between is kept. A change that returns another
// status than Ok writes nothing.
ListFile::Changed change(const QString& path, const std::function<Status(QStringList& lines)>& edit)
{
    // Starts at Ok and is set by the edit inside changeLines, so the edit's reason is still known
    // after changeLines returns; changeLines itself only sees Rewritten or None.
    Status refused = Status::Ok;
    const TextFile::Changed changed =
        TextFile::changeLines(path, TextFile::Missing::ReadsEmpty, [&](QStringList& lines) {
            refused = edit(lines);
            // Any status but Ok maps to Edit::None, so nothing is written and the reason comes
            // back through refused.
            return refused == Status::Ok ? TextFile::Edit::Rewritten : TextFile::Edit::None;
        });
    return changedBy(changed, refused);
}

// Whatever stands before the first list: blank lines, separators and the empty-store marker.
void dropEverythingBeforeFirstList(QStringList& lines)
{
    for (;;) {
        // Loops because "No Lists" may be followed by more blanks, separators or markers; each
        // pass strips those and then one marker.
        dropLeadingBlanksAndSeparators(lines);
        if (lines.isEmpty() || lines.first() != EmptyStoreMarker)
            return;
        lines.removeFirst();
    }
}

// The new list becomes the last one; a separator goes before it only when lists stand before it.
void putAtEnd(QStringList& lines, const QStringList& newLines)
{
    dropEverythingBeforeFirstList(lines);
    if (!lines.isEmpty())
        lines += ListSeparator;
    lines += newLines;
}

// Every list written holds a word with a definition that the list choice loads.
bool holdsAWord(const WordEntries& entries)
{
    return std::any_of(entries.cbegin(), entries.cend(), isKept);
}

} // namespace

namespace ListFile {

QStringList ReadListNames(const QString& path, NamePrefix prefix)
{
    // A missing or unreadable file reads as no lines, so it yields no names rather than an error.
    return ReadListNames(TextFile::readLines(path).value_or(QStringList()), prefix);
}

QStringList ReadListNames(const QStringList& lines, NamePrefix prefix)
{
    QStringList names;
    // Only the first line decides this, so lists standing after an empty first line or "No Lists"
    // are not read.
    if (isEmptyStore(lines))
        return names;
    for (const int index : nameLineIndexes(lines)) {
        const QString& line = lines.at(index);
        names += prefix == NamePrefix::Remove ? withoutLanguagePrefix(line) : line;
    }
    return names;
}

QList<ListCount> readListNamesWithCounts(const QString& path)
{
    return readListNamesWithCounts(TextFile::readLines(path).value_or(QStringList()));
}

QList<ListCount> readListNamesWithCounts(const QStringList& lines)
{
    QList<ListCount> counts;
    if (isEmptyStore(lines))
        return counts;
    // A count may end in .5 when a list's last word has no definition line.
    for (const int index : nameLineIndexes(lines))
        counts += ListCount{lines.at(index), wordCount(lines, index)};
    return counts;
}

bool ListNameExists(const QString& path, const QString& typedName)
{
    // Reads the file anew at each call, so the test sees names that another copy added after the
    // window opened.
    return nameExists(TextFile::readLines(path).value_or(QStringList()), typedName);
}

bool IsWordsOnlyList(const QString& path, const QString& shownName)
{
    const QStringList lines = TextFile::readLines(path).value_or(QStringList());
    const int index = findList(lines, shownName, ListMatch::ShownNameAnyCase);
    if (index < 0)
        return false;
    // The first definition is two lines below the name line (name, word, definition); a list with
    // fewer than two lines after its name is not words-only.
    const int firstDefinition = index + 2;
    return firstDefinition < listEnd(lines, index) && lines.at(firstDefinition) == WordsOnlyMarker;
}

FileLines readFileLines(const QString& path)
{
    return readAt(path, TextFile::Missing::Fails);
}

ListContent ReadList(const QString& path, const QString& name, ListMatch match)
{
    // With ReadsEmpty a missing file reads as no lines and comes out as ListNotFound, not
    // ReadFailed.
    const FileLines read = readAt(path, TextFile::Missing::ReadsEmpty);
    if (!read.lines)
        return {Status::ReadFailed, {}, {}, read.unreadable};
    const QStringList& lines = *read.lines;
    const int index = findList(lines, name, match);
    if (index < 0)
        return {Status::ListNotFound, {}, {}, {}};
    return {Status::Ok, lines.at(index), entriesOf(lines, index), {}};
}

Changed RemoveList(const QString& path, const QString& shownName)
{
    return change(path, [&](QStringList& lines) {
        const int index = findList(lines, shownName, ListMatch::ShownName);
        if (index < 0)
            return Status::ListNotFound;
        removeListAt(lines, index);
        // With the last list gone, "No Lists" is written so the file is not left without lines.
        if (lines.isEmpty())
            lines += EmptyStoreMarker;
        return Status::Ok;
    });
}

Changed ReplaceList(const QString& path, const QString& loadedNameLine, const QString& newNameLine,
                    const WordEntries& entries)
{
    // Both checks run before the file is locked, so a refused list never touches the file.
    if (!holdsAWord(entries))
        return Status::NoWords;
    const QStringList newLines = listLines(newNameLine, entries);
    if (!writable(newLines))
        return Status::InvalidText;
    return change(path, [&](QStringList& lines) {
        // Found by the exact name line it was loaded under, so a list renamed meanwhile by another
        // copy gives ListNotFound instead of another list being replaced.
        const int index = findList(lines, loadedNameLine, ListMatch::NameLine);
        if (index < 0)
            return Status::ListNotFound;
        removeListAt(lines, index);
        // The list moves to the end of the file. Example: replacing the only list leaves no lines,
        // then "<New List>" and the new lines; the drop below then takes the separator off the
        // top.
        lines += ListSeparator;
        lines += newLines;
        dropLeadingBlanksAndSeparators(lines);
        return Status::Ok;
    });
}

Changed AddNewList(const QString& path, const QString& name, const QString& languageCode,
                   const WordEntries& entries)
{
    if (!holdsAWord(entries))
        return Status::NoWords;
    // Example: name "Verbs" with code "F" gives "[F]Verbs"; an empty code leaves the name bare.
    const QString nameLine = languageCode.isEmpty()
        ? name
        : QLatin1Char('[') + languageCode + QLatin1Char(']') + name;
    const QStringList newLines = listLines(nameLine, entries);
    if (!writable(newLines))
        return Status::InvalidText;
    return change(path, [&](QStringList& lines) {
        putAtEnd(lines, newLines);
        return Status::Ok;
    });
}

Changed AppendList(const QString& path, const QString& name, const WordEntries& entries)
{
    // Blank pairs are dropped here, while AddNewList and ReplaceList write every pair once one of
    // them is kept.
    const WordEntries kept = keptPairs(entries);
    if (kept.isEmpty())
        return Status::NoWords;
    const QStringList newLines = listLines(name, kept);
    if (!writable(newLines))
        return Status::InvalidText;
    // Calls changeLines directly rather than through change(): the usual case only adds lines at
    // the end and returns Edit::Added, which no other writer here does.
    const TextFile::Changed changed =
        TextFile::changeLines(path, TextFile::Missing::ReadsEmpty, [&](QStringList& lines) {
            // A file changed meanwhile into an empty store must not hide the new list behind
            // "No Lists".
            if (isEmptyStore(lines)) {
                putAtEnd(lines, newLines);
                return TextFile::Edit::Rewritten;
            }
            // Unlike putAtEnd, leading blanks and separators of the file stay as they are.
            lines += ListSeparator;
            lines += newLines;
            return TextFile::Edit::Added;
        });
    // The edit never declines to write, so Ok is passed as its own reason.
    return changedBy(changed, Status::Ok);
}

QString failureMessage(const Changed& changed, const QString& path)
{
    // A refusal text that the write carried takes the place of the status's own message.
    if (changed.refusal)
        return *changed.refusal;
    const QString named = QDir::toNativeSeparators(path);
    switch (changed.status) {
    case Status::ListNotFound:
        return QStringLiteral("The list is no longer in the vocabulary list file %1, which was changed meanwhile, so "
                              "the file was not changed.").arg(named);
    case Status::ReadFailed:
        return QStringLiteral("The vocabulary list file %1 cannot be read, so it was not changed.").arg(named);
    case Status::WriteFailed:
    // Each refusal before writing shares the write-failure message unless it carried a text of its
    // own, checked above.
    case Status::Busy:
    case Status::LockBlocked:
    case Status::Nested:
    case Status::RefusedLink:
    case Status::OwnerOnlyFolder:
    case Status::NoAccessList:
        return QStringLiteral("The vocabulary list file %1 cannot be written, so it was not changed.").arg(named);
    case Status::NoWords:
        return QStringLiteral("Every word of the new list, or its definition, is blank, so the list was not made. "
                              "A list needs at least one word with its definition.");
    case Status::InvalidText:
        return QStringLiteral("The list holds text that the vocabulary list file %1 cannot hold, so the file was not "
                              "changed.").arg(named);
    case Status::Ok:
        break;
    }
    // Ok has no message and yields an empty string.
    return QString();
}

QString wordCountText(double count)
{
    // The counts are in halves, so one decimal is enough. Example: 12.0 gives "12" and 12.5 gives
    // "12.5".
    const double whole = std::floor(count);
    return count == whole ? QString::number(static_cast<qint64>(whole))
                          : QString::number(count, 'f', 1);
}

} // namespace ListFile
