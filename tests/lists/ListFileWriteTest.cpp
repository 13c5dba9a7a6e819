/*
 * Tests the four calls that change a list file on disk: RemoveList, ReplaceList, AddNewList and
 * AppendList. Each table-driven test writes a starting file with put, makes one call, and compares
 * the returned status, and then the whole stored file, with crlf of the expected lines. In the
 * format these cases use, a list is a name line followed by word and definition lines in pairs, a
 * separator line stands between lists, and a lone marker line stands for a store with no lists.
 * The other tests cover the folder lock shared by copies of the program, owner access, failed
 * reads and writes, and refused text, checking each time that a refused change leaves the file's
 * bytes as they were.
 */
#include "lists/ListFile.h"

#include "ListFileFixture.h"
#include "platform/files/TextFile.h"
#include "support/FileFaults.h"
#include "support/RefusalTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

using ListFile::Status;
using ListFile::WordEntries;

namespace {

// The separator line written between two lists; the line after it is the next list's name. The
// same text is refused as a name, word or definition, since it would split a list.
const char* const Sep = "<New List>";

// A row for RemoveList. shownName is the name as the user sees it: a foreign list's bracketed
// prefix is left off, so "Chat" removes "[F]Chat".
struct RemoveCase
{
    const char* label;
    Lines before;
    const char* shownName;
    Status status;
    Lines after; // empty: the file stays as it was
};

// A row for ReplaceList. The list is found by its whole loaded name line, prefix included, and is
// written again under newNameLine with entries. An empty after means the file must stay as it was.
struct ReplaceCase
{
    const char* label;
    Lines before;
    const char* loadedNameLine;
    const char* newNameLine;
    WordEntries entries;
    Status status;
    Lines after;
};

// A row for AddNewList. Every row expects Status::Ok, so there is no status field. A non-empty
// languageCode becomes a bracketed prefix, so "S" and "Pets" give "[S]Pets".
struct AddCase
{
    const char* label;
    Lines before;
    const char* name;
    const char* languageCode;
    WordEntries entries;
    Lines after;
};

// A row for AppendList, which takes no language code; the name goes into the file exactly as
// given.
struct AppendCase
{
    const char* label;
    Lines before;
    const char* name;
    WordEntries entries;
    Lines after;
};

} // namespace

TEST_F(ListFileTest, RemoveListTakesOutTheListAndItsSeparator)
{
    // Middle-list row traced: removing B drops its name line, its pair and the separator before
    // it, so one separator still joins A and C. Removing the first list drops the separator after
    // it instead, so the file still begins with a name. Only name lines count: a word equal to the
    // name is passed over. Of two lists with equal names, only the first goes. A list left with a
    // lone word or trailing blank lines is removed or kept whole. "[F]x" is not taken as a
    // prefixed "x", so removing "x" takes the second list.
    const RemoveCase cases[] = {
        {"first of several: the next name becomes line 1",
         {"Animals", "cat", "gato", Sep, "Colours", "red", "rojo"}, "Animals", Status::Ok,
         {"Colours", "red", "rojo"}},
        {"middle list", {"A", "a", "1", Sep, "B", "b", "2", Sep, "C", "c", "3"}, "B", Status::Ok,
         {"A", "a", "1", Sep, "C", "c", "3"}},
        {"last list", {"A", "a", "1", Sep, "B", "b", "2"}, "B", Status::Ok, {"A", "a", "1"}},
        {"only list leaves the empty-store marker", {"Animals", "cat", "gato"}, "Animals",
         Status::Ok, {"No Lists"}},
        {"foreign first list under its bare name", {"[F]Chat", "cat", "chat", Sep, "B", "b", "2"},
         "Chat", Status::Ok, {"B", "b", "2"}},
        {"foreign later list under its bare name", {"A", "a", "1", Sep, "[G]Tiere", "cat", "Katze"},
         "Tiere", Status::Ok, {"A", "a", "1"}},
        {"a word equal to the name is not the list", {"A", "B", "x", Sep, "B", "y", "z"}, "B",
         Status::Ok, {"A", "B", "x"}},
        {"a four-character name line is a name of its own", {"[F]x", "w", "d", Sep, "x", "v", "e"},
         "x", Status::Ok, {"[F]x", "w", "d"}},
        {"the first of two equal names", {"A", "1", "2", Sep, "A", "3", "4"}, "A", Status::Ok,
         {"A", "3", "4"}},
        {"separator at the top", {Sep, "A", "w", "d", Sep, "B", "x", "y"}, "A", Status::Ok,
         {"B", "x", "y"}},
        {"list cut short in a pair", {"A", "w", "d", Sep, "B", "x"}, "A", Status::Ok, {"B", "x"}},
        {"blank lines belong to their list", {"A", "w", "", "", Sep, "B", "x", "y"}, "B",
         Status::Ok, {"A", "w", "", ""}},
        {"case counts", {"Animals", "cat", "gato"}, "animals", Status::ListNotFound, {}},
        {"list gone from outside", {"A", "a", "1", Sep, "B", "b", "2"}, "Gone",
         Status::ListNotFound, {}},
        {"a separator is no name", {Sep, "A", "w", "d"}, Sep, Status::ListNotFound, {}},
        {"empty store", {"No Lists"}, "Animals", Status::ListNotFound, {}},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.label);
        // put rewrites the file for each row, so no row sees another row's result.
        put(c.before);
        EXPECT_EQ(ListFile::RemoveList(listPath(), QString::fromUtf8(c.shownName)).status, c.status);
        // An empty after stands for an unchanged file, so every refused row must leave exactly the
        // lines it started with.
        EXPECT_EQ(stored(), crlf(c.after.empty() ? c.before : c.after));
    }
}

