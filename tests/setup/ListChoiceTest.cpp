/*
 * Tests ListChoice, which turns the lines of a word-list file into entries for the list chooser
 * and loads the pairs of the chosen list. Each list is a name line followed by word and definition
 * lines, and lists are divided by "<New List>" lines. loadListNames returns the shown entries with
 * their word counts, plus the foreign lists whose name line carries a bracketed language code.
 * listNameOfEntry recovers a name from an entry; findForeignList and foreignNameLine rebuild a
 * foreign list's full name line; loadChosenList then loads the list, keeping at most a thousand
 * pairs.
 */
#include "setup/ListChoice.h"

#include "WizardTestSupport.h"
#include "state/Activity.h"

#include <gtest/gtest.h>

namespace {

// Yields count pairs, so 2 × count lines, with words numbered from 1 after prefix. Each definition
// is the given text, or "means " plus the word when that text is empty.
QStringList pairs(const QString& prefix, int count, const QString& definition = QString())
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << prefix + QString::number(i);
        lines << (definition.isEmpty() ? QStringLiteral("means ") + prefix + QString::number(i) : definition);
    }
    return lines;
}

struct NamesCase
{
    const char* what;
    QStringList file;
    QStringList entries;
    QString caption;
};

class ListNamesTest : public ::testing::TestWithParam<NamesCase>
{
};

TEST_P(ListNamesTest, CountsAndCaption)
{
    const NamesCase& c = GetParam();
    // A count is the list's non-blank lines after the name, halved, so five lines show as 2.5. The
    // caption sums these counts and numbers the lists.
    const ListNames names = ListChoice::loadListNames(c.file);
    EXPECT_EQ(names.entries, c.entries);
    EXPECT_EQ(ListChoice::caption(names), c.caption);
}

// No list is shown for a file that is empty, starts with a blank line or starts with "No Lists". A
// trailing separator starts no list. A list ending in "-----" is marked as having no definitions.
// Names are not deduplicated, even when one reads like another list's entry. The "[S]" prefix is
// dropped, but a line as short as "[F]x" is shown whole.
INSTANTIATE_TEST_SUITE_P(
    Files, ListNamesTest,
    ::testing::Values(
        NamesCase{"EmptyStoreMarker", {"No Lists"}, {}, "Choose a list:  0 words available in  0 word lists."},
        NamesCase{"NoLineAtAll", {}, {}, "Choose a list:  0 words available in  0 word lists."},
        NamesCase{"EmptyFirstLine", {"", "Animals", "cat", "a pet"}, {},
                  "Choose a list:  0 words available in  0 word lists."},
        NamesCase{"TwoLists",
                  {"Animals", "cat", "a pet", "dog", "a friend", "<New List>", "Fruit", "apple", "red"},
                  {"Animals (2 words)", "Fruit (1 words)"},
                  "Choose a list:  3 words available in  2 word lists."},
        NamesCase{"OddLineCountShowsAHalf",
                  {"Animals", "cat", "a pet", "dog", "a friend", "cow", "<New List>", "Fruit", "apple", "red"},
                  {"Animals (2.5 words)", "Fruit (1 words)"},
                  "Choose a list:  3.5 words available in  2 word lists."},
        NamesCase{"BlankLinesCountForNothing",
                  {"Animals", "", "cat", "   ", "a pet", "<New List>", "", "Fruit", "apple", "red", ""},
                  {"Animals (1 words)", "Fruit (1 words)"},
                  "Choose a list:  2 words available in  2 word lists."},
        NamesCase{"WordsOnlyByTheLineBeforeTheSeparator",
                  {"Spelling", "cat", "-----", "dog", "-----", "<New List>", "Last", "sun", "-----"},
                  {"Spelling (2 words- no definitions)", "Last (1 words- no definitions)"},
                  "Choose a list:  3 words available in  2 word lists."},
        NamesCase{"ListWithoutWordsCountsZero",
                  {"Empty", "<New List>", "Fruit", "apple", "red", "<New List>", "AlsoEmpty"},
                  {"Empty (0 words)", "Fruit (1 words)", "AlsoEmpty (0 words)"},
                  "Choose a list:  1 words available in  3 word lists."},
        NamesCase{"ForeignListShownWithoutPrefix",
                  {"[S]Colores", "red", "rojo", "<New List>", "[F]x", "one", "un"},
                  {"Colores (1 words)", "[F]x (1 words)"},
                  "Choose a list:  2 words available in  2 word lists."},
        NamesCase{"SeparatorAtTheEndStartsNoList",
                  {"Animals", "cat", "a pet", "<New List>"},
                  {"Animals (1 words)"},
                  "Choose a list:  1 words available in  1 word lists."},
        NamesCase{"SameNameTwice",
                  {"Words", "a", "b", "<New List>", "Words", "c", "d", "e", "f"},
                  {"Words (1 words)", "Words (2 words)"},
                  "Choose a list:  3 words available in  2 word lists."},
        // A name that reads like another list's entry gets its own count, not that entry.
        NamesCase{"NamedLikeAnEarlierEntry",
                  {"Pets", "cat", "a pet", "<New List>", "Pets (1 words)", "a", "b", "c", "d", "e", "f"},
                  {"Pets (1 words)", "Pets (1 words) (3 words)"},
                  "Choose a list:  4 words available in  2 word lists."},
        NamesCase{"NamedLikeAnEntryTwoListsBack",
                  {"Pets", "cat", "a pet", "<New List>", "Farm", "cow", "moo", "pig", "oink", "<New List>",
                   "Pets (1 words)", "dog", "-----", "<New List>", "Pets (1 words)", "hen", "eggs"},
                  {"Pets (1 words)", "Farm (2 words)", "Pets (1 words) (1 words- no definitions)",
                   "Pets (1 words) (1 words)"},
                  "Choose a list:  5 words available in  4 word lists."}),
    [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.what); });

