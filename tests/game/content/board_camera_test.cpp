// The level's camera keeps the whole board on screen when the screen changes size mid-level
// (a phone turned, a window resized): every corner of the road inside the margin, and the camera
// no farther back than it needs to be, as if the level had opened at that size.
#include "game/content/board_camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "game/level/level_test_support.h"
#include "platform/camera/camera.h"
#include "support/source_dir.h"

namespace Game::Testing {
namespace {

using Platform::Vector3;

struct Resize {
    int fromWidth, fromHeight, toWidth, toHeight;
};

void PrintTo(const Resize& r, std::ostream* os) {
    *os << r.fromWidth << "x" << r.fromHeight << " to " << r.toWidth << "x" << r.toHeight;
}

class BoardCameraTest : public LevelTest, public testing::WithParamInterface<Resize> {
protected:
    // How far the board's farthest corner lies from the middle of the view, as a share of the
    // view (0.5 at its edge).
    float Reach() {
        const Platform::Vector2 size = grid().description().Size();
        float reach = 0;
        for (float x : {-size.x / 2, size.x / 2}) {
            for (float z : {-size.y / 2, size.y / 2}) {
                const Vector3 v = Platform::Camera::main()->WorldToViewportPoint({x, 0, z});
                EXPECT_GT(v.z, 0);
                reach = std::max({reach, std::fabs(v.x - 0.5f), std::fabs(v.y - 0.5f)});
            }
        }
        return reach;
    }
};

TEST_P(BoardCameraTest, TheWholeBoardStaysOnScreenWhenTheScreenChangesSize) {
    const Resize r = GetParam();
    game.backend().SetScreen(r.fromWidth, r.fromHeight, 0);
    const auto file = TestSupport::SourceDir() / "assets" / "levels" / "level_16.json";
    ASSERT_TRUE(BootLevel(file.string()));
    game.Step(30);
    const float before = Reach();
    EXPECT_LE(before, 0.46f);
    EXPECT_GE(before, 0.42f);

    game.backend().SetScreen(r.toWidth, r.toHeight, 0);
    game.Step(2);
    const float after = Reach();
    EXPECT_LE(after, 0.46f);
    EXPECT_GE(after, 0.42f);
}

// A window at its default size turned into a phone, a phone turned on its side and back.
INSTANTIATE_TEST_SUITE_P(Screens, BoardCameraTest,
                         testing::Values(Resize{540, 960, 390, 844}, Resize{390, 844, 844, 390},
                                         Resize{844, 390, 1170, 2532}));

}  // namespace
}  // namespace Game::Testing