TEST_F(ListFileTest, SeveralDeletionsInARowEmptyTheFile)
{
    put({"A", "a", "1", Sep, "[F]Birds", "b", "2", Sep, "C", "c", "3"});
    // Once A is gone, "[F]Birds" is the first line of the file, and it is still found by its bare
    // name.
    EXPECT_EQ(ListFile::RemoveList(listPath(), "A").status, Status::Ok);
    EXPECT_EQ(ListFile::RemoveList(listPath(), "Birds").status, Status::Ok);
    EXPECT_EQ(stored(), crlf({"C", "c", "3"}));
    EXPECT_EQ(ListFile::RemoveList(listPath(), "C").status, Status::Ok);
    // Removing the last list writes the marker line rather than leaving an empty file.
    EXPECT_EQ(stored(), crlf({"No Lists"}));
    // The marker is not a list, so a further removal finds nothing, and ReadListNames returns no
    // names even with Keep.
    EXPECT_EQ(ListFile::RemoveList(listPath(), "C").status, Status::ListNotFound);
    EXPECT_TRUE(ListFile::ReadListNames(listPath(), ListFile::NamePrefix::Keep).isEmpty());
}

// Every change reads the file as it is when it writes, so a list that another copy of the program
// saved after a window read the file stays; under the lock that every copy takes, two copies
// adding at once keep each other's lists, also those of two teachers on a folder they share.
TEST_F(ListFileTest, TwoCopiesAddingListsAtOnceKeepEveryList)
{
    makeSharedFolder(file("teachers"));
    // first and second give the accounts the two children run as. nullopt runs a child as the
    // test's own account. In each row both children add to the same path.
    const struct {
        const char* label;
        QString path;
        std::optional<Account> first;
        std::optional<Account> second;
    } cases[] = {
        {"two copies of one account", listPath(), std::nullopt, std::nullopt},
        {"two teachers' accounts", file("teachers/thelists.dat"), TeacherA, TeacherB},
    };
    // Each child adds 100 lists, so a lost update shows up as fewer than 200 names.
    constexpr int Each = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        {
            QFile shared(c.path);
            // The file starts as the marker alone and is made readable and writable by owner,
            // group and others, so a child running as either teacher can open it.
            ASSERT_TRUE(shared.open(QIODevice::WriteOnly | QIODevice::Truncate));
            shared.write(crlf({"No Lists"}));
            ASSERT_TRUE(shared.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                              | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        }
        // The first teacher's change makes the folder's lock file, under a umask of 077.
        if (c.first) {
            // The lambda's return value is the result checked here: 0 if writeLines reported
            // success, 1 if not.
            EXPECT_EQ(asAccount(*c.first, [&] { return TextFile::writeLines(c.path, {"No Lists"}) ? 0 : 1; }), 0);
        }
        // A pipe used as a start gate. Each child closes its copy of the write end and then blocks
        // in read. The read returns only when every write end is closed, which happens once the
        // parent closes its own, so both children begin adding together.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        // Builds one child's body. copy is captured by value because the outer lambda has returned
        // before the child runs. Names are the letter followed by the number, so 'A' and 7 give
        // "A7", and the two children never pick the same name.
        const auto adding = [&](char copy) {
            return [&, copy] {
                close(start[1]);
                char go = 0;
                std::ignore = read(start[0], &go, 1); // both begin when the test closes its end
                // Counts the adds that did not return Ok. The child's result is this count, so 0
                // means all 100 of its adds were reported saved.
                int failed = 0;
                for (int i = 0; i < Each; ++i)
                    if (ListFile::AddNewList(c.path, QStringLiteral("%1%2").arg(copy).arg(i), "", {{"cat", "gato"}})
                            .status
                        != Status::Ok)
                        ++failed;
                return failed;
            };
        };
        std::optional<ChildProcess> first;
        std::optional<ChildProcess> second;
        // A child runs as the teacher account named in the row, or as the test's own account when
        // the row names none.
        c.first ? first.emplace(*c.first, adding('A')) : first.emplace(adding('A'));
        c.second ? second.emplace(*c.second, adding('B')) : second.emplace(adding('B'));
        // Closing the parent's write end opens the gate. The read end is closed as well, because
        // the parent never reads from it.
        close(start[0]);
        close(start[1]);
        EXPECT_EQ(first->result(), 0) << "adds that were not reported saved";
        EXPECT_EQ(second->result(), 0) << "adds that were not reported saved";

        // The marker is not counted as a name. If no update was lost, exactly 200 names appear,
        // each once. Sorting both sides makes the check independent of how the two copies
        // interleaved.
        QStringList names = ListFile::ReadListNames(c.path, ListFile::NamePrefix::Keep);
        EXPECT_EQ(names.size(), 2 * Each);
        names.sort();
        QStringList expected;
        for (const char copy : {'A', 'B'})
            for (int i = 0; i < Each; ++i)
                expected += QStringLiteral("%1%2").arg(copy).arg(i);
        expected.sort();
        EXPECT_EQ(names, expected);
    }
}

