/*
 * Checks WordMarking's steps on the words a teacher marks. These are the length limit per activity
 * and the filtering it drives, parsing the typed count of words to draw at random, the random draw
 * itself, the count check with its notices per activity, and packing the marked words to the front
 * of the arrays. None of these tests opens a window, and the packing test works on a local
 * SharedState.
 */
#include "setup/WordMarking.h"

#include "platform/Random.h"
#include "state/SharedState.h"

#include "WizardTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(WordMarking, LengthLimitKeepsWordsUpToTheLimit)
{
    struct Case
    {
        Activity::Code activity;
        int keptLength;
    };
    // Each row's limit is the longest word kept; a word one letter longer is dropped.
    for (const Case c :
         {Case{Activity::FlashCards, 20}, Case{Activity::BingoCards, 18}, Case{Activity::ColorIn, 13}}) {
        const QString fits(c.keptLength, QLatin1Char('a'));
        const QString tooLong(c.keptLength + 1, QLatin1Char('b'));
        // The middle word is too long, so its definition d2 goes with it and words and definitions
        // stay paired.
        const UsableWords usable = WordMarking::usableWords({fits, tooLong, "ok"}, {"d1", "d2", "d3"},
                                                            WordMarking::lengthLimit(c.activity));
        EXPECT_EQ(usable.words, QStringList({fits, "ok"})) << c.activity;
        EXPECT_EQ(usable.definitions, QStringList({"d1", "d3"})) << c.activity;
        EXPECT_TRUE(usable.removedAny);
    }
}

TEST(WordMarking, ActivitiesWithoutLimitKeepEveryWord)
{
    const QString veryLong(200, QLatin1Char('x'));
    using namespace Activity;
    for (const Code activity : {ConcentrationGame, BulletinBoardSigns, Cloze, BlackOut, Handwriting, DictionaryHunt,
                                SpellingQuiz, RiddleBlackOut, Maze}) {
        // Zero stands for no limit, so even a 200-letter word is kept and nothing is reported as
        // removed.
        EXPECT_EQ(WordMarking::lengthLimit(activity), 0);
        const UsableWords usable = WordMarking::usableWords({veryLong}, {"d"}, WordMarking::lengthLimit(activity));
        EXPECT_EQ(usable.words.size(), 1);
        EXPECT_FALSE(usable.removedAny);
    }
}

TEST(WordMarking, RandomCountMustBeWrittenAsTheProgramWritesNumbers)
{
    struct Case
    {
        std::optional<QString> answer;
        std::optional<qint64> count;
    };
    // Accepted: plain decimals with an optional minus and blanks around them. Refused: fractions,
    // a plus sign, leading zeros, negative zero, empty or blank text, words, exponents and numbers
    // beyond qint64. A nullopt answer is Cancel and gives no count, and -3 is parsed, not refused.
    const Case cases[] = {
        {QStringLiteral("5"), 5},
        {QStringLiteral("  12 "), 12},
        {QStringLiteral("0"), 0},
        {QStringLiteral("-3"), -3},
        {QStringLiteral("5.5"), std::nullopt},
        {QStringLiteral("+5"), std::nullopt},
        {QStringLiteral("05"), std::nullopt},
        {QStringLiteral("-0"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("ten"), std::nullopt},
        {QStringLiteral("1e3"), std::nullopt},
        {QStringLiteral("99999999999999999999999"), std::nullopt},
        {std::nullopt, std::nullopt}, // Cancel
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordMarking::parseRandomCount(c.answer), c.count) << c.answer.value_or("<Cancel>").toStdString();
}

TEST(WordMarking, RandomWordsAreDistinct)
{
    Random::reset();
    for (int count : {1, 7, 30}) {
        // For a count of 30 out of 30, every index must appear once, a full permutation of 1 to
        // 30.
        const QList<int> drawn = WordMarking::drawRandomWords(count, 30);
        ASSERT_EQ(drawn.size(), count);
        const QSet<int> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), count);
        for (int r : drawn) {
            EXPECT_GE(r, 1);
            EXPECT_LE(r, 30);
        }
    }
    // Zero and negative counts draw nothing.
    EXPECT_TRUE(WordMarking::drawRandomWords(0, 30).isEmpty());
    EXPECT_TRUE(WordMarking::drawRandomWords(-4, 30).isEmpty());
}

struct LimitCase
{
    Activity::Code activity;
    int marked;
    QStringList messages; // shown in order
    // True when the check stops the teacher from going on.
    bool refused;
};

