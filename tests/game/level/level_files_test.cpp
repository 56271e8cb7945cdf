// Level files parsed once per run: the same text gives back the same parse, a changed file is
// parsed again, an unreadable one is refused as LoadLevelFile refuses it, and a level run from
// the command line and its scene share one parse.
#include "game/level/level_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/run_plan.h"
#include "platform/io/files.h"
#include "support/headless_game.h"

namespace Game {
namespace {

using LevelFilesTest = TestSupport::GameTest;

std::string Board(int rows) {
    return R"({"grid": {"size": [4, )" + std::to_string(rows) +
           R"(], "cellSize": [2, 2]}, "cars": [{"cell": [1, 2], "speed": 6}]})";
}

TEST_F(LevelFilesTest, TheSameTextIsParsedOnceAndAChangedFileAgain) {
    const std::filesystem::path path = game.dataDir() / "level.json";
    ASSERT_TRUE(Platform::Files::WriteAllTextAtomic(path, Board(12)));
    const auto first = ReadLevelFile(path);
    ASSERT_TRUE(first->ok()) << first->error;
    EXPECT_EQ(ReadLevelFile(path), first);

    // Same size, other text: a new parse.
    ASSERT_TRUE(Platform::Files::WriteAllTextAtomic(path, Board(13)));
    const auto second = ReadLevelFile(path);
    ASSERT_TRUE(second->ok()) << second->error;
    EXPECT_NE(second, first);
    EXPECT_EQ(second->level->grid.size.y, 13);
    EXPECT_EQ(first->level->grid.size.y, 12);  // a parse handed out stays as it was

    const auto missing = ReadLevelFile(game.dataDir() / "none.json");
    EXPECT_FALSE(missing->ok());
    EXPECT_EQ(missing->error, LoadLevelFile(game.dataDir() / "none.json").error);

    ForgetLevelFiles();
    EXPECT_NE(ReadLevelFile(path), second);
}

TEST_F(LevelFilesTest, ARunPlanAndItsLevelSceneShareOneParse) {
    const std::filesystem::path path = game.dataDir() / "level.json";
    ASSERT_TRUE(Platform::Files::WriteAllTextAtomic(path, Board(12)));
    App::Options options;
    options.headless = true;
    options.level = path.string();
    options.dataDir = game.dataDir().string();
    const App::RunPlan plan = App::PlanRun(options);
    ASSERT_EQ(plan.exitCode, 0);
    ASSERT_TRUE(plan.level);
    EXPECT_EQ(plan.level.get(), &*ReadLevelFile(path)->level);
}

}  // namespace
}  // namespace Game
