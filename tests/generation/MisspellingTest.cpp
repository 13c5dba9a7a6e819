#include "generation/Misspelling.h"

#include "platform/Random.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RuleCase
{
    const char* word;
    int16_t start;
    const char* result;
    int16_t startAfter;
};

// Each rule at its own number, on a word where the first and last occurrences differ wherever a
// rule pair tells them apart.
const RuleCase EachRule[] = {
    {"fluff", 1, "phluff", 2},
    {"phosphate", 2, "fosphate", 3},
    {"backpack", 3, "bakpack", 4},
    {"backpack", 4, "bacpack", 5},
    {"kick", 5, "cick", 6},
    {"bake", 6, "bak", 7},
    {"door", 7, "duor", 8},
    {"fieriest", 8, "feiriest", 9},
    {"weird veil", 9, "wierd veil", 10},
    {"bookkeeper", 10, "bokkeeper", 11},
    {"maintain", 11, "miantain", 12},
    {"social media", 12, "socail media", 13},
    {"outhouse", 13, "uothouse", 14},
    {"buoy duo", 14, "bouy duo", 15},
    {"radio station", 15, "radoi station", 16},
    {"crying", 16, "criing", 17},
    {"tea leaf", 17, "tee leaf", 18},
    {"sauerkraut", 18, "souerkraut", 19},
    {"outhouse", 19, "authouse", 20},
    {"freewheel", 20, "freawheel", 21},
    {"banana", 21, "bannana", 22},
    {"sons", 22, "sonss", 23},
    {"lapel", 23, "lapell", 24},
    {"station", 24, "stashon", 25},
    {"station", 25, "stashen", 26},
    {"boxes", 26, "boxs", 27},
    {"cats", 27, "cates", 28},
    {"occur accent", 28, "ockur accent", 29},
    {"cactus", 29, "kactus", 30},
    {"fluff", 30, "flufph", 31},
    {"phosphate", 31, "phosfate", 32},
    {"backpack", 32, "backpak", 33},
    {"backpack", 33, "backpac", 34},
    {"kick", 34, "kicc", 35},
    {"door", 35, "dour", 36},
    {"fieriest", 36, "fiereist", 37},
    {"weird veil", 37, "weird viel", 38},
    {"bookkeeper", 38, "bookkeper", 39},
    {"maintain", 39, "maintian", 40},
    {"social media", 40, "social medai", 41},
    {"outhouse", 41, "outhuose", 42},
    {"buoy duo", 42, "buoy dou", 43},
    {"radio station", 43, "radio statoin", 44},
    {"happy", 44, "happie", 45},
    {"tea leaf", 45, "tea leef", 46},
    {"sauerkraut", 46, "sauerkrout", 47},
    {"outhouse", 47, "outhause", 48},
    {"freewheel", 48, "freewheal", 49},
    {"banana", 49, "bananna", 50},
    {"basis", 50, "basiss", 51},
    {"parallel", 51, "parallell", 52},
    {"occur accent", 52, "occur ackent", 53},
    {"cactus", 53, "caktus", 54},
    {"face race", 54, "face rase", 55},
    {"ready", 55, "readie", 56},
    {"xerox", 56, "ckserox", 57},
    {"wrong write", 57, "rong write", 58},
    {"highlight", 58, "higlight", 59},
    {"highlight", 59, "hilight", 60},
    {"outhouse", 60, "owthouse", 61},
};

