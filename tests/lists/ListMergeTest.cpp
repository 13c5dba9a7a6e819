/*
 * Checks that ListMerge::collect gathers the word pairs of the named lists from a list file's
 * lines, in the order the names are given. When a name matches no list, it reports that name and
 * returns no entries. A table of cases runs against one fixed file of four lists.
 */
#include "lists/ListMerge.h"

#include "ListFileFixture.h"

using ListFile::Status;
using ListFile::WordEntries;

namespace {
// The line that ends one list and begins the next; each list is a name line followed by word and
// definition lines in turn.
const char* const Sep = "<New List>";
}

TEST(ListMerge, CollectsTheListsInTheOrderGiven)
{
    // Four lists: "Zoo" with two pairs, the foreign "[F]Chat" whose name line keeps its prefix,
    // "Zoo keeper" whose only word is "Zoo", and "Half" whose last word has no definition line.
    const QStringList file = {"Zoo", "cat", "gato", "dog", "perro", Sep, "[F]Chat", "cat", "chat", "dog", "chien", Sep,
                              "Zoo keeper", "Zoo", "x", Sep, "Half", "owl"};
    const struct {
        const char* label;
        QStringList nameLines;
        Status status;
        const char* missing;
        WordEntries entries;
    } cases[] = {
        {"a shared word comes twice, list after list", {"[F]Chat", "Zoo"}, Status::Ok, "",
         {{"cat", "chat"}, {"dog", "chien"}, {"cat", "gato"}, {"dog", "perro"}}},
        {"a word equal to a name is not that list", {"Zoo keeper"}, Status::Ok, "", {{"Zoo", "x"}}},
        {"half a pair has an empty definition", {"Half"}, Status::Ok, "", {{"owl", ""}}},
        {"a foreign list only under its name line", {"Chat", "Zoo"}, Status::ListNotFound, "Chat", {}},
        {"a list gone from the file", {"Zoo", "Gone"}, Status::ListNotFound, "Gone", {}},
        {"case counts", {"zoo"}, Status::ListNotFound, "zoo", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The same file goes in every case; only the names asked for change.
        const ListMerge::Collected collected = ListMerge::collect(file, c.nameLines);
        EXPECT_EQ(collected.status, c.status);
        EXPECT_EQ(collected.missingNameLine, QString::fromUtf8(c.missing));
        EXPECT_EQ(collected.entries, c.entries);
    }
}
