/*
 * Checks WordDraw, which hands out word numbers 1 to count in random order with no repeats. Start
 * clears the shared WordFlags and seeds from the Random clock, and each Next returns a number not
 * yet drawn. After count calls to Next, every flag is clear again.
 */
#include "generation/WordDraw.h"

#include "platform/Random.h"

#include <QList>

#include <gtest/gtest.h>

#include <set>

TEST(WordDraw, EveryWordOnceAndAllFlagsClearedAfterwards)
{
    Random::reset();
    for (int count : {1, 2, 7, 1000}) {
        SharedState state;
        state.WordFlags.fill(true); // left over from word marking, also beyond the count
        WordDraw::Start(state, count);
        // Start clears flags outside 1 to count as well: flag 0 and the one just past count.
        EXPECT_FALSE(state.WordFlags[0]);
        if (count < SharedState::MaxWords) {
            EXPECT_FALSE(state.WordFlags[count + 1]);
        }

        std::set<int> drawn;
        for (int i = 0; i < count; ++i) {
            const int k = WordDraw::Next(state, count);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, count);
            EXPECT_TRUE(drawn.insert(k).second) << "word " << k << " drawn twice";
        }
        EXPECT_EQ(int(drawn.size()), count);
        for (bool flag : state.WordFlags)
            EXPECT_FALSE(flag);
    }
}

TEST(WordDraw, SeedsFromTheClockSoRunsDiffer)
{
    Random::reset();
    std::int64_t now = 1000;
    Random::setClock([&now] { return now; });
    auto order = [] {
        SharedState state;
        WordDraw::Start(state, 20);
        QList<int> drawn;
        for (int i = 0; i < 20; ++i)
            drawn.append(WordDraw::Next(state, 20));
        return drawn;
    };
    const QList<int> first = order();
    const QList<int> second = order(); // same clock tick: the sequence still goes on
    now += 5000;
    const QList<int> third = order();
    // The first pair differs though the clock did not move, and the second pair differs after the
    // clock moved on.
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    Random::setClock(nullptr);
}
