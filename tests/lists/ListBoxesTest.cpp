/*
 * Checks the text helpers behind the list boxes. A case-blind sort keeps equal entries in the
 * order they came. Merge entries join a name and its word count as "name(n words)", and the name
 * can be recovered from such an entry. The merge caption totals the counts, and a name counts as
 * foreign from the characters at fixed places.
 */
#include "lists/ListBoxes.h"

#include <gtest/gtest.h>

#include "support/QtPrinting.h"

using ListFile::ListCount;

TEST(ListBoxes, SortedIgnoresCaseAndKeepsTheOrderOfEqualEntries)
{
    EXPECT_EQ(ListBoxes::sorted({"banana (1 words)", "Apple (2 words)", "cherry (1 words)"}),
              QStringList({"Apple (2 words)", "banana (1 words)", "cherry (1 words)"}));
    // "pets", "Pets" and "PETS" are equal once case is ignored, so they stay in their given order
    // after "Birds".
    EXPECT_EQ(ListBoxes::sorted({"pets", "Birds", "Pets", "PETS"}), QStringList({"Birds", "pets", "Pets", "PETS"}));
    // A blank sorts before '[', and '[' sorts before any letter, so " Art" leads and "[F]Chat"
    // comes before "zoo".
    EXPECT_EQ(ListBoxes::sorted({"zoo", "[F]Chat", " Art"}), QStringList({" Art", "[F]Chat", "zoo"}));
}

TEST(ListBoxes, MergeEntriesJoinNameAndCountWithoutABlank)
{
    const struct {
        const char* label;
        ListCount list;
        const char* entry;
    } cases[] = {
        {"whole count", {"Pets", 12}, "Pets(12 words)"},
        {"half a pair", {"Pets", 12.5}, "Pets(12.5 words)"},
        {"prefix kept", {"[F]Chat", 3}, "[F]Chat(3 words)"},
        {"blanks kept", {"  Pets ", 1}, "  Pets (1 words)"},
        {"a name with parentheses", {"Unit (3)", 2}, "Unit (3)(2 words)"},
        {"no words", {"Empty", 0}, "Empty(0 words)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString entry = ListBoxes::mergeEntry(c.list);
        EXPECT_EQ(entry, QString::fromUtf8(c.entry));
        // Names can hold parentheses, as in "Unit (3)", so the name is recovered only when the
        // entry is cut at its last group, which yields "Unit (3)" again.
        EXPECT_EQ(ListBoxes::nameLineOfMergeEntry(entry), c.list.name) << "the entry leads back to its name line";
    }
}

TEST(ListBoxes, MergeEntriesStandInListBoxOrderUnderTheirTotals)
{
    const QList<ListCount> lists = {{"zoo", 40}, {"[F]Chat", 12.5}, {"Animals", 0}};
    // The entries follow the order of sorted(), not the given order: '[' comes before 'a', so
    // "[F]Chat" leads.
    EXPECT_EQ(ListBoxes::mergeEntries(lists),
              QStringList({"[F]Chat(12.5 words)", "Animals(0 words)", "zoo(40 words)"}));
    // The total is 40 + 12.5 + 0 = 52.5. Two blanks come before each number, and an empty list
    // gives zeros.
    EXPECT_EQ(ListBoxes::mergeCaption(lists), "Merge lists:  52.5 words available in  3 word lists.");
    EXPECT_EQ(ListBoxes::mergeCaption({}), "Merge lists:  0 words available in  0 word lists.");
}

TEST(ListBoxes, ForeignLooksAtTheFirstAndThirdCharacter)
{
    const std::pair<const char*, bool> cases[] = {
        {"[F]Chat", true}, {"[F]x", true}, {"[F]", true}, {"[F]Chat(3 words)", true},
        {"[F", false},     {" [F]Chat", false}, {"F]Chat", false}, {"(F)Chat", false},
    };
    // Only the first and third characters decide: "[F" is too short, and a leading blank moves the
    // brackets out of place.
    for (const auto& [text, foreign] : cases)
        EXPECT_EQ(ListBoxes::looksForeign(QString::fromUtf8(text)), foreign) << text;
}