// Another copy in the middle of its own change: after the wait, every change fails with its
// message and writes nothing.
TEST_F(ListFileTest, AChangeFindingTheFileLockedElsewhereWritesNothing)
{
    const Lines before = {"A", "a", "1", Sep, "B", "b", "2"};
    put(before);
    const WordEntries cat = {{"cat", "gato"}};
    // While otherCopy exists, the folder's lock is held by someone else, so each of the four calls
    // below ends with Busy.
    const LockHeldElsewhere otherCopy(listPath());
    EXPECT_EQ(ListFile::RemoveList(listPath(), "A").status, Status::Busy);
    EXPECT_EQ(ListFile::ReplaceList(listPath(), "A", "A", cat).status, Status::Busy);
    EXPECT_EQ(ListFile::AddNewList(listPath(), "C", "", cat).status, Status::Busy);
    EXPECT_EQ(ListFile::AppendList(listPath(), "C", cat).status, Status::Busy);
    // None of the four Busy calls changed a byte of the file.
    EXPECT_EQ(stored(), crlf(before));
    // The lock is the folder's: the other copy may be changing any file of it.
    EXPECT_EQ(ListFile::failureMessage(ListFile::RemoveList(listPath(), "A"), listPath()),
              "Another copy of Tessivo is changing a file in the folder " + QDir::toNativeSeparators(folder())
                  + " at this moment, so your change of the file " + QDir::toNativeSeparators(listPath())
                  + " was not made and the file was left as it was. Please try again in a moment.");
}

// Something at the lock file's name that cannot be locked: every change fails at once with its
// message and writes nothing.
TEST_F(ListFileTest, AChangeFindingALockFileThatCannotBeUsedWritesNothing)
{
    const Lines before = {"A", "a", "1", Sep, "B", "b", "2"};
    put(before);
    const WordEntries cat = {{"cat", "gato"}};
    const QString lockFile = file(".tessivo-lock");
    // Any plain file already at the lock file's name is removed first, because mkdir would fail on
    // top of it.
    QFile::remove(lockFile);
    // A directory at the lock file's name cannot serve as a lock file, so the result is
    // LockBlocked rather than Busy.
    ASSERT_TRUE(QDir().mkdir(lockFile));
    EXPECT_EQ(ListFile::RemoveList(listPath(), "A").status, Status::LockBlocked);
    EXPECT_EQ(ListFile::ReplaceList(listPath(), "A", "A", cat).status, Status::LockBlocked);
    EXPECT_EQ(ListFile::AddNewList(listPath(), "C", "", cat).status, Status::LockBlocked);
    EXPECT_EQ(ListFile::AppendList(listPath(), "C", cat).status, Status::LockBlocked);
    EXPECT_EQ(stored(), crlf(before));
    // The expected message comes from RefusalTexts, so this test does not repeat its wording.
    EXPECT_EQ(ListFile::failureMessage(ListFile::AppendList(listPath(), "C", cat), listPath()),
              RefusalTexts::lockBlocked(listPath()));
}

