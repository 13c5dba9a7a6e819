/*
 * Checks that addPicked appends picked pairs to a list in the order they were picked. A pair is
 * skipped when its word is already in the list or was picked earlier in the same call, compared
 * without regard to case. The return value is the number skipped. For example, "DOG" is skipped
 * because "Dog" is there, so one is left out and only cat is added. Definitions never count as
 * duplicates, and trailing blanks make a word different.
 */
#include "lists/ListBuild.h"

#include <gtest/gtest.h>

#include "ListFileFixture.h"

using ListFormat::WordEntries;

TEST(ListBuild, PickedWordsAlreadyInTheNewListAreLeftOut)
{
    const struct {
        const char* label;
        WordEntries before;
        WordEntries picked;
        WordEntries after;
        int leftOut;
    } cases[] = {
        {"into an empty list, in order", {}, {{"b", "2"}, {"a", "1"}}, {{"b", "2"}, {"a", "1"}}, 0},
        {"a word there in another case", {{"Dog", "perro"}}, {{"cat", "gato"}, {"DOG", "chien"}},
         {{"Dog", "perro"}, {"cat", "gato"}}, 1},
        {"one picked twice at once", {}, {{"owl", "buho"}, {"Owl", "hibou"}}, {{"owl", "buho"}}, 1},
        {"every one there", {{"a", "1"}, {"b", "2"}}, {{"A", "x"}, {"B", "y"}}, {{"a", "1"}, {"b", "2"}}, 2},
        {"the same definition is no duplicate", {{"a", "1"}}, {{"b", "1"}}, {{"a", "1"}, {"b", "1"}}, 0},
        {"blanks count", {{"a", "1"}}, {{"a ", "1"}}, {{"a", "1"}, {"a ", "1"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        WordEntries list = c.before;
        EXPECT_EQ(ListBuild::addPicked(list, c.picked), c.leftOut);
        EXPECT_EQ(list, c.after);
    }
}
