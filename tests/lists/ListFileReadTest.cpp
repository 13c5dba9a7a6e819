/*
 * Checks the read side of ListFile against files written by the fixture. It covers list names,
 * word counts, whether a name is taken, words-only lists, reading one list, and how a read that
 * gives no lines is explained. Most cases also compare the file's bytes after the read, which
 * shows that reading never writes. The last two tests use FileFaults to set another account's link
 * in a shared folder.
 */
#include "lists/ListFile.h"

#include "ListFileFixture.h"
#include "platform/files/FilePlace.h"
#include "state/SharedState.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>

using ListFile::ListMatch;
using ListFile::NamePrefix;
using ListFile::Status;
using ListFile::WordEntries;

namespace {

const char* const Sep = "<New List>";

QStringList toList(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* t : texts)
        list += QString::fromUtf8(t);
    return list;
}

} // namespace

TEST_F(ListFileTest, ReadListNamesTakesLineOneAndTheLinesAfterSeparators)
{
    const struct {
        const char* label;
        Lines file;
        std::vector<const char*> kept;
        std::vector<const char*> bare;
    } cases[] = {
        {"empty-store marker", {"No Lists"}, {}, {}},
        {"empty first line", {""}, {}, {}},
        {"empty first line hides what follows", {"", Sep, "A", "a", "1"}, {}, {}},
        {"prefixes, the first name included",
         {"[F]Chat", "cat", "chat", Sep, "Pets", "dog", "perro", Sep, "[G]Tiere", "cat", "Katze"},
         {"[F]Chat", "Pets", "[G]Tiere"}, {"Chat", "Pets", "Tiere"}},
        {"four-character name lines are taken whole", {"[F]x", "w", "d", Sep, "[G]y", "v", "e"},
         {"[F]x", "[G]y"}, {"[F]x", "[G]y"}},
        {"a word equal to a name is no name", {"A", "B", "x", Sep, "B", "y", "z"}, {"A", "B"},
         {"A", "B"}},
        {"stray separators hold no list", {Sep, "A", "a", "1", Sep, Sep, "B", "b", "2", Sep},
         {"A", "B"}, {"A", "B"}},
        {"file order, not sorted", {"Zoo", "z", "1", Sep, "Art", "a", "2"}, {"Zoo", "Art"},
         {"Zoo", "Art"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.file);
        EXPECT_EQ(ListFile::ReadListNames(listPath(), NamePrefix::Keep), toList(c.kept));
        EXPECT_EQ(ListFile::ReadListNames(listPath(), NamePrefix::Remove), toList(c.bare));
        // The read leaves the file byte for byte as written.
        EXPECT_EQ(stored(), crlf(c.file));
    }
}

TEST_F(ListFileTest, AFileWithoutLinesHoldsNoNames)
{
    // An empty file and a missing file both give no names.
    put(QByteArray());
    EXPECT_TRUE(ListFile::ReadListNames(listPath(), NamePrefix::Keep).isEmpty());
    QFile::remove(listPath());
    EXPECT_TRUE(ListFile::ReadListNames(listPath(), NamePrefix::Remove).isEmpty());
    EXPECT_TRUE(ListFile::readListNamesWithCounts(listPath()).isEmpty());
    // Reading a missing file does not create it.
    EXPECT_FALSE(QFile::exists(listPath()));
}

TEST_F(ListFileTest, WordCountsAreHalfTheLinesOfEachList)
{
    // The count is half the lines under each name, blank lines included: "[F]Chat" has five lines,
    // giving 2.5, and "Pets" has four, giving 2.
    put({"[F]Chat", "cat", "chat", "dog", "chien", "owl", Sep, "Empty", Sep, "Pets", "", "", "a",
         "b"});
    const QList<ListFile::ListCount> counts = ListFile::readListNamesWithCounts(listPath());
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts[0].name, "[F]Chat");
    EXPECT_EQ(counts[0].wordCount, 2.5);
    EXPECT_EQ(counts[1].wordCount, 0);
    EXPECT_EQ(counts[2].wordCount, 2);

    // Whole counts show no ".0", and 20000.5 is shown in plain digits.
    EXPECT_EQ(ListFile::wordCountText(12.5), "12.5");
    EXPECT_EQ(ListFile::wordCountText(12), "12");
    EXPECT_EQ(ListFile::wordCountText(0), "0");
    EXPECT_EQ(ListFile::wordCountText(20000.5), "20000.5");
}

