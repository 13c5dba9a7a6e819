/*
 * Checks the list editor's rules. The total label text and the row chosen after a delete are pure
 * functions. Edit refusals compare one row against the others. Renaming checks the typed answer as
 * typed text first, then against the names stored in the fixture's list file. offeredName gives
 * the text put in the rename box.
 */
#include "lists/ListEditorRules.h"

#include "ListFileFixture.h"
#include "lists/TypedText.h"
#include "platform/files/TextFile.h"

using ListEditorRules::RenameOutcome;
using ListFormat::WordEntries;

namespace {

const char* const Sep = "<New List>";

// %1 is the word of the other row whose definition clashes.
const QString SameDefinition = QStringLiteral(
    "Another word with the same definition appears on this list. This could cause confusion with some activities. "
    "Please re-word the definition so it is not the same as the definition for \"%1\".");
const QString WordExists = QStringLiteral("This word already exists on the list!");

} // namespace

TEST(ListEditorRules, TotalLabelPutsTwoBlanksBeforeTheCount)
{
    EXPECT_EQ(ListEditorRules::totalLabel(12), "Total Words In This List:  12");
    EXPECT_EQ(ListEditorRules::totalLabel(0), "Total Words In This List:  0");
}

TEST(ListEditorRules, AnEditIsRefusedForAnotherRowsWordOrDefinition)
{
    const WordEntries rows = {{"cat", "gato"}, {"dog", "perro"}, {"owl", "buho"}};
    const struct {
        const char* label;
        int row;
        ListFormat::WordEntry edited;
        bool wordsOnly;
        std::optional<QString> refusal;
    } cases[] = {
        {"the row's own word and definition", 1, {"dog", "perro"}, false, std::nullopt},
        {"the row's own word in another case", 1, {"DOG", "perro"}, false, std::nullopt},
        {"a new word", 1, {"hound", "sabueso"}, false, std::nullopt},
        {"another row's word", 1, {"cat", "felino"}, false, WordExists},
        {"another row's word in another case", 1, {"Owl", "lechuza"}, false, WordExists},
        {"another row's definition in another case", 0, {"kitten", "PERRO"}, false, SameDefinition.arg("dog")},
        {"a definition shared in a words-only list", 0, {"kitten", "perro"}, true, std::nullopt},
        {"a word is refused in a words-only list too", 0, {"owl", "-----"}, true, WordExists},
        {"rows in order: a definition before a later word", 2, {"dog", "gato"}, false, SameDefinition.arg("cat")},
        {"blanks count", 1, {"cat ", "gato "}, false, std::nullopt},
        {"no row selected: every row is another", -1, {"dog", "x"}, false, WordExists},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The rows are scanned in order and the first clash found wins. Editing row 2 to {dog,
        // gato} clashes with row 0's definition before it reaches row 1's word, so the message
        // names "cat". Words-only lists skip the definition check but keep the word check. A row
        // of -1 counts every row as another row.
        EXPECT_EQ(ListEditorRules::editRefusal(rows, c.row, c.edited, c.wordsOnly), c.refusal);
    }
}

TEST(ListEditorRules, DeletingSelectsTheRowAtThatPlaceOrTheOneBefore)
{
    const struct {
        int deleted;
        int remaining;
        int selected;
    } cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 1}, {0, 0, -1}, {4, 4, 3}};
    // The same index stays selected if it still exists, and otherwise the last row is chosen.
    // Deleting row 2 of 3 leaves two rows, so row 1 is selected; an empty list gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(ListEditorRules::rowAfterDelete(c.deleted, c.remaining), c.selected)
            << c.deleted << " of " << c.remaining + 1;
}

class ListEditorRename : public ListFileTest
{
};