// Teacher A's list file, which B may write as a member of its group, on a file system that takes no
// access-control list: each change of B's would take A's access away, so each is refused with its
// reason and writes nothing.
TEST_F(ListFileTest, AChangeThatCannotKeepTheOwnersAccessWritesNothing)
{
    // 0755 on the test folder lets other accounts pass through it, so teacher B can reach shared.
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    ASSERT_TRUE(QDir(folder()).mkdir("shared"));
    const QString path = file("shared/thelists.dat");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray before = crlf({"A", "a", "1"});
    const WordEntries cat = {{"cat", "gato"}};
    // The body runs with shared on a file system that takes no access-control list. It returns
    // codes instead of asserting, and the final EXPECT's message explains 2 and 3.
    const int result = onFileSystemWithoutAttributes(file("shared"), [&] {
        QFile list(path);
        // The file is owned by teacher A, carries teacher B's group and has mode 0660, so B may
        // write it only through the group. Any failed setup step returns 1.
        if (!list.open(QIODevice::WriteOnly) || list.write(before) != before.size() || !list.flush()
            || chown(name.constData(), TeacherA.uid, TeacherB.gid) != 0 || chmod(name.constData(), 0660) != 0)
            return 1;
        const int refused = asAccount(TeacherB, [&] {
            // All four changes are made as teacher B, and each returned Changed is kept so its
            // status and message can be checked together.
            const ListFile::Changed changes[] = {ListFile::RemoveList(path, "A"),
                                                 ListFile::ReplaceList(path, "A", "A", cat),
                                                 ListFile::AddNewList(path, "C", "", cat),
                                                 ListFile::AppendList(path, "C", cat)};
            // Returns 0 only if every status is NoAccessList and every message equals the reason
            // text; otherwise 1, which the outer body turns into 2.
            return std::all_of(std::begin(changes), std::end(changes),
                               [&](const ListFile::Changed& changed) {
                                   return changed.status == Status::NoAccessList
                                       && ListFile::failureMessage(changed, path) == RefusalTexts::noAccessList(path);
                               })
                ? 0
                : 1;
        });
        if (refused != 0)
            return 2;
        QFile after(path);
        // The bytes must equal before exactly, not just hold the same lines.
        return after.open(QIODevice::ReadOnly) && after.readAll() == before ? 0 : 3;
    });
    EXPECT_EQ(result, 0) << "2: a change was not refused so, or not said so; 3: the file holds other bytes";
}