// Where the first rule that changes the word is not the start rule, and words at the edges.
const RuleCase Walks[] = {
    {"phone", 1, "fone", 3},
    {"graph", 2, "graf", 3},
    {"ph", 2, "f", 3},
    {"hill", 10, "hil", 11},
    {"happy", 16, "happie", 17},
    {"yearly", 16, "yearlie", 17},  // the leading y stays
    {"tion", 24, "tiun", 36},       // too short for the endings; rule 35 gives it
    {"the", 6, "th", 7},
    {"believe", 8, "beleive", 9},
    {"believe", 36, "beleive", 37}, // its only "ie" is the first and the last
    {"laugh", 58, "laug", 59},
    {"laugh", 59, "lau", 60},
    {"write", 57, "rite", 58},
    {"box", 56, "bocks", 57},
    {"dance", 54, "danse", 55},
    {"music", 53, "musik", 54},
    {"lesson", 50, "lessson", 51},
    {"Phone", 2, "Phon", 7},        // a capital never matches
    {"never", 21, "nnever", 50},    // the first character is never doubled before rule 49
    {"never", 49, "nnever", 50},
    {"phone", 3, "phon", 7},        // rules below the start are not tried
    {"yes", 1, "yess", 23},
    {"a--b", 10, "a-b", 11},        // a doubled character of any kind
    {"ice  age", 10, "ice age", 11},
    {"1001", 38, "101", 39},
    {"llama", 38, "lama", 39},      // the last doubled character may start the word
    {"bee", 10, "be", 11},
    {"gh", 59, "", 60},             // the whole word can go
    {"f", 1, "ph", 2},
    {"n", 1, "nn", 50},
    {"x", 1, "cks", 57},
};

void expectRuleCase(const RuleCase& c)
{
    int16_t start = c.start;
    int16_t rule = 0;
    const QString result = MisspellWord(QString::fromUtf8(c.word), start, rule);
    EXPECT_EQ(result.toStdString(), c.result) << c.word << " from rule " << c.start;
    EXPECT_EQ(start, c.startAfter) << c.word << " from rule " << c.start;
    EXPECT_EQ(rule, c.startAfter - 1) << c.word << " from rule " << c.start;
}

// A random edit of the word with the draws given: kind, then position, then letter.
QString editWith(const char* word, std::initializer_list<double> draws, int16_t start = 61)
{
    Random::queueDraws(draws);
    int16_t rule = 0;
    const int16_t before = start;
    const QString result = MisspellWord(QString::fromUtf8(word), start, rule);
    EXPECT_EQ(start, before) << word << ": an edit keeps the start rule";
    return result;
}

} // namespace

class Misspelling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Random::reset();
        Random::setClock([] { return int64_t(1000); });
    }
    void TearDown() override
    {
        Random::reset();
        Random::setClock(nullptr);
    }
};

TEST_F(Misspelling, EachRuleAtItsNumber)
{
    for (const RuleCase& c : EachRule)
        expectRuleCase(c);
}

TEST_F(Misspelling, TheFirstRuleThatChangesTheWordFromTheStartRule)
{
    for (const RuleCase& c : Walks)
        expectRuleCase(c);
}

TEST_F(Misspelling, SuccessiveCallsUseSuccessiveRules)
{
    int16_t start = 1;
    int16_t rule = 0;
    QStringList results;
    for (int i = 0; i < 4; ++i)
        results.append(MisspellWord(QStringLiteral("station"), start, rule));
    // Rules 7 ("o"), 15 ("io"), 21 ("n" doubled) and 24 (the ending).
    EXPECT_EQ(results, (QStringList{"statiun", "statoin", "stationn", "stashon"}));
    EXPECT_EQ(start, 25);
}

TEST_F(Misspelling, ExactRandomEdits)
{
    struct Case
    {
        const char* word;
        std::initializer_list<double> draws;
        const char* result;
    };
    const Case cases[] = {
        {"cat", {0.0, 0.99}, "act"},             // swap: the first two of three
        {"cat", {0.25, 0.0}, "ct"},              // delete at 2
        {"cat", {0.25, 0.99}, "ca"},             // delete at 3
        {"cat", {0.5, 0.0, 0.0}, "caat"},        // insert after 2
        {"cat", {0.5, 0.99, 0.99}, "catz"},      // insert after the last
        {"cat", {0.75, 0.0, 0.5}, "cnt"},        // replace at 2
        {"cat", {0.75, 0.99, 0.04}, "cab"},      // replace at 3
        {"cat", {0.75, 0.99, 19.5 / 26}, "cat"}, // a replacement may draw the same letter
        {"be", {0.0, 0.5}, "eb"},                // two characters always swap
        {"be", {0.25, 0.7}, "b"},
        {"abcd", {0.0, 0.0}, "bacd"},
        {"abcd", {0.0, 0.99}, "acbd"},           // never the last two
        {"Phone", {0.75, 0.0, 0.0}, "Paone"},     // only the touched character changes
    };
    for (const Case& c : cases)
        EXPECT_EQ(editWith(c.word, c.draws).toStdString(), c.result) << c.word;
}

