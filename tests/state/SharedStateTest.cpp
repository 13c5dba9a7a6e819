/*
 * Tests the program-wide state returned by `shared()`: array sizes, what `resetSharedState`
 * restores, and how `clearWordArrays` and `fillWordArrays` treat words, definitions, flags and
 * `WordCount`. All tests share one global, so each test that changes it calls `resetSharedState`
 * afterwards.
 */
#include "state/SharedState.h"

#include <gtest/gtest.h>

TEST(SharedState, ArraysCoverIndexZeroToTheLimits)
{
    // Each size is the limit plus one, so indexes 1 up to 1000, 100 or 50 are usable, with index 0
    // kept as well.
    EXPECT_EQ(shared().Words.size(), 1001u);
    EXPECT_EQ(shared().Definitions.size(), 1001u);
    EXPECT_EQ(shared().WordFlags.size(), 1001u);
    EXPECT_EQ(shared().MazeWordOrder.size(), 1001u);
    EXPECT_EQ(shared().RegionWords.size(), 101u);
    EXPECT_EQ(shared().RegionDefinitions.size(), 101u);
    EXPECT_EQ(shared().RegionColors.size(), 51u);
}

// Values are planted at index 1000 and 3 and in two other fields, so a reset that missed any of
// them would show.
TEST(SharedState, ResetForgetsEveryChange)
{
    shared().ActivityCode = Activity::Handwriting;
    shared().Words[1000] = QStringLiteral("zebra");
    shared().WordFlags[3] = true;
    shared().FLCaller = QStringLiteral("create");
    resetSharedState();
    EXPECT_EQ(shared().ActivityCode, Activity::FlashCards);
    EXPECT_TRUE(shared().Words[1000].isEmpty());
    EXPECT_FALSE(shared().WordFlags[3]);
    EXPECT_TRUE(shared().FLCaller.isEmpty());
}

TEST(SharedState, ClearWordArraysLeavesTheRestAlone)
{
    shared().Words[1] = QStringLiteral("cat");
    shared().Definitions[1] = QStringLiteral("an animal");
    shared().WordFlags[1] = true;
    shared().WordCount = 1;
    shared().clearWordArrays();
    EXPECT_TRUE(shared().Words[1].isEmpty());
    EXPECT_TRUE(shared().Definitions[1].isEmpty());
    EXPECT_FALSE(shared().WordFlags[1]);
    EXPECT_EQ(shared().WordCount, 1);
    resetSharedState();
}

TEST(SharedState, FillWordArraysTakesAtMostAThousandPairsAndEmptiesTheRest)
{
    const struct {
        int pairs;
        bool cut;
        int count;
    } cases[] = {{1000, false, 1000}, {1001, true, 1000}, {3, false, 3}, {0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pairs);
        resetSharedState();
        SharedState& s = shared();
        // The slot just past the words filled gets a planted value that must be emptied. For 3
        // pairs this is index 4. At the limit there is no such slot, so index 0 is used: for 1000
        // or 1001 pairs, Words[0] must end up empty.
        const int after = c.count < SharedState::MaxWords ? c.count + 1 : 0;
        s.Words[after] = QStringLiteral("left over");
        s.Definitions[after] = QStringLiteral("left over");
        s.WordFlags[1] = true;
        QStringList words;
        QStringList definitions;
        for (int i = 1; i <= c.pairs; ++i) {
            words << QStringLiteral("w%1").arg(i);
            definitions << QStringLiteral("d%1").arg(i);
        }
        // Returns true only when pairs were dropped: 1001 pairs keep 1000 and report the cut.
        EXPECT_EQ(s.fillWordArrays(words, definitions), c.cut);
        EXPECT_EQ(s.WordCount, c.count);
        if (c.count > 0) {
            EXPECT_EQ(s.Words[1], "w1");
            EXPECT_EQ(s.Definitions[c.count], QStringLiteral("d%1").arg(c.count));
        }
        EXPECT_TRUE(s.Words[after].isEmpty());
        EXPECT_TRUE(s.Definitions[after].isEmpty());
        EXPECT_TRUE(s.WordFlags[1]) << "the marks are the word marking's";
    }
    resetSharedState();
}