// The typed name is trimmed of any whitespace and compared without regard to case, against both
// the whole name line and the name without its prefix. The marker and the separator always count
// as taken.
TEST_F(ListFileTest, ListNameExistsComparesTrimmedNamesInAnyCase)
{
    const struct {
        const char* label;
        Lines file;
        const char* typed;
        bool exists;
    } cases[] = {
        {"case and blanks differ", {"Animals", "cat", "gato"}, "  aNiMaLs ", true},
        {"stored name with blanks", {"A", "a", "1", Sep, " Pets ", "dog", "perro"}, "pets", true},
        {"foreign first list without prefix", {"[F]Chat", "cat", "chat"}, "chat", true},
        {"foreign later list without prefix", {"A", "a", "1", Sep, "[F]Chat", "cat", "chat"},
         "Chat", true},
        {"line 1 of four characters loses its prefix", {"[F]x", "w", "d"}, "x", true},
        // A second one-letter French list would get the very same name line.
        {"a later line of four characters loses its prefix too", {"A", "a", "1", Sep, "[F]x", "w", "d"},
         "x", true},
        {"a later line of four characters whole", {"A", "a", "1", Sep, "[F]x", "w", "d"}, "[f]X",
         true},
        // The readers see the French list "x  " there.
        {"a later line with blanks after a one-letter name", {"A", "a", "1", Sep, "[F]x  ", "w", "d"},
         "x", true},
        {"a later line of five characters with a blank", {"A", "a", "1", Sep, "[F] x ", "w", "d"},
         "x", true},
        {"line 1 of three characters whole", {"[F]", "w", "d"}, "[F]", true},
        {"empty store refuses its marker", {"No Lists"}, "no lists", true},
        {"the marker is refused beside lists too", {"A", "a", "1"}, "No Lists", true},
        {"the separator is refused", {"A", "a", "1"}, " <New List> ", true},
        {"a word is no name", {"A", "Birds", "x"}, "birds", false},
        {"a free name", {"Animals", "cat", "gato"}, "Animal", false},
        // Whitespace of any kind is taken off, as the list choice does when it looks a name up:
        // "Pets" and "\tPets" would both load the first of them.
        {"a typed tab goes", {"Pets", "dog", "perro"}, "Pets\t", true},
        {"a stored tab goes", {"A", "a", "1", Sep, "\tPets", "dog", "perro"}, "Pets", true},
        {"tabs on both sides", {"\tPets", "dog", "perro"}, " \tpets ", true},
        {"non-breaking and other spaces go", {"A", "a", "1", Sep, "\xa0Pets\xa0", "dog", "perro"},
         "\u2003pets\u00a0", true}, // the file's lines are Windows-1252
        {"a foreign list's name with a tab after its prefix", {"A", "a", "1", Sep, "[F]\tChat", "c", "d"},
         "chat", true},
        {"a tab counts in the prefix length", {"A", "a", "1", Sep, "[F]x\t", "w", "d"}, "x\t", true},
        {"whitespace inside a name counts", {"Pet shop", "dog", "perro"}, "Pet\tshop", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.file);
        EXPECT_EQ(ListFile::ListNameExists(listPath(), QString::fromUtf8(c.typed)), c.exists);
        EXPECT_EQ(stored(), crlf(c.file));
    }
}

