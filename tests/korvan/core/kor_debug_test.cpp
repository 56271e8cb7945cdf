// KorDebug: the shapes it puts into the debug-line list.
#include "korvan/core/kor_debug.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/application.h"
#include "platform/debug/debug_lines.h"
#include "support/headless_game.h"

namespace Korvan::Core {
namespace {

using Platform::Color;
using Platform::DebugLine;
using Platform::DebugLines;
using Platform::Quaternion;
using Platform::Vector3;

// Compares each component with a tolerance, because rotations and circle points carry rounding
// errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class KorDebugTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
        // KorDebug draws nothing outside development, so without this the lists would stay empty.
        Platform::Application::SetDevelopment(true);
    }
    // Returns a copy, which stays valid after DebugLines is cleared or drawn into again.
    std::vector<DebugLine> Lines() {
        auto span = DebugLines::lines();
        return {span.begin(), span.end()};
    }
};

TEST_F(KorDebugTest, DrawRectGoesRoundTheFourCornersAndBack) {
    struct Case {
        Vector3 center;
        Quaternion rotation;
        std::vector<Vector3> corners;
    };
    // Corners start at the left of the forward edge, then go right, back and left. In the second
    // case the offset (-1, 0, 2) turns into (-1, -2, 0), and adding the centre (1, 2, 3) gives (0,
    // 0, 3).
    const Case cases[] = {
        // On the ground: size.x along x, size.y along z.
        {{0, 0, 0}, Quaternion::identity(), {{-1, 0, 2}, {1, 0, 2}, {1, 0, -2}, {-1, 0, -2}}},
        // Stood up by a quarter turn about x (as the grid's cells are): forward points down.
        {{1, 2, 3}, Quaternion::Euler(90, 0, 0), {{0, 0, 3}, {2, 0, 3}, {2, 4, 3}, {0, 4, 3}}},
    };
    for (const Case& c : cases) {
        // Lines pile up across calls, so the previous case has to be cleared for the count of 4 to
        // hold.
        DebugLines::Clear();
        KorDebug::DrawRect(c.center, {2, 4}, c.rotation, Color::red(), 1);
        std::vector<DebugLine> lines = Lines();
        ASSERT_EQ(lines.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            ExpectNear(lines[i].start, c.corners[i]);
            // The remainder makes the last line end at corner 0, closing the loop.
            ExpectNear(lines[i].end, c.corners[(i + 1) % 4]);
            EXPECT_EQ(lines[i].color, Color::red());
        }
    }
}

TEST_F(KorDebugTest, DrawSphereDrawsThreeClosedCirclesInTheirPlanes) {
    Vector3 center{1, 2, 3};
    KorDebug::DrawSphere(center, 0.5f, Color::red(), 0, 15);
    std::vector<DebugLine> lines = Lines();
    ASSERT_EQ(lines.size(), 45u);
    // XY, then XZ, then YZ: the axis each circle keeps constant.
    const int flatAxis[3] = {2, 1, 0};
    for (int circle = 0; circle < 3; ++circle) {
        for (int i = 0; i < 15; ++i) {
            // Lines come circle by circle, 15 at a time, so the XZ circle starts at index 15 and
            // the YZ circle at 30.
            const DebugLine& line = lines[circle * 15 + i];
            EXPECT_NEAR((line.start - center).magnitude(), 0.5f, 1e-5f);
            // Together with the distance check above, this places the point on the right circle:
            // the distance alone would accept any point of the sphere.
            EXPECT_NEAR(line.start[flatAxis[circle]], center[flatAxis[circle]], 1e-5f);
            ExpectNear(line.end, lines[circle * 15 + (i + 1) % 15].start);
        }
    }
}

TEST_F(KorDebugTest, CircleStepsStayWithinTheBufferAndAZeroNormalDrawsNothing) {
    const struct {
        // The step count is held between 3 and 99: 0 and -5 are raised to a triangle, and 1000 is
        // cut to 99.
        int nSteps;
        std::size_t lines;
    } cases[] = {{0, 3}, {-5, 3}, {3, 3}, {99, 99}, {1000, 99}};
    for (const auto& c : cases) {
        DebugLines::Clear();
        KorDebug::DrawCircleOnXZ({0, 0, 0}, 1, Color::red(), 0, c.nSteps);
        EXPECT_EQ(DebugLines::lines().size(), c.lines) << c.nSteps;
    }
    DebugLines::Clear();
    // A zero normal defines no plane, so there is no circle to draw.
    KorDebug::DrawCircleOnPlane({0, 0, 0}, Vector3::zero(), 1, Color::red(), 0, 10);
    EXPECT_TRUE(DebugLines::lines().empty());
}

TEST_F(KorDebugTest, TextsGoToTheOverlayAndNothingDrawsOutsideDevelopment) {
    KorDebug::DrawText("1,2", {0, 0, 1}, Color::white(), 14);
    KorDebug::DrawTextOnGizmos("0,0", {0, 0, 0}, Color::white(), 14);
    // Both text calls feed the same list, in call order.
    ASSERT_EQ(DebugLines::texts().size(), 2u);
    EXPECT_EQ(DebugLines::texts()[0].text, "1,2");

    // Emptied first, so anything found below must have been drawn after development was switched
    // off.
    DebugLines::Clear();
    Platform::Application::SetDevelopment(false);
    KorDebug::DrawRect({0, 0, 0}, {1, 1}, Quaternion::identity(), Color::red(), 1);
    KorDebug::DrawSphere({0, 0, 0}, 1, Color::red(), 1, 10);
    KorDebug::DrawText("x", {0, 0, 0}, Color::white(), 14);
    EXPECT_TRUE(DebugLines::lines().empty());
    EXPECT_TRUE(DebugLines::texts().empty());
}

}  // namespace
}  // namespace Korvan::Core