TEST_F(ListEditorRename, AnswersAreCheckedAsTypedTextThenAgainstTheFile)
{
    // The list file holds four lists: "[F]Chat" with a prefix, "Pets", "[F]x" which is only four
    // characters, and " Birds " with blanks around the name.
    put({"[F]Chat", "cat", "chat", Sep, "Pets", "dog", "perro", Sep, "[F]x", "w", "d", Sep, " Birds ", "owl", "b"});
    const QString unchanged = QStringLiteral("You did not change the list name.");
    const QString taken = QStringLiteral("The list name you typed already exists. This list was not renamed.");
    // These refusals come from TypedText itself, so the expected messages follow its wording.
    const QString prefixShaped = *TypedText::refusal("[G]Pets", TypedText::Kind::ListName);
    const QString separator = *TypedText::refusal("<New List>", TypedText::Kind::ListName);
    using Kind = RenameOutcome::Kind;
    const struct {
        const char* label;
        const char* caption;
        std::optional<QString> answer;
        Kind kind;
        QString message;
        const char* captionAfter;
        const char* offer; // with AskAgain
    } cases[] = {
        {"a new name", "Pets", "Animals", Kind::Renamed, "", "Animals", ""},
        {"blanks around the answer go", "Pets", "  Animals ", Kind::Renamed, "", "Animals", ""},
        {"a foreign list keeps its prefix", "[F]Chat", "Chats", Kind::Renamed, "", "[F]Chats", ""},
        {"the name offered", "[F]Chat", "Chat", Kind::Unchanged, unchanged, "[F]Chat", ""},
        {"the stored name in another case", "[F]Chat", "CHAT", Kind::AskAgain, taken, "[F]Chat", "Chat"},
        {"the name offered with blanks", " Birds ", "Birds", Kind::Unchanged, unchanged, " Birds ", ""},
        {"another list's name", "Pets", "chat", Kind::AskAgain, taken, "Pets", "Pets"},
        {"an empty answer", "Pets", "", Kind::Unchanged, unchanged, "Pets", ""},
        {"blanks only", "Pets", "   ", Kind::Unchanged, unchanged, "Pets", ""},
        {"a tab only", "Pets", "\t", Kind::Unchanged, unchanged, "Pets", ""},
        {"whitespace of other kinds only", "Pets", "\u00a0 \t\u3000", Kind::Unchanged, unchanged, "Pets", ""},
        {"a tab and a non-breaking space around the answer go", "Pets", "\tAnimals\u00a0", Kind::Renamed, "",
         "Animals", ""},
        {"another list's name after a tab", "Pets", "\tchat", Kind::AskAgain, taken, "Pets", "Pets"},
        {"the box cancelled", "Pets", std::nullopt, Kind::Unchanged, unchanged, "Pets", ""},
        {"a four-character name has no prefix to keep", "[F]x", "Fish", Kind::Renamed, "", "Fish", ""},
        {"the empty-store marker", "Pets", "no lists", Kind::AskAgain, taken, "Pets", "Pets"},
        {"a name shaped like a prefix, kept to mend", "Pets", "[G]Pets", Kind::AskAgain, prefixShaped, "Pets",
         "[G]Pets"},
        {"the separator", "Pets", "<New List>", Kind::AskAgain, separator, "Pets", "<New List>"},
        {"a character the file cannot hold", "Pets", "Łódź", Kind::AskAgain,
         TextFile::unstorableCharacterMessage(QStringLiteral("Ł")), "Pets", "Łódź"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The answer is nullopt when the box was cancelled, which counts as no change.
        const RenameOutcome outcome = ListEditorRules::rename(QString::fromUtf8(c.caption), c.answer, listPath());
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.caption, QString::fromUtf8(c.captionAfter));
        // The offer is what the box shows when it asks again, so it is only checked in that case.
        // "CHAT" matches "[F]Chat" itself in another case, so it is refused and "Chat" is offered.
        if (c.kind == Kind::AskAgain) {
            EXPECT_EQ(outcome.offer, QString::fromUtf8(c.offer));
        }
    }
    // The prefix is dropped only from names longer than four characters, so "[F]x" is offered
    // whole, and blanks are kept as stored.
    EXPECT_EQ(ListEditorRules::offeredName("[F]Chat"), "Chat");
    EXPECT_EQ(ListEditorRules::offeredName("[F]x"), "[F]x");
    EXPECT_EQ(ListEditorRules::offeredName(" Birds "), " Birds ");
}
