// Random vocabulary list files through every list operation: nothing may crash, the readers and
// the writers that find nothing must leave the file byte for byte, and on files whose lists all
// have a real name every writer must keep the other lists as they were.

#include "FuzzInput.h"
#include "ListFuzzSupport.h"
#include "lists/ListFile.h"
#include "lists/ListFormat.h"
#include "platform/files/TextFile.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

using namespace ListFormat;
using ListFile::Status;

namespace {

// Truncates and rewrites the shared list file, so each writer test starts from the same original
// bytes.
void put(const QByteArray& bytes)
{
    QFile file(listPath());
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
    file.write(bytes);
}

// Every list has a name that no clean-up takes for junk, so the name list is predictable.
bool tidy(const QStringList& lines)
{
    // False when the file has no lists or any name line is empty or the empty-store marker; only
    // otherwise do the name-list comparisons apply.
    const QList<int> names = nameLineIndexes(lines);
    if (names.isEmpty())
        return false;
    for (const int index : names)
        if (lines.at(index).isEmpty() || lines.at(index) == EmptyStoreMarker)
            return false;
    return true;
}

QStringList namesKept(const QStringList& lines)
{
    return ListFile::ReadListNames(lines, NamePrefix::Keep);
}

// Runs every reader on the file and ignores their results, except that word counts must not be
// negative; the bytes must then be unchanged.
void readersLeaveTheFile(const QByteArray& original, const QString& name)
{
    ListFile::ReadListNames(listPath(), NamePrefix::Keep);
    ListFile::ReadListNames(listPath(), NamePrefix::Remove);
    for (const ListFile::ListCount& c : ListFile::readListNamesWithCounts(listPath()))
        check(c.wordCount >= 0, "negative word count");
    ListFile::ListNameExists(listPath(), name);
    ListFile::IsWordsOnlyList(listPath(), name);
    for (const ListMatch match : {ListMatch::ShownName, ListMatch::ShownNameAnyCase, ListMatch::NameLine})
        ListFile::ReadList(listPath(), name, match);
    check(stored() == original, "a reader changed the file");
}

void writersThatFindNothingLeaveTheFile(const QByteArray& original, const QString& name,
                                        const ListFile::WordEntries& entries)
{
    // A name missing by shown name must make RemoveList report ListNotFound and write nothing. A
    // name missing as a whole name line, if it is writable, must do the same for ReplaceList.
    if (ListFile::ReadList(listPath(), name, ListMatch::ShownName).status == Status::ListNotFound) {
        check(ListFile::RemoveList(listPath(), name).status == Status::ListNotFound, "removed a missing list");
        check(stored() == original, "removing a missing list changed the file");
    }
    if (ListFile::ReadList(listPath(), name, ListMatch::NameLine).status == Status::ListNotFound
        && writable({name})) {
        check(ListFile::ReplaceList(listPath(), name, name, entries).status == Status::ListNotFound,
              "replaced a missing list");
        check(stored() == original, "replacing a missing list changed the file");
    }
}

// The list is picked by pick modulo the list count and removed by its shown name. The first match
// for that shown name may be an earlier list, so the expected names drop the list findList()
// finds. Removing the only list must leave exactly the empty-store line.
void removeOne(const QByteArray& original, const QStringList& lines, int pick)
{
    const QList<int> names = nameLineIndexes(lines);
    if (names.isEmpty())
        return;
    const int chosen = pick % names.size();
    const QString shown = withoutLanguagePrefix(lines.at(names.at(chosen)));
    const int found = findList(lines, shown, ListMatch::ShownName);
    check(found >= 0, "a shown name was not found");
    put(original);
    check(ListFile::RemoveList(listPath(), shown).status == Status::Ok, "remove failed");
    if (!tidy(lines))
        return;
    QStringList expected = namesKept(lines);
    expected.removeAt(names.indexOf(found));
    if (expected.isEmpty())
        check(stored() == "No Lists\r\n", "an emptied file is not the empty-store marker");
    else
        check(namesKept(storedLines()) == expected, "remove changed another list");
}

// Replaces a picked list, found by its exact name line, with its own words under newName. No kept
// pairs must give NoWords and an unwritable name InvalidText, both leaving the file untouched;
// otherwise Ok.
void replaceOne(const QByteArray& original, const QStringList& lines, int pick,
                const QString& newName)
{
    const QList<int> names = nameLineIndexes(lines);
    if (names.isEmpty())
        return;
    const int chosen = names.at(pick % names.size());
    const QString nameLine = lines.at(chosen);
    const int found = findList(lines, nameLine, ListMatch::NameLine);
    const ListFile::WordEntries entries = entriesOf(lines, found);
    // The remove above changed the file, so the original goes back first.
    put(original);
    const Status status = ListFile::ReplaceList(listPath(), nameLine, newName, entries).status;
    if (keptPairs(entries).isEmpty()) {
        check(status == Status::NoWords && stored() == original, "wrote a list without words");
        return;
    }
    if (!writable({newName})) {
        check(status == Status::InvalidText && stored() == original, "wrote an unwritable name");
        return;
    }
    check(status == Status::Ok, "replace failed");
    if (!tidy(lines) || newName.isEmpty() || newName == EmptyStoreMarker)
        return;
    QStringList expected = namesKept(lines);
    expected.removeAt(names.indexOf(found));
    expected += newName;
    const QStringList after = storedLines();
    check(namesKept(after) == expected, "replace changed another list");
    // The replaced list is expected last, holding the same entries.
    check(entriesOf(after, nameLineIndexes(after).last()) == entries, "replace lost words");
}

// AddNewList writes "[code]name" when a code is given, so code "F" and name "abc" give "[F]abc";
// AppendList takes no code and keeps only keptPairs(). Whether the lines to be written are
// writable decides if InvalidText is expected.
void addAtTheEnd(const QByteArray& original, const QStringList& lines, const QString& name,
                 const QString& code, const ListFile::WordEntries& entries, bool append)
{
    put(original);
    const Status status = append ? ListFile::AppendList(listPath(), name, entries).status
                                 : ListFile::AddNewList(listPath(), name, code, entries).status;
    const QString nameLine = append || code.isEmpty()
        ? name
        : QLatin1Char('[') + code + QLatin1Char(']') + name;
    const QStringList written = listLines(nameLine, append ? keptPairs(entries) : entries);
    if (!writable(written)) {
        check(status == Status::InvalidText && stored() == original, "wrote unwritable text");
        return;
    }
    check(status == Status::Ok, "adding a list failed");
    // An empty or marker name would upset the name list, so the order checks stop here.
    if (nameLine.isEmpty() || nameLine == EmptyStoreMarker)
        return;
    const QStringList after = namesKept(storedLines());
    check(!after.isEmpty() && after.last() == nameLine, "the new list is not the last one");
    if (tidy(lines))
        check(after == namesKept(lines) + QStringList{nameLine}, "adding changed another list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    // Input layout: a pick byte, a length byte mod 24 and that many name bytes, a length byte mod
    // 3 and that many code bytes, then the file; 07 03 'a' 'b' 'c' 00 gives pick 7, a three-byte
    // name and no code.
    const int pick = in.byte();
    const QString name = TextFile::decode(in.bytes(in.byte() % 24));
    const QString code = TextFile::decode(in.bytes(in.byte() % 3));
    const QByteArray original = in.rest();
    // The name serves as both word and definition, and one word is a single space, so pair
    // filtering gets exercised.
    const ListFile::WordEntries entries = {{QStringLiteral("cat"), QStringLiteral("gato")},
                                           {name, QStringLiteral("x")},
                                           {QStringLiteral(" "), name}};

    put(original);
    // Lines are read once from the original; every step below compares against them.
    const QStringList lines = storedLines();
    readersLeaveTheFile(original, name);
    writersThatFindNothingLeaveTheFile(original, name, entries);
    removeOne(original, lines, pick);
    replaceOne(original, lines, pick, name);
    addAtTheEnd(original, lines, name, code, entries, false);
    addAtTheEnd(original, lines, name, code, entries, true);
    return 0;
}
