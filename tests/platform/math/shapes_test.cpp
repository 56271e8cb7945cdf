/*
 * Checks the plane, box, rectangle and colour types against values worked out by hand. The tests
 * are independent: each builds its own shapes and compares results directly, with a small
 * tolerance where a ray is normalized. Boundary cases get the most attention, since a touching box
 * counts as a hit while a rectangle's far edge does not.
 */
#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/plane.h"
#include "platform/math/rect.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(Plane, RaycastReportsHitsParallelsAndPlanesBehind) {
    Plane ground(Vector3::up(), Vector3{0, 1, 0});  // y = 1
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // Ray normalizes its direction, so enter is a true distance: {3, -4, 0} falls 0.8 per unit,
    // and a height of 4 gives 4 / 0.8 = 5. A plane behind yields a negative enter and no hit.
    const Case cases[] = {
        {Ray({0, 5, 0}, {0, -2, 0}), true, 4},    {Ray({0, 5, 0}, {3, -4, 0}), true, 5},
        {Ray({0, 5, 0}, {1, 0, 0}), false, 0},    {Ray({0, 5, 0}, {0, 1, 0}), false, -4},
        {Ray({0, -1, 0}, {0, -1, 0}), false, -2}, {Ray({0, -1, 0}, {0, 1, 0}), true, 2},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so the parallel ray must really write 0.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
    float enter = 0;
    Ray slanted({2, 5, -1}, {1, -1, 2});
    ASSERT_TRUE(ground.Raycast(slanted, enter));
    EXPECT_NEAR(slanted.GetPoint(enter).y, 1.0f, 1e-5f);
}

TEST(Plane, MeasuresSides) {
    Plane p(Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0});  // normal up
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, 2, 1}), 2.0f);
    EXPECT_TRUE(p.GetSide({0, 1, 0}));
    EXPECT_FALSE(p.GetSide({0, -1, 0}));
    EXPECT_EQ(p.ClosestPointOnPlane({3, 2, 1}), Vector3(3, 0, 1));
    // The normal is scaled to length 1 but the distance stays 3: -3 + 3 = 0.
    Plane shifted(Vector3{0, 2, 0}, 3.0f);
    EXPECT_FLOAT_EQ(shifted.GetDistanceToPoint({0, -3, 0}), 0.0f);
}

TEST(Bounds, ContainsIntersectsAndGrows) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
}

TEST(Rect, EdgesAreHalfOpen) {
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
}

TEST(Color, LerpsClamped) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white());
    EXPECT_EQ(Color::red() * Color::grey(), Color(0.5f, 0, 0, 1));
}