// A list is words-only when its first definition line is "-----". It is found by its name in any
// case or by its bare name. A missing list or one without a definition line gives false.
TEST_F(ListFileTest, IsWordsOnlyListLooksAtTheFirstDefinitionOnly)
{
    const struct {
        const char* label;
        Lines file;
        const char* shownName;
        bool wordsOnly;
    } cases[] = {
        {"words-only list", {"Spelling", "cat", "-----", "dog", "-----"}, "Spelling", true},
        {"name in another case", {"Spelling", "cat", "-----"}, "sPELLING", true},
        {"foreign list by its bare name", {"A", "a", "1", Sep, "[F]Chat", "cat", "-----"}, "chat",
         true},
        {"a list with definitions", {"A", "cat", "gato"}, "A", false},
        {"only the first definition decides", {"A", "cat", "gato", "dog", "-----"}, "A", false},
        {"no definition line in the list", {"A", "cat", Sep, "B", "-----", "-----"}, "A", false},
        {"a word equal to the name is no name", {"A", "B", "-----", Sep, "B", "x", "y"}, "B",
         false},
        {"list gone from outside", {"A", "cat", "-----"}, "Gone", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.file);
        EXPECT_EQ(ListFile::IsWordsOnlyList(listPath(), QString::fromUtf8(c.shownName)),
                  c.wordsOnly);
        EXPECT_EQ(stored(), crlf(c.file));
    }
}

// ShownName accepts a bare name or the whole line, but is case-sensitive. NameLine needs the exact
// line. A trailing word gets an empty definition, and blank pairs are kept as pairs.
TEST_F(ListFileTest, ReadListFindsTheListTheWayItsCallerHoldsTheName)
{
    const Lines foreign = {"[F]Chat", "cat", "chat", "dog", "chien"};
    const WordEntries chat = {{"cat", "chat"}, {"dog", "chien"}};
    const struct {
        const char* label;
        Lines file;
        const char* name;
        ListMatch match;
        Status status;
        const char* nameLine;
        WordEntries entries;
    } cases[] = {
        {"editor: bare name of a foreign list", foreign, "Chat", ListMatch::ShownName, Status::Ok,
         "[F]Chat", chat},
        {"editor: the name line itself", foreign, "[F]Chat", ListMatch::ShownName, Status::Ok,
         "[F]Chat", chat},
        {"editor: case counts", foreign, "chat", ListMatch::ShownName, Status::ListNotFound, "", {}},
        {"build and merge: the name line", foreign, "[F]Chat", ListMatch::NameLine, Status::Ok,
         "[F]Chat", chat},
        {"build and merge: a bare name is not the line", foreign, "Chat", ListMatch::NameLine,
         Status::ListNotFound, "", {}},
        {"a word equal to the name is no name", {"A", "B", "x", Sep, "B", "y", "z"}, "B",
         ListMatch::NameLine, Status::Ok, "B", {{"y", "z"}}},
        {"stops at the separator", {"A", "w", "d", Sep, "B", "x", "y"}, "A", ListMatch::ShownName,
         Status::Ok, "A", {{"w", "d"}}},
        {"a last word without its definition", {"A", "w", "d", "v", Sep, "B", "x", "y"}, "A",
         ListMatch::ShownName, Status::Ok, "A", {{"w", "d"}, {"v", ""}}},
        {"a list without words", {"A", Sep, "B", "x", "y"}, "A", ListMatch::ShownName, Status::Ok,
         "A", {}},
        {"blank pairs are pairs", {"A", "", "", "w", "d"}, "A", ListMatch::NameLine, Status::Ok,
         "A", {{"", ""}, {"w", "d"}}},
        {"list gone from outside", foreign, "Gone", ListMatch::ShownName, Status::ListNotFound, "",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.file);
        const ListFile::ListContent list =
            ListFile::ReadList(listPath(), QString::fromUtf8(c.name), c.match);
        EXPECT_EQ(list.status, c.status);
        EXPECT_EQ(list.nameLine, QString::fromUtf8(c.nameLine));
        EXPECT_EQ(list.entries, c.entries);
        EXPECT_EQ(stored(), crlf(c.file));
    }
}

