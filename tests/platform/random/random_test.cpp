/*
 * Checks seeded random numbers for repeatability, bounds and shape, through RandomGenerator
 * objects and the static Random stream. Seeds are fixed, so the statistical checks give the same
 * verdict on each run. Draws advance a shared state, so within a test their order matters.
 */
#include "platform/random/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using Platform::Random;
using Platform::RandomGenerator;

TEST(Random, SameSeedSameSequence) {
    RandomGenerator a(1234), b(1234), c(1235);
    std::vector<uint32_t> first, other;
    for (int i = 0; i < 64; ++i) {
        uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        first.push_back(x);
        other.push_back(c.NextUInt());
    }
    EXPECT_NE(first, other);

    // The static stream replays too, and from a saved state.
    Random::InitState(42);
    int r1 = Random::Range(0, 1000);
    // The state is saved after one draw, so restoring it replays f1, while seeding again replays
    // r1 first.
    auto saved = Random::state();
    float f1 = Random::value();
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), r1);
    Random::setState(saved);
    EXPECT_EQ(Random::value(), f1);
}

TEST(Random, SequenceIsFixedAcrossPlatforms) {
    // Pinned values from an independent implementation of the generator: a change here changes
    // every seeded level layout.
    RandomGenerator g(7);
    for (uint32_t e : {1547616050u, 240545680u, 1817771249u}) EXPECT_EQ(g.NextUInt(), e);
    // These continue the same stream, so they hold only after the three draws above.
    for (int e : {7, 4, 8, 4, 9}) EXPECT_EQ(g.Range(0, 10), e);
    // Some generators stay at zero once their state is zero, so seed 0 needs its own check.
    RandomGenerator zero(0);
    EXPECT_NE(zero.NextUInt(), 0u);
}

TEST(Random, IntRangeStaysInBoundsAndCoversThem) {
    RandomGenerator g(99);
    struct Case {
        int min, max;
    };
    // The last range is 4294967295 wide, more than an int can hold.
    const Case cases[] = {{0, 5}, {-3, 2}, {10, 11}, {-2147483647 - 1, 2147483647}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = g.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The subtraction is done in long long because the widest case would overflow int. Only
        // narrow ranges are checked for coverage: {-3, 2} must yield the five values -3 to 1.
        if (c.max - static_cast<long long>(c.min) <= 5) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
        }
    }
    // An empty or reversed int range gives min.
    EXPECT_EQ(g.Range(4, 4), 4);
    EXPECT_EQ(g.Range(4, 1), 4);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    RandomGenerator g(5);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = g.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        float u = g.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    // Of 20000 uniform draws, about 20 should fall within 0.001 of each end.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(g.Range(2.5f, 2.5f), 2.5f);
    // Unlike the int overload, reversed float bounds still span the interval between them.
    float reversed = g.Range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(Random, CircleAndSphereSamplesHaveTheirShape) {
    RandomGenerator g(11);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(g.insideUnitCircle().sqrMagnitude(), 1.0f);
        EXPECT_LE(g.insideUnitSphere().sqrMagnitude(), 1.0f);
        EXPECT_NEAR(g.onUnitSphere().magnitude(), 1.0f, 1e-5f);
    }
}
