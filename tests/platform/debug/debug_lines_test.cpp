// The debug-line list: recording in development mode only, expiry by unscaled time, the cap.
#include "platform/debug/debug_lines.h"

#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/time/time.h"
#include "support/headless_game.h"

namespace Platform {
namespace {

// Development mode goes on only after Boot has succeeded. Without it neither AddLine nor AddText
// records anything, so the one test about that case has to switch it off again itself.
class DebugLinesTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot([] {}));
        Application::SetDevelopment(true);
    }
    // Fixed steps of 0.02 s let the tests count expiry in frames: a duration of 0.05 s outlives
    // two of them (0.04 s) but not three (0.06 s).
    void Frames(int n) { game.Step(n, 0.02f); }
};

TEST_F(DebugLinesTest, LinesLastTheirDurationAtLeastTheirOwnFrameEvenWhilePaused) {
    Frames(1);
    DebugLines::AddLine({0, 0, 0}, {1, 0, 0}, Color::red());           // this frame
    DebugLines::AddLine({0, 0, 0}, {0, 1, 0}, Color::green(), 0.05f);  // 0.05 s
    DebugLines::AddLine({0, 0, 0}, {0, 0, 1}, Color::blue(), -1);      // as 0
    ASSERT_EQ(DebugLines::lines().size(), 3u);
    EXPECT_EQ(DebugLines::lines()[1].end, Vector3(0, 1, 0));
    EXPECT_EQ(DebugLines::lines()[1].color, Color::green());

    // A paused game still clears its lines: they count unscaled time.
    Time::SetTimeScale(0);
    // This frame drops both the default and the negative duration, so the green line moves from
    // index 1 to index 0.
    Frames(1);
    ASSERT_EQ(DebugLines::lines().size(), 1u);
    EXPECT_EQ(DebugLines::lines()[0].color, Color::green());
    Frames(1);  // 0.04 s later
    EXPECT_EQ(DebugLines::lines().size(), 1u);
    Frames(1);  // 0.06 s later
    EXPECT_TRUE(DebugLines::lines().empty());
}

TEST_F(DebugLinesTest, TextsLastOneFrame) {
    Frames(1);
    DebugLines::AddText("3,4", {1, 2, 3}, Color::white(), 14);
    ASSERT_EQ(DebugLines::texts().size(), 1u);
    EXPECT_EQ(DebugLines::texts()[0].text, "3,4");
    EXPECT_EQ(DebugLines::texts()[0].fontSize, 14);
    Frames(1);
    EXPECT_TRUE(DebugLines::texts().empty());
}

TEST_F(DebugLinesTest, NothingIsRecordedOutsideDevelopmentMode) {
    Application::SetDevelopment(false);
    // The long duration, with no frame stepped before the check, rules out expiry as the reason
    // for an empty list.
    DebugLines::AddLine({0, 0, 0}, {1, 0, 0}, Color::red(), 10);
    DebugLines::AddText("x", {0, 0, 0}, Color::red(), 12);
    EXPECT_TRUE(DebugLines::lines().empty());
    EXPECT_TRUE(DebugLines::texts().empty());
}

TEST_F(DebugLinesTest, ListIsCappedWithOneWarning) {
    // Ten calls go past the cap. With a duration of 100 s and no frames stepped nothing can
    // expire, so only the cap can hold the size down, and the ten refused lines must share one log
    // entry.
    for (std::size_t i = 0; i < DebugLines::kMaxLines + 10; ++i) {
        DebugLines::AddLine({0, 0, 0}, {1, 0, 0}, Color::red(), 100);
    }
    EXPECT_EQ(DebugLines::lines().size(), DebugLines::kMaxLines);
    EXPECT_EQ(game.log().Count("Too many debug lines"), 1);
}

}  // namespace
}  // namespace Platform
