#include "state/SharedState.h"

#include <gtest/gtest.h>

TEST(SharedState, ArraysCoverIndexZeroToTheLimits)
{
    EXPECT_EQ(shared().Words.size(), 1001u);
    EXPECT_EQ(shared().Definitions.size(), 1001u);
    EXPECT_EQ(shared().WordFlags.size(), 1001u);
    EXPECT_EQ(shared().MazeWordOrder.size(), 1001u);
    EXPECT_EQ(shared().RegionWords.size(), 101u);
    EXPECT_EQ(shared().RegionDefinitions.size(), 101u);
    EXPECT_EQ(shared().RegionColors.size(), 51u);
}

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
