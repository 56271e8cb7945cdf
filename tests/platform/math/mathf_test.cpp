/*
 * Pins the numeric edge cases of the Mathf helpers with fixed inputs: ties, tolerances, wrapping,
 * clamping and conversion to int.
 */
#include "platform/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Mathf = Platform::Mathf;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last case is exact in a
    // float, but adding 0.5 to it would round up to 10000002, so adding a half and flooring fails
    // here.
    const Case cases[] = {{2.5f, 2},   {3.5f, 4}, {-2.5f, -2},  {-3.5f, -4},         {0.5f, 0},
                          {-0.5f, 0},  {1.5f, 2}, {2.4999f, 2}, {2.5001f, 3},        {-1.2f, -1},
                          {-1.7f, -2}, {7.0f, 7}, {0.0f, 0},    {1e7f + 1, 10000001}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a, b;
        bool same;
    };
    // The tolerance grows with the values: a gap of about 0.0005 is equal at 1000, yet 0.000005 is
    // too much at 1. Near zero only a tiny floor remains, which accepts 1e-44 but not 1e-30.
    const Case cases[] = {
        {1.0f, 1.0f + 5e-7f, true}, {1.0f, 1.0f + 5e-6f, false}, {1000.0f, 1000.0005f, true},
        {1000.0f, 1000.01f, false}, {0.0f, 0.0f, true},          {0.0f, 1e-44f, true},
        {0.0f, 1e-30f, false},      {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(Mathf, WrapsAndSteps) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The value climbs to 2 and turns back, so 3 lands on 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 5.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    // Values beyond int are held at its limits and NaN gives the lowest int; a plain cast of these
    // would be undefined.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), 2147483647);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), -2147483647 - 1);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), -2147483647 - 1);
}
