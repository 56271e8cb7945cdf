/*
 * Fixes the rotation conventions by turning unit vectors, then checks conversion to angles, aiming
 * and interpolation against them. Rotations are compared by the angle between them wherever the
 * sign of the quaternion may differ, because q and -q turn vectors alike but are unequal under ==.
 * The vector helper allows for rounding.
 */
#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

using Platform::Quaternion;
using Platform::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(Quaternion, EulerTurnsTheLeftHandedWay) {
    // A positive yaw turns forward to the right, and a positive pitch tips it down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // Roll first, then pitch, then yaw: up rolls to left, and left yaws to forward.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward());
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in, expected;
    };
    // Angles come back wrapped into one turn: -30 becomes 330, -170 becomes 190 and 720 becomes 0.
    // The last row puts pitch straight down and straight up, where yaw and roll share an axis;
    // with no roll given, the yaw returns whole.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},     {{-30, 0, 0}, {330, 0, 0}},
        {{10, -170, 5}, {10, 190, 5}},    {{0, 0, 0}, {0, 0, 0}},
        {{89, 200, 300}, {89, 200, 300}}, {{0, 360, 720}, {0, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},       {{270, 30, 0}, {270, 30, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        ExpectNear(e, c.expected, 2e-2f);
        // The same rotation, possibly as the negated quaternion, which == tells apart.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.05f)
            << c.in.x << " " << c.in.y << " " << c.in.z;
        for (float angle : {e.x, e.y, e.z}) {
            EXPECT_GE(angle, 0.0f);
            // 360 itself is excluded, so a full turn must come back as 0.
            EXPECT_LT(angle, 360.0f);
        }
    }
    // Straight down: yaw and roll collapse into one; the rotation must survive.
    Quaternion gimbal = Quaternion::Euler(90, 30, 20);
    // The angles themselves may differ from 30 and 20 here, so only the rotation they rebuild is
    // compared.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(gimbal.eulerAngles()), gimbal), 0.05f);
    // Half of -30 is -15 and half of 330 is 165, which are 180 degrees apart, so every component
    // changes sign.
    EXPECT_FALSE(Quaternion::Euler(-30, 0, 0) == Quaternion::Euler(330, 0, 0));
}

TEST(Quaternion, LookRotationAimsForwardAndKeepsUp) {
    Quaternion q = Quaternion::LookRotation(Vector3::right());
    ExpectNear(q * Vector3::forward(), Vector3::right());
    ExpectNear(q * Vector3::up(), Vector3::up());
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward()) == Quaternion::identity());

    // Looking down needs an up that is not parallel to it; forward serves and becomes the object's
    // up.
    Quaternion down = Quaternion::LookRotation(Vector3::down(), Vector3::forward());
    ExpectNear(down * Vector3::forward(), Vector3::down());
    ExpectNear(down * Vector3::up(), Vector3::forward());

    Vector3 dir = Vector3{1, 2, 3}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    // Forward parallel to up still aims, without NaNs.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    // A zero direction aims nowhere and gives the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(Quaternion, InterpolatesAndMeasures) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 45, 0));
    // The fraction is clamped to 1, so 3 stops at the end rotation.
    EXPECT_TRUE(Quaternion::Slerp(a, b, 3.0f) == b);
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 30) == Quaternion::Euler(0, 30, 0));
    // Only 90 degrees separate the two, so a step of 200 stops at the target instead of passing
    // it.
    EXPECT_TRUE(Quaternion::RotateTowards(a, b, 200) == b);
    EXPECT_TRUE(Quaternion::Inverse(b) * b == a);
    EXPECT_TRUE(b * Quaternion::Inverse(b) == a);
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(),
               Vector3::right());
    // Opposite vectors have a zero cross product and so no unique axis; some perpendicular axis
    // must still give the half turn.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(),
               Vector3::down());
}
