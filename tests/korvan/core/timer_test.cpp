/*
 * Checks the two ways a Timer advances: Update stops at the duration and reports completion only
 * on the call after the one that filled it, while UpdateLooped wraps around and keeps the
 * remainder. A zero duration counts as full in both.
 */
#include "korvan/core/timer.h"

#include <gtest/gtest.h>

#include <cmath>

using Korvan::Core::Timer;

TEST(Timer, UpdateReportsTheFillOneCallLate) {
    Timer t(1);
    EXPECT_FALSE(t.Update(0.6f));
    EXPECT_FLOAT_EQ(t.TimePassed(), 0.6f);
    EXPECT_FLOAT_EQ(t.NormalizedTime(), 0.6f);
    EXPECT_FALSE(t.Update(0.6f));  // fills, capped at the duration
    EXPECT_FLOAT_EQ(t.TimePassed(), 1.0f);
    EXPECT_FLOAT_EQ(t.NormalizedTime(), 1.0f);
    EXPECT_TRUE(t.Update(0.1f));
    EXPECT_FLOAT_EQ(t.TimePassed(), 1.0f);

    t.Restart();
    EXPECT_FLOAT_EQ(t.TimePassed(), 0.0f);
    EXPECT_FLOAT_EQ(t.duration, 1.0f);
    EXPECT_FALSE(t.Update(0.5f));

    // Nothing to fill, so the very first Update reports completion, and the normalized time is 1
    // where a plain division would give 0/0.
    Timer empty(0);
    EXPECT_FLOAT_EQ(empty.NormalizedTime(), 1.0f);
    EXPECT_TRUE(empty.Update(0.1f));
}

TEST(Timer, UpdateLoopedCarriesTheOvershoot) {
    struct Case {
        float duration, delta;
        bool completes;
        float left;
    };
    const Case cases[] = {
        {1, 0.4f, false, 0.4f},
        {1, 1.0f, true, 0.0f},
        {1, 2.5f, true, 0.5f},  // two whole loops count as one completion
        {2, 2.5f, true, 0.5f},
        {0, 0.3f, true, 0.0f},  // an empty loop completes every call, never NaN
    };
    for (const Case& c : cases) {
        Timer t(c.duration);
        EXPECT_EQ(t.UpdateLooped(c.delta), c.completes) << c.duration << " " << c.delta;
        EXPECT_NEAR(t.TimePassed(), c.left, 1e-6f) << c.duration << " " << c.delta;
    }
    // The remainder builds up over calls: 0.75 + 0.5 = 1.25 completes one loop and leaves 0.25.
    Timer t(1);
    t.UpdateLooped(0.75f);
    EXPECT_TRUE(t.UpdateLooped(0.5f));
    EXPECT_NEAR(t.TimePassed(), 0.25f, 1e-6f);
}

TEST(Timer, PrintsElapsedOverDuration) {
    Timer t(2);
    t.Update(0.5f);
    EXPECT_EQ(t.ToString(), "0.5/2");
}