TEST_F(ListFileTest, ReplaceListWritesTheListAnewAtTheEnd)
{
    const WordEntries cat = {{"cat", "gato"}};
    // The replaced list is always written last. In the middle-list row, B is taken out from
    // between A and C and written after C with one new separator, and its old pairs are dropped.
    // Entries keep the order given, not a sorted one. Blank lines and a separator at the top of
    // the file are dropped on rewrite. A pair blank on one side is kept as long as some other pair
    // holds a word.
    const ReplaceCase cases[] = {
        {"first list moves to the end and the file begins with a name",
         {"A", "a", "1", Sep, "B", "b", "2"}, "A", "A", cat, Status::Ok,
         {"B", "b", "2", Sep, "A", "cat", "gato"}},
        {"only list has no separator", {"A", "a", "1"}, "A", "Animals", cat, Status::Ok,
         {"Animals", "cat", "gato"}},
        {"middle list", {"A", "a", "1", Sep, "B", "b", "2", Sep, "C", "c", "3"}, "B", "B", cat,
         Status::Ok, {"A", "a", "1", Sep, "C", "c", "3", Sep, "B", "cat", "gato"}},
        {"last list", {"A", "a", "1", Sep, "B", "b", "2"}, "B", "B", cat, Status::Ok,
         {"A", "a", "1", Sep, "B", "cat", "gato"}},
        {"pairs in the editor's order",
         {"A", "a", "1"}, "A", "A", {{"z", "26"}, {"b", "2"}, {"a", "1"}}, Status::Ok,
         {"A", "z", "26", "b", "2", "a", "1"}},
        {"renamed foreign list", {"[F]Chat", "cat", "chat"}, "[F]Chat", "[F]Chats", cat,
         Status::Ok, {"[F]Chats", "cat", "gato"}},
        {"found by its name line, not by a word", {"A", "B", "x", Sep, "B", "y", "z"}, "B", "B",
         {{"q", "r"}}, Status::Ok, {"A", "B", "x", Sep, "B", "q", "r"}},
        {"blank line and separator at the top go", {"", Sep, "A", "w", "d"}, "A", "A", cat,
         Status::Ok, {"A", "cat", "gato"}},
        {"separator at the top", {Sep, "A", "w", "d", Sep, "B", "x", "y"}, "A", "A", cat,
         Status::Ok, {"B", "x", "y", Sep, "A", "cat", "gato"}},
        {"list cut short in a pair", {"A", "w", "d", "v", Sep, "B", "x", "y"}, "A", "A",
         {{"w", "d"}, {"v", ""}}, Status::Ok, {"B", "x", "y", Sep, "A", "w", "d", "v", ""}},
        {"list gone from outside", {"A", "a", "1"}, "Gone", "Gone", cat, Status::ListNotFound, {}},
        {"a bare name is not the name line", {"[F]Chat", "cat", "chat"}, "Chat", "Chat", cat,
         Status::ListNotFound, {}},
        {"a word that would split the list", {"A", "a", "1"}, "A", "A", {{"<New List>", "x"}},
         Status::InvalidText, {}},
        {"a line break in a definition", {"A", "a", "1"}, "A", "A", {{"cat", "ga\nto"}},
         Status::InvalidText, {}},
        {"a word the file cannot hold", {"A", "a", "1"}, "A", "A", {{"łódź", "city"}},
         Status::InvalidText, {}},
        {"a new name the file cannot hold", {"A", "a", "1"}, "A", "Ελληνικά", cat,
         Status::InvalidText, {}},
        {"a pair with a blank side and nothing else", {"A", "a", "1", Sep, "Farm", "pig", "\t"}, "Farm", "Farm",
         {{"pig", "\t"}}, Status::NoWords, {}},
        {"no pair", {"A", "a", "1"}, "A", "A", {}, Status::NoWords, {}},
        {"blanks of every kind", {"A", "a", "1"}, "A", "A", {{"cow", "\u00a0"}, {" ", "vaca"}, {"", ""}},
         Status::NoWords, {}},
        {"one pair with a word is enough", {"A", "a", "1"}, "A", "A", {{"pig", "\t"}, {"cow", "vaca"}}, Status::Ok,
         {"A", "pig", "\t", "cow", "vaca"}},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.before);
        // The refusals ListNotFound, InvalidText and NoWords must each leave the file as it was. A
        // bare name does not match a prefixed name line. Characters such as "łódź" or Greek, the
        // separator text, and a line break all count as text the file cannot take.
        EXPECT_EQ(ListFile::ReplaceList(listPath(), QString::fromUtf8(c.loadedNameLine),
                                        QString::fromUtf8(c.newNameLine), c.entries).status,
                  c.status);
        EXPECT_EQ(stored(), crlf(c.after.empty() ? c.before : c.after));
    }
}