// A read that gives no lines says why, in the words of its own walk: no path was set, the file
// is missing or cannot be read, or another account's link stands on the way. A list is then not
// read either: from a missing file it is no list, otherwise the read failed, with those words.
TEST_F(ListFileTest, AFileThatGivesNoLinesIsExplainedByItsRead)
{
    // TeacherB's link in the shared folder points at the fixture's list file.
    makeSharedFolder(file("shared"));
    const QString linked = file("shared/thelists.dat");
    makeLinkAs(TeacherB, listPath(), linked);
    const struct
    {
        const char* label;
        QString path;
        std::function<void()> make;
        QString message;
        Status listRead;
    } cases[] = {
        {"no path", QString(), [] {},
         "The settings file names no vocabulary list file, so no word lists can be shown.", Status::ReadFailed},
        {"a missing file", listPath(), [&] { QFile::remove(listPath()); },
         "The vocabulary list file " + listPath() + " cannot be found. Your word lists cannot be shown until it is put "
         "back.",
         Status::ListNotFound},
        {"a folder", listPath(), [&] { ASSERT_TRUE(QDir(folder()).mkdir("thelists.dat")); },
         "The vocabulary list file " + listPath() + " cannot be read. Your word lists cannot be shown until it can be "
         "read again.",
         Status::ReadFailed},
        {"another account's link", linked, [&] { put(Lines{"A", "a", "1"}); }, FilePlace::foreignLinkMessage(linked),
         Status::ReadFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // This removes the folder a previous case made, so the next put can write the file again.
        // When nothing is there to remove, it does nothing.
        QDir(folder()).rmdir("thelists.dat");
        c.make();
        const ListFile::FileLines read = ListFile::readFileLines(c.path);
        EXPECT_EQ(read.lines, std::nullopt);
        EXPECT_EQ(read.unreadable, c.message);
        const ListFile::ListContent list = ListFile::ReadList(c.path, "A", ListMatch::ShownName);
        EXPECT_EQ(list.status, c.listRead);
        // Only a failed read carries the read's message. A missing file gives ListNotFound with no
        // message.
        EXPECT_EQ(list.unreadable, c.listRead == Status::ReadFailed ? c.message : QString());
    }
}

// Teacher B turns the list file's name in a shared folder, again and again, from his link into a
// file of his that can be read: a read that his link refused says so, never that a file it did not
// read cannot be read, as a second walk that met his file would.
TEST_F(ListFileTest, ARefusedReadIsExplainedByThatRead)
{
    makeSharedFolder(file("shared"));
    const QString linked = file("shared/thelists.dat");
    const QByteArray name = QFile::encodeName(linked);
    const QByteArray next = QFile::encodeName(file("shared/next"));
    const QByteArray target = QFile::encodeName(listPath());
    put(Lines{"A", "a", "1"});
    int refused = 0;
    {
        const RepeatedElsewhere flipping({TeacherB, {}}, [&] {
            // The link is made under a spare name and renamed over the list name, so the name
            // never stands empty once the first round is done.
            if (symlink(target.constData(), next.constData()) == 0)
                rename(next.constData(), name.constData());
            QFile file(QFile::decodeName(next));
            if (file.open(QIODevice::WriteOnly) && file.write("B\r\nb\r\n2\r\n") == 12) {
                file.close();
                rename(next.constData(), name.constData());
            }
        });
        // Until B's first round, nothing stands there.
        struct stat found{};
        // This waits up to 10000 rounds of 1 ms for anything to appear at the name.
        for (int wait = 0; wait < 10000 && lstat(name.constData(), &found) != 0; ++wait)
            usleep(1000);
        // Successful reads are skipped; each failed read must carry the link's message rather than
        // the one for an unreadable file.
        for (int i = 0; i < 3000; ++i) {
            const ListFile::FileLines read = ListFile::readFileLines(linked);
            if (read.lines)
                continue;
            ++refused;
            ASSERT_EQ(read.unreadable, FilePlace::foreignLinkMessage(linked)) << "read " << i;
        }
    }
    // At least one read must have met the link, or the test proved nothing.
    EXPECT_GT(refused, 0) << "B's link was never met";
}