TEST_F(Misspelling, CatFromRule57GivesOnlyEditsAndNeverSwapsTheLastTwo)
{
    const QRegularExpression allowed(QStringLiteral("^(act|ct|ca|ca[a-z]t|cat[a-z]|c[a-z]t|ca[a-z])$"));
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        int16_t start = 57;
        int16_t rule = 0;
        const QString result = MisspellWord(QStringLiteral("cat"), start, rule);
        ASSERT_TRUE(allowed.match(result).hasMatch()) << result.toStdString();
        EXPECT_EQ(start, 57);
        EXPECT_GE(rule, 1);
        EXPECT_LE(rule, 4);
        seen.insert(result);
    }
    EXPECT_FALSE(seen.contains(QStringLiteral("cta")));
    for (const char* kind : {"act", "ct", "ca"})
        EXPECT_TRUE(seen.contains(QLatin1String(kind))) << kind;
}

TEST_F(Misspelling, SwapsOverEveryPosition)
{
    const QString word = QStringLiteral("abcdefg");
    QSet<QString> swaps;
    for (int i = 0; i < 500; ++i) {
        Random::queueDraws({0.0}); // swap
        int16_t rule = 0;
        int16_t start = 61;
        swaps.insert(MisspellWord(word, start, rule));
    }
    EXPECT_EQ(swaps, (QSet<QString>{"bacdefg", "acbdefg", "abdcefg", "abcedfg", "abcdfeg"}));
}

TEST_F(Misspelling, AfterRule60EveryCallEdits)
{
    int16_t start = 60;
    int16_t rule = 0;
    EXPECT_EQ(MisspellWord(QStringLiteral("outhouse"), start, rule), QStringLiteral("owthouse"));
    ASSERT_EQ(start, 61);
    Random::queueDraws({0.25, 0.0}); // delete at 2
    EXPECT_EQ(MisspellWord(QStringLiteral("outhouse"), start, rule), QStringLiteral("othouse"));
    EXPECT_EQ(start, 61);
    EXPECT_EQ(rule, 2);
}

TEST_F(Misspelling, WordsTooShortForAnEditGetALetterAppended)
{
    for (const char* word : {"a", "", " ", "q"}) {
        for (double kind : {0.0, 0.25, 0.5, 0.75}) {
            const QString result = editWith(word, {kind, 0.0});
            EXPECT_EQ(result, QString::fromUtf8(word) + QLatin1Char('a')) << word;
        }
    }
    // Left to the generator, the letters vary from call to call.
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i)
        seen.insert(editWith("a", {}));
    EXPECT_GT(seen.size(), 3);
}

TEST_F(Misspelling, ThreeDistinctMisspellingsOfVeryShortWords)
{
    // The clock stands still: calls within one tick must still differ.
    for (const char* text : {"a", "f", "gh", ""}) {
        const QString word = QString::fromUtf8(text);
        for (int16_t firstStart = 1; firstStart <= 56; ++firstStart) {
            int16_t start = firstStart;
            int16_t rule = 0;
            std::vector<QString> placed{word};
            int tries = 0;
            while (placed.size() < 4) {
                ASSERT_LT(++tries, 1000) << text << " from rule " << firstStart;
                const QString result = MisspellWord(word, start, rule);
                if (!result.isEmpty() && std::find(placed.begin(), placed.end(), result) == placed.end())
                    placed.push_back(result);
            }
        }
    }
}