TEST(ListNames, ForeignListsAreRecordedWithTheirCodeInFileOrder)
{
    // Each foreign list is recorded with the code between the brackets and the name after them, in
    // file order. Plain lists are not recorded.
    const ListNames names = ListChoice::loadListNames(
        {"[S]Colores", "red", "rojo", "<New List>", "Plain", "a", "b", "<New List>", "[F]Couleurs", "red", "rouge"});
    ASSERT_EQ(names.foreignLists.size(), 2);
    EXPECT_EQ(names.foreignLists[0].code, "S");
    EXPECT_EQ(names.foreignLists[0].name, "Colores");
    EXPECT_EQ(names.foreignLists[1].code, "F");
    EXPECT_EQ(names.foreignLists[1].name, "Couleurs");
}

TEST(ListNames, ReselectMatchesTheBeginningWithoutRegardToCase)
{
    const QStringList entries{"Animals (2 words)", "Fruit (3 words)", "fruit salad (1 words)"};
    // An empty previous choice selects entry 0. Otherwise the first entry that begins with the
    // previous text, ignoring case, is chosen. A count changed by editing, or an empty entry list,
    // gives -1.
    EXPECT_EQ(ListChoice::reselect(entries, QString()), 0);
    EXPECT_EQ(ListChoice::reselect(entries, "FRUIT (3 words)"), 1);
    EXPECT_EQ(ListChoice::reselect(entries, "Fruit (4 words)"), -1); // the list was edited
    EXPECT_EQ(ListChoice::reselect({}, QString()), -1);
}

TEST(ListNames, NameOfEntryCutsAtTheLastParenthesis)
{
    // The name is everything before the last "(", trimmed, so parentheses inside a name survive.
    EXPECT_EQ(ListChoice::listNameOfEntry("Unit 3 (part a) (12 words)"), "Unit 3 (part a)");
    EXPECT_EQ(ListChoice::listNameOfEntry("  Animals   (2.5 words)"), "Animals");
}

