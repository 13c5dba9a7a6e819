/*
 * Tests the shared random source. reset returns it to a fixed starting state, Rnd stays in [0, 1),
 * and Index(n) spreads evenly over 1 to n. Randomize seeds from a clock that can be replaced and
 * repeats nothing when called again in the same tick. Queued draws are used up before the sequence
 * goes on. Each test resets first, and a test that installs a clock puts the real one back with
 * nullptr.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
std::vector<double> draws(int n)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(Random::Rnd());
    return v;
}
}

TEST(Random, StartsFromTheSameStateEveryRun)
{
    Random::reset();
    const auto first = draws(20);
    Random::reset();
    EXPECT_EQ(draws(20), first);
}

TEST(Random, RndStaysInTheUnitInterval)
{
    Random::reset();
    for (double d : draws(100000)) {
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(Random, IndexCoversOneToNEvenly)
{
    Random::reset();
    std::vector<int> counts(7, 0);
    for (int i = 0; i < 60000; ++i) {
        const int k = Random::Index(6);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 6);
        // counts has 7 slots so that k counts directly; 60000 draws over 6 values expect 10000
        // each, within 600.
        ++counts[k];
    }
    for (int k = 1; k <= 6; ++k)
        EXPECT_NEAR(counts[k], 10000, 600);
}

TEST(Random, SeedingTwiceInOneTickRepeatsNothing)
{
    Random::reset();
    Random::setClock([] { return int64_t{123456}; });
    Random::Randomize();
    const auto a = draws(50);
    Random::Randomize();
    const auto b = draws(50);
    Random::Randomize();
    Random::Randomize();
    const auto c = draws(50);
    std::set<double> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    all.insert(c.begin(), c.end());
    EXPECT_EQ(all.size(), 150u);
    Random::setClock(nullptr);
}

TEST(Random, SeedingFromDifferentClocksGivesDifferentSequences)
{
    Random::reset();
    Random::setClock([] { return int64_t{1}; });
    Random::Randomize();
    const auto a = draws(5);
    Random::reset();
    Random::setClock([] { return int64_t{2}; });
    Random::Randomize();
    EXPECT_NE(draws(5), a);
    Random::setClock(nullptr);
}

TEST(Random, QueuedDrawsComeFirstThenTheSequenceGoesOn)
{
    Random::reset();
    const auto plain = draws(3);
    Random::reset();
    Random::queueDraws({0.25, 0.0, 0.999});
    // 0.25 gives Index(4) = 2 and 0.999 gives Index(10) = 10, which fits int(d * n) + 1.
    EXPECT_EQ(Random::Index(4), 2);
    EXPECT_EQ(Random::Rnd(), 0.0);
    EXPECT_EQ(Random::Index(10), 10);
    // Queued values do not move the sequence on: after them come the same three draws as straight
    // after reset.
    EXPECT_EQ(draws(3), plain);
}

TEST(Random, ResetDropsQueuedDraws)
{
    Random::reset();
    const auto plain = draws(2);
    Random::queueDraws({0.5, 0.5});
    Random::reset();
    EXPECT_EQ(draws(2), plain);
}