class CountLimitTest : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(CountLimitTest, MessagesInTableOrder)
{
    const LimitCase& c = GetParam();
    const CountCheck check = WordMarking::checkCount(c.activity, c.marked);
    QStringList texts;
    for (const MarkingNotice& notice : check.notices)
        texts << notice.text;
    EXPECT_EQ(texts, c.messages);
    EXPECT_EQ(check.refused, c.refused);
}

const QString kHey = QStringLiteral("You need to mark some words first!");
// The advice shown for a riddle sheet of fewer than five words, naming the count.
QString riddleWarning(int count)
{
    return QStringLiteral("Although you can choose ") + QString::number(count)
           + QStringLiteral(" words for this activity, it is highly recommended that you use 10 or more words to make a "
                            "good puzzle. If you find that you are not satisfied with the results, try coming back "
                            "later and choosing more words...");
}

// Rows sit on each bound: colour-in needs 10, bingo 5, the maze 5 to 30, and a riddle sheet takes
// at most 25. A riddle sheet under 5 is only advised, but with 0 it also gets the none-marked
// notice and is refused. Cloze with none marked is refused, while flash cards with 1 and the
// spelling quiz with 1000 pass.
INSTANTIATE_TEST_SUITE_P(
    Activities, CountLimitTest,
    ::testing::Values(
        LimitCase{Activity::ColorIn, 9, {"You must choose a minimum of 10 words to make a color-in sheet..."}, true},
        LimitCase{Activity::ColorIn, 10, {}, false},
        LimitCase{Activity::ColorIn, 0, {"You must choose a minimum of 10 words to make a color-in sheet..."}, true},
        LimitCase{Activity::BingoCards, 4, {"You must choose a minimum of 5 words to make BINGO cards..."}, true},
        LimitCase{Activity::BingoCards, 5, {}, false},
        LimitCase{Activity::RiddleBlackOut, 26, {"You can choose a maximum number of 25 words for this activity."}, true},
        LimitCase{Activity::RiddleBlackOut, 25, {}, false},
        LimitCase{Activity::RiddleBlackOut, 4, {riddleWarning(4)}, false},
        LimitCase{Activity::RiddleBlackOut, 5, {}, false},
        LimitCase{Activity::RiddleBlackOut, 0, {riddleWarning(0), kHey}, true},
        LimitCase{Activity::Maze, 4, {"You must choose a minimum of 5 words to make a Word Maze..."}, true},
        LimitCase{Activity::Maze, 30, {}, false},
        LimitCase{Activity::Maze, 31, {"You can choose a maximum number of 30 words for this activity."}, true},
        LimitCase{Activity::Cloze, 0, {kHey}, true},
        LimitCase{Activity::FlashCards, 1, {}, false},
        LimitCase{Activity::SpellingQuiz, 1000, {}, false}));

TEST(WordMarking, NoneMarkedIsTitledHey)
{
    const CountCheck check = WordMarking::checkCount(Activity::Cloze, 0);
    ASSERT_EQ(check.notices.size(), 1);
    EXPECT_EQ(check.notices[0].title, "Hey!");
    // Limit notices carry no title; only the none-marked notice is titled.
    EXPECT_TRUE(WordMarking::checkCount(Activity::ColorIn, 3).notices[0].title.isEmpty());
}

TEST(WordMarking, PackingKeepsTheMarkedWordsInListOrder)
{
    // A local state, so the program's shared state is not touched.
    SharedState s;
    s.WordCount = 6;
    for (int i = 1; i <= 6; ++i) {
        s.Words[i] = QStringLiteral("w%1").arg(i);
        s.Definitions[i] = QStringLiteral("d%1").arg(i);
    }
    // Marks positions 2, 5 and 6, the last one at the end of the list.
    for (int i : {2, 5, 6})
        s.WordFlags[i] = true;
    // The caller passes the number of marked words, here 3.
    WordMarking::packMarkedWords(s, 3);
    EXPECT_EQ(s.WordCount, 3);
    EXPECT_EQ(QStringList({s.Words[1], s.Words[2], s.Words[3]}), QStringList({"w2", "w5", "w6"}));
    EXPECT_EQ(QStringList({s.Definitions[1], s.Definitions[2], s.Definitions[3]}), QStringList({"d2", "d5", "d6"}));
    // The entries behind keep their contents, the flags their old positions.
    EXPECT_EQ(s.Words[4], "w4");
    EXPECT_TRUE(s.WordFlags[6]);
}

} // namespace