// A file of lists, one a line-group, for the loading cases.
QStringList twoLists(int firstPairs)
{
    // Builds "First" with firstPairs pairs, a separator, then "Second" with two pairs.
    QStringList file{"First"};
    file << pairs("w", firstPairs);
    file << "<New List>" << "Second" << pairs("s", 2);
    return file;
}

TEST(ChosenList, LoadsThePairsOfTheNamedListOnly)
{
    const ChosenList list = ListChoice::loadChosenList(twoLists(3), "First", false);
    EXPECT_EQ(list.words, QStringList({"w1", "w2", "w3"}));
    EXPECT_EQ(list.definitions, QStringList({"means w1", "means w2", "means w3"}));
    EXPECT_FALSE(list.overLimit);

    // The name is compared after trimming, so "  Second " finds Second.
    const ChosenList last = ListChoice::loadChosenList(twoLists(3), "  Second ", false);
    EXPECT_EQ(last.words, QStringList({"s1", "s2"}));
}

TEST(ChosenList, ExactlyAThousandPairsFollowedByAnotherListLoadWithoutTheLimit)
{
    // Exactly 1000 pairs reach the cap; the separator that follows stops reading before overLimit
    // can be set.
    const ChosenList list = ListChoice::loadChosenList(twoLists(1000), "First", false);
    EXPECT_EQ(list.words.size(), 1000);
    EXPECT_EQ(list.words.last(), "w1000");
    EXPECT_FALSE(list.overLimit);
}

TEST(ChosenList, AThousandAndOnePairsLoadTheFirstThousandOverTheLimit)
{
    // Whether the 1001st pair is followed by another list or by the end of the file, only the
    // first 1000 are kept and overLimit is set.
    for (const QStringList& file : {twoLists(1001), QStringList{"First"} + pairs("w", 1001)}) {
        const ChosenList list = ListChoice::loadChosenList(file, "First", false);
        EXPECT_EQ(list.words.size(), 1000);
        EXPECT_EQ(list.words.last(), "w1000");
        EXPECT_TRUE(list.overLimit);
    }
}

TEST(ChosenList, BlankPairsAfterTheThousandthAreNotOverTheLimit)
{
    QStringList file{"First"};
    // The blank lines after the thousandth pair form no pair, so they do not set overLimit.
    file << pairs("w", 1000) << "" << "  ";
    const ChosenList list = ListChoice::loadChosenList(file, "First", false);
    EXPECT_EQ(list.words.size(), 1000);
    EXPECT_FALSE(list.overLimit);
}

TEST(ChosenList, PairsWithABlankLineAreDropped)
{
    // Lines are taken two at a time, and a pair with a blank line is dropped: ("", "") and ("dog",
    // " ") go, leaving cat and cow.
    const ChosenList list =
        ListChoice::loadChosenList({"L", "cat", "a pet", "", "", "dog", " ", "cow", "moo"}, "L", false);
    EXPECT_EQ(list.words, QStringList({"cat", "cow"}));
    EXPECT_EQ(list.definitions, QStringList({"a pet", "moo"}));
}

TEST(ChosenList, TheSeparatorNeverBecomesAWordOrDefinition)
{
    // A list cut in the middle of a pair by the next list's separator.
    const ChosenList list =
        ListChoice::loadChosenList({"L", "cat", "a pet", "dog", "<New List>", "M", "x", "y"}, "L", false);
    EXPECT_EQ(list.words, QStringList({"cat"}));
    EXPECT_EQ(list.definitions, QStringList({"a pet"}));
}

TEST(ChosenList, AWordEqualToAListNameIsNotThatList)
{
    // A name matches only at the start of a list, so the word "Fruit" inside Words is passed over
    // and the second list loads.
    const QStringList file{"Words", "Fruit", "a list name as a word", "<New List>", "Fruit", "apple", "red"};
    const ChosenList list = ListChoice::loadChosenList(file, "Fruit", false);
    EXPECT_EQ(list.words, QStringList({"apple"}));
}

