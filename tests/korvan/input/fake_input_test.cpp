// Scripted touches: FakeInput builds, frame by frame, the records the manager builds for a real
// touch along the same path.
#include "korvan/input/fake_input.h"

#include <gtest/gtest.h>

#include "input_test_support.h"

namespace {

using Korvan::Input::FakeInput;
using Korvan::Input::Finger;
using Platform::Vector2;
using Platform::Vector3;

class FakeInputTest : public InputTestSupport::InputTest {};

TEST_F(FakeInputTest, BuildsTheRecordsOfARealTouchAlongTheSamePath) {
    Boot();
    const Vector2 path[] = {{100, 100}, {160, 180}, {160, 180}, {100, 180}};
    const float dt = 0.025f;

    game.FingerDown(path[0]);
    game.Step(1, dt);
    for (int i = 1; i < 4; ++i) {
        game.FingerMove(path[i]);
        game.Step(1, dt);
    }
    game.FingerUp();
    game.Step(1, dt);
    ASSERT_EQ(seen.size(), 5u);

    // The same path, scripted inside the same kind of frames.
    std::vector<Finger> fake;
    Finger f;
    int frame = 0;
    eachFrame = [&] {
        if (frame == 0) {
            f = FakeInput::StartWithDownThisFrame({path[0].x, path[0].y, 42}, false);
        } else if (frame < 4) {
            FakeInput::MoveFinger(f, {path[frame].x, path[frame].y, 0}, false);
        } else {
            FakeInput::EndWithUpThisFrame(f, false);
        }
        fake.push_back(f);
        ++frame;
    };
    game.Step(5, dt);
    eachFrame = nullptr;

    for (int i = 0; i < 5; ++i) {
        Finger real = seen[static_cast<std::size_t>(i)];
        Finger scripted = fake[static_cast<std::size_t>(i)];
        // The scripted record is finger 0 on its first frame, the real one is the mouse; and a
        // scripted touch's total path starts again on its last frame.
        EXPECT_EQ(scripted.id, i == 0 ? 0 : -1) << i;
        if (i == 4) {
            EXPECT_EQ(scripted.totalDelta, 0);
        }
        scripted.id = real.id;
        scripted.totalDelta = real.totalDelta;
        EXPECT_EQ(scripted, real) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(seen[3].totalDelta, 100 + 0 + 60);
}

TEST_F(FakeInputTest, KeepsWhereItStartedAndWhetherThatWasOnUI) {
    Boot();
    Finger f = FakeInput::StartWithDownThisFrame({10, 20, 0}, true);
    EXPECT_TRUE(f.onUI && f.inputStartedOnUI && f.downThisFrame && f.down);
    FakeInput::MoveFinger(f, {30, 20, 0}, false);
    EXPECT_FALSE(f.onUI);
    EXPECT_TRUE(f.inputStartedOnUI);
    EXPECT_FALSE(f.downNoUI());
    FakeInput::EndWithUpThisFrame(f, true);
    EXPECT_TRUE(f.onUI && f.upThisFrame && !f.down);
    EXPECT_EQ(f.pos, Vector2(30, 20));
    EXPECT_EQ(f.oldPos, Vector2(30, 20));
    EXPECT_EQ(f.startPos, Vector2(10, 20));
}

}  // namespace
