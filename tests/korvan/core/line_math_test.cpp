#include "korvan/core/line_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "korvan/core/vector_math.h"

using Korvan::Core::LineMath;
using Korvan::Core::VectorMath;
using Platform::Vector3;

TEST(LineMath, ProjectionOntoLinesAndSegments) {
    const Vector3 a{0, 0, 0}, b{2, 0, 0};
    EXPECT_EQ(LineMath::GetClosestPointOnLine({-1, 1, 0}, a, b), Vector3(-1, 0, 0));
    struct Case {
        Vector3 point, expected;
    };
    const Case cases[] = {
        {{-1, 1, 0}, {0, 0, 0}},  // before the start
        {{1, 5, 3}, {1, 0, 0}},   // inside
        {{7, -2, 0}, {2, 0, 0}},  // past the end
        {{0, 3, 0}, {0, 0, 0}},   // projects onto the start itself: that end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineMath::GetClosestPointOnLineSegment(c.point, a, b), c.expected)
            << c.point.x << "," << c.point.y;
    }
    // Equal ends: the line is undefined, the segment is its point.
    EXPECT_FALSE(std::isfinite(LineMath::GetClosestPointOnLine({1, 1, 1}, a, a).x));
    EXPECT_EQ(LineMath::GetClosestPointOnLineSegment({1, 1, 1}, b, b), b);
}

TEST(VectorMath, RayPointOnPlane) {
    const Platform::Plane ground(Vector3::up(), 0.0f);
    EXPECT_EQ(VectorMath::RayPointOnPlane(Platform::Ray({0, 10, 0}, Vector3::down()), ground),
              Vector3(0, 0, 0));
    // Parallel: the origin.
    EXPECT_EQ(VectorMath::RayPointOnPlane(Platform::Ray({1, 3, 2}, Vector3::right()), ground),
              Vector3(1, 3, 2));
    // Pointing away: the hit behind the origin.
    EXPECT_EQ(VectorMath::RayPointOnPlane(Platform::Ray({4, 2, 0}, Vector3::up()), ground),
              Vector3(4, 0, 0));
    const Platform::Plane raised(Vector3::up(), -1.0f);  // y = 1
    Vector3 hit = VectorMath::RayPointOnPlane(Platform::Ray({0, 5, 0}, {1, -1, 0}), raised);
    EXPECT_NEAR(hit.x, 4, 1e-5);
    EXPECT_NEAR(hit.y, 1, 1e-5);
}