TEST_F(ListFileTest, AddNewListGoesToTheEnd)
{
    const WordEntries pets = {{"dog", "perro"}, {"cat", "gato"}};
    // A new list always ends the file. A marker line or an empty first line is replaced rather
    // than followed by a separator. Blank lines and a separator at the top are dropped. A list cut
    // short in a pair is kept as it is, and the new list follows it after a separator. The name
    // keeps its surrounding blanks.
    const AddCase cases[] = {
        {"empty-store marker is replaced", {"No Lists"}, "Pets", "", pets,
         {"Pets", "dog", "perro", "cat", "gato"}},
        {"foreign list into an empty store", {"No Lists"}, "Pets", "S", pets,
         {"[S]Pets", "dog", "perro", "cat", "gato"}},
        {"empty first line", {""}, "Pets", "", pets, {"Pets", "dog", "perro", "cat", "gato"}},
        {"after the last list", {"A", "a", "1"}, "Pets", "", pets,
         {"A", "a", "1", Sep, "Pets", "dog", "perro", "cat", "gato"}},
        {"foreign list after the last list", {"A", "a", "1"}, "Tiere", "G", {{"cat", "Katze"}},
         {"A", "a", "1", Sep, "[G]Tiere", "cat", "Katze"}},
        {"name keeps its blanks", {"A", "a", "1"}, "  Pets ", "", {{"dog", "perro"}},
         {"A", "a", "1", Sep, "  Pets ", "dog", "perro"}},
        {"words-only list", {"No Lists"}, "Spelling", "", {{"cat", "-----"}, {"dog", "-----"}},
         {"Spelling", "cat", "-----", "dog", "-----"}},
        {"blank lines before the first list stay apart from the new one", {"", "", "A", "a", "1"},
         "Pets", "", {{"dog", "perro"}}, {"A", "a", "1", Sep, "Pets", "dog", "perro"}},
        {"separator at the top", {Sep, "A", "a", "1"}, "Pets", "", {{"dog", "perro"}},
         {"A", "a", "1", Sep, "Pets", "dog", "perro"}},
        {"list cut short in a pair", {"A", "a"}, "Pets", "", {{"dog", "perro"}},
         {"A", "a", Sep, "Pets", "dog", "perro"}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.before);
        // Every row must succeed; what is checked is the whole file afterwards.
        EXPECT_EQ(ListFile::AddNewList(listPath(), QString::fromUtf8(c.name),
                                       QString::fromUtf8(c.languageCode), c.entries).status,
                  Status::Ok);
        EXPECT_EQ(stored(), crlf(c.after));
    }
}

// The list choice would find no word in it: every list written holds one.
TEST_F(ListFileTest, AddNewListWritesNothingWithoutAWordAndADefinition)
{
    // Three inputs: no pair, a definition that is only a tab, and pairs blank on one side or both.
    // Each must return NoWords and leave the three lines untouched.
    const WordEntries cases[] = {{}, {{"pig", "\t"}}, {{" ", "cerdo"}, {"", ""}}};
    for (const WordEntries& entries : cases) {
        put({"A", "a", "1"});
        EXPECT_EQ(ListFile::AddNewList(listPath(), "Farm", "", entries).status, Status::NoWords);
        EXPECT_EQ(stored(), crlf({"A", "a", "1"}));
    }
}

TEST_F(ListFileTest, AddNewListIntoAFileWithoutLines)
{
    const QByteArray expected = crlf({"Pets", "dog", "perro"});
    // An empty file and a missing file give the same result: the new list becomes the whole file,
    // with no separator and no marker.
    put(QByteArray());
    EXPECT_EQ(ListFile::AddNewList(listPath(), "Pets", "", {{"dog", "perro"}}).status, Status::Ok);
    EXPECT_EQ(stored(), expected);

    QFile::remove(listPath());
    EXPECT_EQ(ListFile::AddNewList(listPath(), "Pets", "", {{"dog", "perro"}}).status, Status::Ok);
    EXPECT_EQ(stored(), expected);
}

TEST_F(ListFileTest, AddNewListWritesEveryLineWithCrLf)
{
    // Lines ending in a bare LF are still read as lines, and the whole file is rewritten with CRLF
    // after every line, the old lines included.
    put(QByteArray("A\na\n1"));
    EXPECT_EQ(ListFile::AddNewList(listPath(), "Pets", "", {{"dog", "perro"}}).status, Status::Ok);
    EXPECT_EQ(stored(), crlf({"A", "a", "1", Sep, "Pets", "dog", "perro"}));
}