TEST(ChosenList, MissingNameOrEmptyListLoadsNothing)
{
    // An unknown name, and a list with no lines after its name, both load no words.
    EXPECT_TRUE(ListChoice::loadChosenList(twoLists(2), "Gone", false).words.isEmpty());
    EXPECT_TRUE(ListChoice::loadChosenList({"A", "x", "y", "<New List>", "B"}, "B", false).words.isEmpty());
}

TEST(ChosenList, ForeignListPlayedBothWays)
{
    const QStringList file{"Plain", "a", "b", "<New List>", "[S]Colores", "red", "rojo", "blue", "azul"};
    const ListNames names = ListChoice::loadListNames(file);
    // The shown name finds the foreign record, and foreignNameLine rebuilds the bracketed line
    // that loadChosenList matches. Plain lists have no record.
    const auto foreign = ListChoice::findForeignList(names.foreignLists, "Colores");
    ASSERT_TRUE(foreign);
    EXPECT_EQ(ListChoice::foreignNameLine(*foreign), "[S]Colores");
    EXPECT_FALSE(ListChoice::findForeignList(names.foreignLists, "Plain"));

    const ChosenList stored = ListChoice::loadChosenList(file, "[S]Colores", false);
    EXPECT_EQ(stored.words, QStringList({"red", "blue"}));
    EXPECT_EQ(stored.definitions, QStringList({"rojo", "azul"}));
    // True swaps the two sides of each pair.
    const ChosenList exchanged = ListChoice::loadChosenList(file, "[S]Colores", true);
    EXPECT_EQ(exchanged.words, QStringList({"rojo", "azul"}));
    EXPECT_EQ(exchanged.definitions, QStringList({"red", "blue"}));
}

TEST(WordsOnlyWarning, RefusedOnlyForConcentrationAndDictionaryHunt)
{
    // Every activity except Handwriting gets the words-only warning, and only ConcentrationGame
    // and DictionaryHunt refuse the list.
    for (int activity = 0; activity < Activity::Count; ++activity) {
        const auto warning = ListChoice::wordsOnlyWarning(activity);
        if (activity == Activity::Handwriting) {
            EXPECT_FALSE(warning);
            continue;
        }
        ASSERT_TRUE(warning) << activity;
        EXPECT_TRUE(warning->text.startsWith("The list you have selected contains words only, with no definitions"));
        EXPECT_EQ(warning->refused, activity == Activity::ConcentrationGame || activity == Activity::DictionaryHunt)
            << activity;
    }
}

} // namespace

// The entry shows the name without its blanks; choosing it must still find the list, plain or
// foreign, the way the list choice does it from the entry's text to the words.
TEST(ChosenList, NamesWithBlanksAroundThemAreFoundFromTheirEntry)
{
    // Each name line puts blanks around Foods, with and without the [S] prefix. The entry yields
    // "Foods", only the prefixed lines are foreign, and the line rebuilt from that record, or the
    // plain name, must still load the single apple pair.
    for (const char* nameLine : {"Foods ", " Foods", "  Foods  ", "[S]Foods ", "[S] Foods", "[S]  Foods  "}) {
        const QStringList file{"Plain", "a", "b", "<New List>", nameLine, "apple", "manzana"};
        const ListNames names = ListChoice::loadListNames(file);
        const auto entry = std::find_if(names.entries.cbegin(), names.entries.cend(),
                                        [](const QString& e) { return e.contains("Foods"); });
        ASSERT_NE(entry, names.entries.cend()) << nameLine;
        const QString chosen = ListChoice::listNameOfEntry(*entry);
        EXPECT_EQ(chosen, "Foods") << nameLine;
        const auto foreign = ListChoice::findForeignList(names.foreignLists, chosen);
        EXPECT_EQ(foreign.has_value(), QString(nameLine).startsWith("[S]")) << nameLine;
        const QString sought = foreign ? ListChoice::foreignNameLine(*foreign) : chosen;
        EXPECT_EQ(ListChoice::loadChosenList(file, sought, false).words, QStringList{"apple"}) << nameLine;
    }
}
