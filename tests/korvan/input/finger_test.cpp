// A finger's movement in inches and the world point under it, from real touches seen through a
// real camera over the road. Expected points are worked out by hand from the camera's pose.
#include "korvan/input/finger.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input_test_support.h"

namespace {

using Korvan::Input::Finger;
using Platform::Plane;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class FingerTest : public InputTestSupport::InputTest {};

TEST_F(FingerTest, DeltaInchDividesByTheScreensDensityOr128WhenItReportsNone) {
    Boot();
    struct Case {
        float reported, used;
    };
    for (Case c : {Case{326, 326}, Case{-3, 128}, Case{0, 128}}) {
        game.backend().SetScreen(1000, 2000, c.reported);
        game.Step();
        EXPECT_FLOAT_EQ(Finger::DPI(), c.used) << c.reported;
    }

    game.FingerDown({100, 100});
    game.Step();
    EXPECT_EQ(last().DeltaInch(), Vector2(0, 0));
    game.FingerMove({164, 68});
    game.Step();
    EXPECT_EQ(last().DeltaInch(), Vector2(0.5f, -0.25f));
}

TEST_F(FingerTest, HitYFindsTheRoadPointUnderTheFinger) {
    Boot();
    // Halfway up the screen's top half the view runs 1.5 forward per 0.5 down: from 10 above
    // and 10 behind, it meets the road 20 ahead of its origin.
    game.FingerDown({500, 1500});
    game.Step();
    ExpectNear(last().HitY(0), {0, 0, 20});
    ExpectNear(last().HitY(0, camera), {0, 0, 20});

    const float s = std::sqrt(0.5f);
    struct Case {
        Vector2 screen;
        float y;
        Vector3 hit;
    };
    const Case cases[] = {
        {{500, 1000}, 0, {0, 0, 0}},       // the centre looks at the road's origin
        {{500, 1000}, 1, {0, 1, -1}},      // a plane one unit higher is met one unit sooner
        {{500, 0}, 0, {0, 0, -10}},        // the bottom edge looks straight down
        {{1000, 1000}, 0, {10 * s, 0, 0}}  // the right edge: half a unit across per depth
    };
    for (const Case& c : cases) ExpectNear(Finger::HitY(c.screen, c.y), c.hit);

    // The plane z = 5 facing the camera, through the screen centre: 15 on along the view.
    ExpectNear(Finger::HitZ({500, 1000}, 5), {0, -5, 5});
    game.FingerMove({500, 1000});
    game.Step();
    ExpectNear(last().HitZ(5), {0, -5, 5});
    ExpectNear(Finger::HitPlane({500, 1000}, Plane(Vector3::right(), Vector3{3, 0, 0})),
               Vector3{0, 10, -10} + Vector3{0, -s, s} * camera->nearClipPlane());
}

TEST_F(FingerTest, RaysThatMissThePlaneGiveTheirOriginOrAPointBehind) {
    Boot();
    // Level with the horizon: the ray runs along the road and never meets it.
    camera->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
    ExpectNear(Finger::HitY({500, 1000}, 0), {0, 10, -10 + camera->nearClipPlane()});

    // Looking up at 45 degrees: the road lies behind, 10 below and 10 further back.
    camera->transform()->SetRotation(Quaternion::Euler(-45, 0, 0));
    ExpectNear(Finger::HitY({500, 1000}, 0), {0, 0, -20});

    // Without any camera there is nothing to project through.
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(Finger::HitY({500, 1000}, 0), Vector3::zero());
    EXPECT_TRUE(game.log().Contains(Platform::LogLevel::Error, "no camera"));
}

}  // namespace