TEST_F(ListFileTest, AddNewListRefusesTextThatWouldBreakTheFile)
{
    // The separator used as a name, word or definition, a CR or CRLF inside a name or word, and
    // characters the file cannot store are each refused with InvalidText. Each case starts from
    // the same three lines and must leave them.
    const struct {
        const char* name;
        WordEntries entries;
    } cases[] = {
        {"<New List>", {{"dog", "perro"}}},
        {"Pets", {{"<New List>", "perro"}}},
        {"Pets", {{"dog", "<New List>"}}},
        {"Pe\rts", {{"dog", "perro"}}},
        {"Pets", {{"do\r\ng", "perro"}}},
        // Stored as "?", these would come back as other words than the teacher typed.
        {"Łódź", {{"dog", "pies"}}},
        {"Pets", {{"dog", "pies 🐕"}}},
        {"Pets", {{"ő", "o"}}},
    };
    for (const auto& c : cases) {
        put({"A", "a", "1"});
        EXPECT_EQ(ListFile::AddNewList(listPath(), c.name, "", c.entries).status, Status::InvalidText)
            << c.name;
        EXPECT_EQ(stored(), crlf({"A", "a", "1"}));
    }
}

TEST_F(ListFileTest, AppendListAddsANormalListAfterTheLastOne)
{
    // AppendList writes a plain list: no language prefix, the name exactly as typed, pairs in the
    // order given, and duplicates kept. Pairs with a blank side are dropped one by one, including
    // no-break, em and ideographic spaces, so in the Built row only cat and hen remain. A
    // marker-only file gets the list as its whole content.
    const AppendCase cases[] = {
        {"after the last list", {"A", "a", "1", Sep, "[F]B", "b", "2"}, "Merged",
         {{"a", "1"}, {"b", "2"}}, {"A", "a", "1", Sep, "[F]B", "b", "2", Sep, "Merged", "a", "1",
                                    "b", "2"}},
        {"pairs with a blank side are left out", {"A", "a", "1"}, "Built",
         {{"cat", "gato"}, {"  ", "x"}, {"dog", ""}, {"owl", " "}, {"", ""}, {"\t", "vaca"}, {"pig", "\u00a0"},
          {"\u2003", "\u3000"}, {"hen", "gallina"}},
         {"A", "a", "1", Sep, "Built", "cat", "gato", "hen", "gallina"}},
        {"the same word twice stays twice", {"A", "a", "1"}, "Both", {{"a", "1"}, {"a", "1"}},
         {"A", "a", "1", Sep, "Both", "a", "1", "a", "1"}},
        {"name as typed", {"A", "a", "1"}, " Both  ", {{"a", "1"}},
         {"A", "a", "1", Sep, " Both  ", "a", "1"}},
        {"a file emptied from outside gets the list as its first",
         {"No Lists"}, "Merged", {{"a", "1"}}, {"Merged", "a", "1"}},
    };
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.before);
        EXPECT_EQ(ListFile::AppendList(listPath(), QString::fromUtf8(c.name), c.entries).status,
                  Status::Ok);
        EXPECT_EQ(stored(), crlf(c.after));
    }
}

