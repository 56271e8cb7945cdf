/*
 * Checks matrix layout, composition, inversion, projection and object placement, mostly by
 * transforming known points and comparing within a tolerance. The two ExpectNear helpers compare
 * all 16 elements or the three vector components.
 */
#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

using Platform::Matrix4x4;
using Platform::Quaternion;
using Platform::Vector3;
using Platform::Vector4;

namespace {

void ExpectNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(Matrix4x4, IsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, column) sits at column * 4 + row, so the translation in column 3 starts at 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
}

TEST(Matrix4x4, TrsAppliesScaleRotationThenTranslation) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved to (3, 2, 3).
    // MultiplyVector leaves out the move.
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), Vector3{3, 2, 3});
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3{2, 0, 0});
    ExpectNear(m, Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                      Matrix4x4::Scale({2, 2, 2}));
}

TEST(Matrix4x4, InverseUndoes) {
    Matrix4x4 m = Matrix4x4::TRS({5, -3, 2}, Quaternion::Euler(20, 130, -40), {1, 3, 0.5f});
    ExpectNear(m * m.inverse(), Matrix4x4::identity());
    ExpectNear(m.inverse() * m, Matrix4x4::identity());
    // A zero scale on one axis cannot be undone, and the inverse is then the zero matrix rather
    // than infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    // Transposing only moves elements, so the tolerance is 0.
    ExpectNear(m.transpose().transpose(), m, 0);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpaceAndBack) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 100);
    // View space looks down -z: near and far land on the depth ends.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
    // The top of the view cone at distance d is d * tan(30deg).
    float d = 10;
    EXPECT_NEAR(p.MultiplyPoint({0, d * std::tan(30 * Platform::Mathf::Deg2Rad), -d}).y, 1.0f,
                1e-5f);
    Vector3 viewPoint{1.5f, -2.0f, -7.0f};
    // MultiplyPoint divides by w, so the inverse brings a projected point back to its place in
    // view space.
    ExpectNear(p.inverse().MultiplyPoint(p.MultiplyPoint(viewPoint)), viewPoint);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    // The up vector is forward because the object looks straight down, parallel to the usual up.
    // The result places the object in the world; a view matrix would be the inverse kind of
    // transform.
    Matrix4x4 m = Matrix4x4::LookAt({0, 10, 0}, {0, 0, 0}, Vector3::forward());
    ExpectNear(m.GetPosition(), Vector3{0, 10, 0});
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::down());
}
