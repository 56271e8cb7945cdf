// Headless input scripts: what is refused, and what a played script looks like to the game.
#include "app/input_script.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/headless_game.h"

namespace {

using App::ParseInputScript;
using App::ScriptAction;
using Platform::Input;
using Platform::TouchPhase;

// Parsing is tested on text alone. Playing runs the parsed actions through a ScriptPlayer against
// a headless game, where the touches and keys are read back through Input as game code would read
// them. Actions carry a time and wait for the frame that reaches it, so the playing tests depend
// on the exact frame step.
TEST(InputScript, ParsesEveryActionAndIgnoresComments) {
    auto s = ParseInputScript(
        "# a comment line\n"
        "at 1.0 down 540 700   # trailing comment\n"
        "\n"
        "at 1.1 move 620 700\n"
        "at 1.2 up\n"
        "at 2 swipe 1 3 right\n"
        "at 2.5 tap 540 300\n"
        "at 3.0 key C\n"
        "at 3.5 press Vibration:  Off  # a caption with spaces\n");
    ASSERT_TRUE(s.ok()) << s.error;
    // Nine lines give seven actions, since the comment line and the blank one leave nothing
    // behind.
    ASSERT_EQ(s.actions.size(), 7u);
    EXPECT_EQ(s.actions[0].kind, ScriptAction::Kind::Down);
    EXPECT_EQ(s.actions[0].position, (Platform::Vector2{540, 700}));
    // Skipped lines still count, so an action names the line an editor would show.
    EXPECT_EQ(s.actions[0].line, 2);
    EXPECT_EQ(s.actions[3].kind, ScriptAction::Kind::Swipe);
    EXPECT_EQ(s.actions[3].cell, (Platform::Vector2Int{1, 3}));
    EXPECT_EQ(s.actions[3].direction, 1);
    EXPECT_EQ(s.actions[5].key, Platform::KeyCode::C);
    EXPECT_EQ(s.actions[6].kind, ScriptAction::Kind::Press);
    // The caption loses its trailing comment and the spaces before it, and the double space inside
    // becomes one.
    EXPECT_EQ(s.actions[6].label, "Vibration: Off");
}

TEST(InputScript, RefusesAMalformedLineWithItsNumber) {
    // The time check refuses only a step backwards: "at 2" then "at 1" fails, while two actions at
    // the same time are accepted, as the tap test below relies on.
    const std::pair<const char*, const char*> cases[] = {
        {"at 1 down 540\n", "line 1: expected 'at TIME down X Y'"},
        {"at 1 press\n", "line 1: expected 'at TIME press LABEL'"},
        {"\nat x up\n", "line 2: 'x' is not a time"},
        {"at 1 jump\n", "line 1: unknown action 'jump'"},
        {"at 1 swipe 1 2 up\n", "line 1: 'up' is not a direction"},
        {"at 1 swipe a 2 left\n", "line 1: 'a 2' is not a grid cell"},
        {"at 2 up\nat 1 up\n", "line 2: time 1 is before the previous line's 2"},
        {"at 1 key NoSuchKey\n", "line 1: 'NoSuchKey' is not a key"},
        {"down 1 2\n", "line 1: expected 'at TIME ACTION'"},
        {"at -1 up\n", "line 1: '-1' is not a time"},
        {"at 1 up now\n", "line 1: expected 'at TIME up'"},
    };
    for (auto [text, expected] : cases) {
        auto s = ParseInputScript(text);
        EXPECT_FALSE(s.ok()) << text;
        // One bad line discards the whole script, even the valid "at 2 up" that comes before the
        // line with the earlier time.
        EXPECT_TRUE(s.actions.empty());
        EXPECT_NE(s.error.find(expected), std::string::npos) << "got: " << s.error;
    }
}

using ScriptPlay = TestSupport::GameTest;

// Steps the engine the way the headless run does: feed for the time the frame reaches, step.
void PlayFrame(TestSupport::HeadlessGame& game, App::ScriptPlayer& player, double& time, float dt) {
    time += dt;
    player.Feed(game.backend(), time);
    game.Step(1, dt);
}

TEST_F(ScriptPlay, SwipeTouchesTheCellAndDragsOneCellSidewaysOverATenthOfASecond) {
    ASSERT_TRUE(game.Boot([] {}));
    auto script = ParseInputScript("at 0.05 swipe 2 3 left\n");
    ASSERT_TRUE(script.ok());
    // Stands in for the scene's cell lookup: cell (2, 3) lies at (200, 150), and the 100 beside it
    // is the distance the swipe should drag, which puts the lift at x = 100.
    App::ScriptPlayer player(script.actions, [](Platform::Vector2Int cell) {
        return std::optional<App::CellOnScreen>({{100.0f * cell.x, 50.0f * cell.y}, 100});
    });

    const float dt = 0.025f;
    double time = 0;
    std::vector<std::pair<TouchPhase, Platform::Vector2>> seen;
    // Twelve frames reach 0.3 s, well past the end of the swipe, so a touch that failed to lift
    // would show up as extra entries.
    for (int i = 0; i < 12; ++i) {
        PlayFrame(game, player, time, dt);
        if (Input::touchCount() > 0)
            seen.push_back({Input::GetTouch(0).phase, Input::GetTouch(0).position});
    }
    // Stops the test here when too little was seen, because front() and back() on an empty vector
    // are undefined.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().first, TouchPhase::Began);
    EXPECT_EQ(seen.front().second, (Platform::Vector2{200, 150}));
    EXPECT_EQ(seen.back().first, TouchPhase::Ended);
    EXPECT_EQ(seen.back().second, (Platform::Vector2{100, 150}));
    // Down at 0.05, lifted once 0.1 s have passed: 0.05 s down + 4 moves of 0.025 s + the lift.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_TRUE(player.finished());
}

TEST_F(ScriptPlay, TapIsDownAndUpInConsecutiveFramesAndKeysArePressed) {
    ASSERT_TRUE(game.Boot([] {}));
    auto script = ParseInputScript("at 0 tap 10 20\nat 0 key C\n");
    ASSERT_TRUE(script.ok());
    // No cell lookup is needed, since a tap gives its position in pixels and a key has none.
    App::ScriptPlayer player(script.actions, nullptr);
    double time = 0;
    PlayFrame(game, player, time, 1 / 60.f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    PlayFrame(game, player, time, 1 / 60.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    PlayFrame(game, player, time, 1 / 60.f);
    // Both actions are due at time 0, yet the key goes down only in the third frame: the tap takes
    // the first two, and the next action waits for it to finish.
    EXPECT_TRUE(Input::GetKeyDown(Platform::KeyCode::C));
}

}  // namespace