// Every list the tools write holds a word: a merge or build left with nothing writes nothing.
TEST_F(ListFileTest, AppendListWritesNothingWhenNoPairIsLeft)
{
    // In each row no pair survives once the blank-sided ones are dropped, so the call returns
    // NoWords and the file keeps its starting lines, marker included.
    const struct {
        const char* label;
        Lines before;
        WordEntries entries;
    } cases[] = {
        {"no pair", {"A", "a", "1"}, {}},
        {"a word whose definition is empty", {"A", "a", "1"}, {{"cow", ""}}},
        {"a word that is only a tab", {"A", "a", "1"}, {{"\t", "vaca"}}},
        {"blanks of every kind", {"A", "a", "1"}, {{"cow", "\u00a0"}, {" ", " "}, {"\u2003", "cerdo"}}},
        {"into a file emptied from outside", {"No Lists"}, {{"cow", "\t"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        put(c.before);
        EXPECT_EQ(ListFile::AppendList(listPath(), "Built", c.entries).status, Status::NoWords);
        EXPECT_EQ(stored(), crlf(c.before));
    }
}

TEST_F(ListFileTest, AppendListRefusesTextTheFileCannotHold)
{
    // A name the file cannot hold, or a single such pair among good ones, makes the whole list be
    // refused.
    for (const auto& [name, entries] : std::initializer_list<std::pair<const char*, WordEntries>>{
             {"Łódź", {{"a", "1"}}}, {"Built", {{"a", "1"}, {"dog", "pies 🐕"}}}}) {
        put({"A", "a", "1"});
        EXPECT_EQ(ListFile::AppendList(listPath(), QString::fromUtf8(name), entries).status, Status::InvalidText)
            << name;
        EXPECT_EQ(stored(), crlf({"A", "a", "1"}));
    }
}

TEST_F(ListFileTest, AppendListLeavesTheLinesAlreadyThere)
{
    put(QByteArray("A\na\n1"));
    EXPECT_EQ(ListFile::AppendList(listPath(), "New", {{"b", "2"}}).status, Status::Ok);
    // Unlike AddNewList, which rewrites the old lines with CRLF, AppendList keeps the LF-only
    // bytes as they were. It adds a CRLF after the unterminated last old line and then writes its
    // own lines with CRLF.
    EXPECT_EQ(stored(), QByteArray("A\na\n1\r\n<New List>\r\nNew\r\nb\r\n2\r\n"));
}

TEST_F(ListFileTest, AFailedWriteLeavesTheOldFileAndIsReported)
{
    const Lines before = {"A", "a", "1", Sep, "B", "b", "2"};
    put(before);
    // Forty long pairs make each new text much larger than the limit below allows.
    const WordEntries many(40, {"a long enough word", "and its long enough definition"});
    {
        // In this scope the limit is set only 8 bytes above the current file's size, so each
        // change that grows the file is expected to return WriteFailed.
        const FileSizeLimit full(crlf(before).size() + 8);
        EXPECT_EQ(ListFile::ReplaceList(listPath(), "A", "A", many).status, Status::WriteFailed);
        EXPECT_EQ(ListFile::AddNewList(listPath(), "C", "", many).status, Status::WriteFailed);
        EXPECT_EQ(ListFile::AppendList(listPath(), "C", many).status, Status::WriteFailed);
    }
    {
        // RemoveList makes the file smaller, so it is checked under an unwritable folder rather
        // than under the size limit.
        const UnwritableFolder locked(folder());
        EXPECT_EQ(ListFile::RemoveList(listPath(), "A").status, Status::WriteFailed);
    }
    // After all four failures, the stored bytes are still those written at the start.
    EXPECT_EQ(stored(), crlf(before));
}

TEST_F(ListFileTest, AFileThatCannotBeReadIsNeverOverwritten)
{
    // A directory at the list file's path cannot be read as a file. Each change, and ReadList too,
    // returns ReadFailed, and the directory is still there afterwards.
    ASSERT_TRUE(QDir(folder()).mkdir("thelists.dat"));
    EXPECT_EQ(ListFile::AddNewList(listPath(), "C", "", {{"a", "1"}}).status, Status::ReadFailed);
    EXPECT_EQ(ListFile::AppendList(listPath(), "C", {{"a", "1"}}).status, Status::ReadFailed);
    EXPECT_EQ(ListFile::ReplaceList(listPath(), "A", "A", {{"a", "1"}}).status, Status::ReadFailed);
    EXPECT_EQ(ListFile::RemoveList(listPath(), "A").status, Status::ReadFailed);
    EXPECT_EQ(ListFile::ReadList(listPath(), "A", ListFile::ListMatch::NameLine).status,
              Status::ReadFailed);
    EXPECT_TRUE(QFileInfo(listPath()).isDir());
}

TEST_F(ListFileTest, ListsOfMoreThanAThousandWordsAreKeptWhole)
{
    QStringList lines = {"Big"};
    // 1500 pairs give Big 3001 lines, well past a thousand words.
    for (int i = 1; i <= 1500; ++i)
        lines << QStringLiteral("w%1").arg(i) << QStringLiteral("d%1").arg(i);
    lines << "<New List>" << "Small" << "s" << "t";
    ASSERT_TRUE(TextFile::writeLines(listPath(), lines));

    // Big is read by its shown name and written back by its name line; with no prefix the two are
    // the same. ReplaceList moves Big after Small, and reading Big again must return all 1500
    // pairs unchanged and in order.
    const ListFile::ListContent big = ListFile::ReadList(listPath(), "Big",
                                                         ListFile::ListMatch::ShownName);
    ASSERT_EQ(big.entries.size(), 1500);
    EXPECT_EQ(ListFile::ReplaceList(listPath(), "Big", "Big", big.entries).status, Status::Ok);
    EXPECT_EQ(ListFile::ReadListNames(listPath(), ListFile::NamePrefix::Keep),
              QStringList({"Small", "Big"}));
    EXPECT_EQ(ListFile::ReadList(listPath(), "Big", ListFile::ListMatch::NameLine).entries,
              big.entries);
}
