// The solver plays shipped levels through, and what it prints replays to the same end.
#include "app/solver.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/run.h"
#include "app/run_plan.h"
#include "app/validate_levels.h"
#include "game/content/level_scene.h"
#include "game/level/level_file.h"
#include "platform/random/random.h"
#include "support/headless_game.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Boots `file` in a fresh game with `seed` and plays it to its end or time limit.
App::LevelPlay Play(const std::string& file, uint32_t seed, const std::string& script, bool solve) {
    TestSupport::HeadlessGame game;
    Game::LevelFileResult loaded = Game::LoadLevelFile(file);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    if (!loaded.ok()) return {};
    App::InstallGame();
    Platform::Random::InitState(seed);
    EXPECT_TRUE(game.Boot(Game::LevelScenePath(loaded.level->path)));
    App::UseFixedDelta(kDt);
    App::ParsedScript parsed = App::ParseInputScript(script);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return App::PlayLevel(game.engine(), game.backend(), kDt, loaded.level->timeLimit,
                          std::move(parsed.actions), solve);
}

TEST(Solver, CompletesLevel01AndItsScriptReplaysToTheSameSummary) {
    const App::LevelPlay solved = Play("assets/levels/level_01.json", 7, "", true);
    ASSERT_TRUE(solved.completed) << solved.summary;
    EXPECT_NE(solved.script.find("swipe"), std::string::npos);
    EXPECT_LT(solved.time, 60);

    const App::LevelPlay replayed = Play("assets/levels/level_01.json", 7, solved.script, false);
    EXPECT_TRUE(replayed.completed);
    EXPECT_EQ(replayed.summary, solved.summary);
    EXPECT_EQ(replayed.frames, solved.frames);

    // Left alone, the same level is still being played at its time limit.
    const App::LevelPlay idle = Play("assets/levels/level_01.json", 7, "", false);
    EXPECT_FALSE(idle.completed) << idle.summary;
}

// The tutorial takes only the swipes it asks for: the solver finds them by trying.
TEST(Solver, CompletesTheTutorialThroughItsRefusedSwipes) {
    const App::LevelPlay solved = Play("assets/levels/tutorial_01.json", 1, "", true);
    EXPECT_TRUE(solved.completed) << solved.summary << "\n" << solved.script;
}

// Boxed-in cars: a wall whose gap is two lines away (cars step towards it), and a row of parked
// cars that has to be pushed aside from its far end before the car behind it can go on.
TEST(Solver, StepsTowardsAGapAndPushesAParkedRowAside) {
    for (const char* file : {"tests/fixtures/levels/solver_wall_gap.json",
                             "tests/fixtures/levels/solver_parked_row.json"}) {
        const App::LevelPlay solved = Play(file, 1, "", true);
        EXPECT_TRUE(solved.completed) << file << "\n" << solved.summary << "\n" << solved.script;
        const App::LevelPlay idle = Play(file, 1, "", false);
        EXPECT_FALSE(idle.completed) << file;
    }
}

TEST(ValidateLevels, VerdictLines) {
    App::LevelVerdict pass{true, 12.34, false};
    EXPECT_EQ(App::VerdictLine(3, "assets/levels/level_03.json", pass),
              "level 3 assets/levels/level_03.json: solved in 12.3 s; idle: not complete");
    App::LevelVerdict fail{false, 0, true};
    EXPECT_FALSE(fail.ok());
    EXPECT_EQ(App::VerdictLine(4, "x.json", fail),
              "level 4 x.json: NOT solved; idle: COMPLETES without input");
}

}  // namespace
