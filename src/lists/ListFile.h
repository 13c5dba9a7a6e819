#pragma once

#include "lists/ListFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The operations every window performs on the vocabulary list file. Each one opens the file at
// the path it is given (the windows pass shared().ListFilePath), and closes it before returning.
// A missing file reads as a file without lines. Every change reads the file as it is when it
// writes and makes its one change on those lines, under the lock that every copy of the program
// takes (TextFile::changeLines), so that another program on the same linked file loses nothing;
// a window never writes back lines it read earlier. Writes go through a temporary file and a
// rename (so a file whose folder cannot be written cannot be changed): a failed write leaves the
// old file whole and is reported.
namespace ListFile {

using ListFormat::ListMatch;
using ListFormat::NamePrefix;
using ListFormat::WordEntries;
using ListFormat::WordEntry;

enum class Status {
    Ok,
    // No name line matches: the file was changed from outside. Nothing was written.
    ListNotFound,
    // The file exists but cannot be read. Nothing was written.
    ReadFailed,
    // The new file could not be written; the old one is unchanged.
    WriteFailed,
    // A name, word or definition is "<New List>" or holds a line break, which the file cannot
    // hold without breaking its lists apart, or a character that a Windows-1252 file cannot hold
    // (TextFile::firstUnstorableCharacter names it). Nothing was written.
    InvalidText,
    // No pair of the new list has both a word and a definition that are not blank: every list
    // written holds at least one word. Nothing was written.
    NoWords,
    // The write was refused before anything was written, each for the reason of the
    // TextFile::Outcome of its name.
    Busy,
    LockBlocked,
    Nested,
    RefusedLink,
    OwnerOnlyFolder,
    NoAccessList,
};

// What a change of the file came to and, where a write was refused before anything was written
// (Busy to NoAccessList), what a window says, as the write found it (TextFile::Changed).
struct Changed
{
    // From a status alone, as a change that no write refused ends.
    Changed(Status status, std::optional<QString> refusal = std::nullopt)
        : status(status)
        , refusal(std::move(refusal))
    {
    }

    Status status;
    std::optional<QString> refusal;
};

struct ListCount
{
    QString name; // the name line as stored, prefix included
    double wordCount = 0;
};

struct ListContent
{
    Status status = Status::ListNotFound;
    QString nameLine; // as stored, prefix included
    WordEntries entries;
    QString unreadable; // where the file could not be read, what a window says (FileLines)
};

// The lines of the list file or, where it gave none, what a window says: no path was set (a
// damaged settings file), a link on the way was refused, the file is missing or it cannot be
// read, as the read's one walk found it. Without a word of why, the teacher's lists would look
// gone.
struct FileLines
{
    std::optional<QStringList> lines;
    QString unreadable;
};
FileLines readFileLines(const QString& path);

// The name of every list in file order; none for an empty store or an unreadable file.
QStringList ReadListNames(const QString& path, NamePrefix prefix);
// The same over lines already read.
QStringList ReadListNames(const QStringList& lines, NamePrefix prefix);
// Every list's name line as stored, with its word count.
QList<ListCount> readListNamesWithCounts(const QString& path);
QList<ListCount> readListNamesWithCounts(const QStringList& lines);

// The duplicate-name test of the create, rename, build and merge paths.
bool ListNameExists(const QString& path, const QString& typedName);

// Whether the list's first definition line is "-----"; false when the list is not found.
bool IsWordsOnlyList(const QString& path, const QString& shownName);

// The first list whose name line matches, with its word/definition pairs in file order; a
// missing file holds no list.
ListContent ReadList(const QString& path, const QString& name, ListMatch match);

// Removes the first list shown under that name (the delete dialog's names, without prefix).
Changed RemoveList(const QString& path, const QString& shownName);

// Writes the list found by the name line it was loaded under anew, at the end of the file; NoWords
// when no pair has both a word and a definition that are not blank (ListFormat::isKept).
Changed ReplaceList(const QString& path, const QString& loadedNameLine, const QString& newNameLine,
                    const WordEntries& entries);

// Adds a new list at the end of the file; a language code puts "[code]" before the name. NoWords
// as ReplaceList.
Changed AddNewList(const QString& path, const QString& name, const QString& languageCode,
                   const WordEntries& entries);

// Appends a built or merged list (a normal list, no prefix), leaving out every pair whose word or
// definition is blank (ListFormat::isKept); NoWords when none is left.
Changed AppendList(const QString& path, const QString& name, const WordEntries& entries);

// What a window says when a change to the list file failed (a status other than Ok); the file
// was left as it was.
QString failureMessage(const Changed& changed, const QString& path);

// A word count as the windows show it: "12", or "12.5" for a list that ends in half a pair.
QString wordCountText(double count);

} // namespace ListFile
