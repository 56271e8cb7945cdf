// A headless game with the framework and the game installed as the app installs them
// (development mode on), for tests that run real level scenes:
//
//   TEST_F(LevelTest, CarsStandOnTheBoard) {
//       ASSERT_TRUE(BootLevel(FixtureLevel("two_parked.json")));
//       Korvan::Ecs::Entity car = CarAt({1, 2});
//       game.FingerDown(CellOnScreen({1, 2}));
//       game.Step();
//   }
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/content/content_module.h"
#include "game/content/level_scene.h"
#include "game/game_module.h"
#include "game/level/level_controller.h"
#include "game/level/running_level.h"
#include "korvan/ecs/ecs.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/korvan_setup.h"
#include "platform/app/application.h"
#include "platform/camera/camera.h"
#include "platform/io/files.h"
#include "support/headless_game.h"
#include "support/source_dir.h"

namespace Game::Testing {

class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        Platform::Application::SetDevelopment(true);
        Korvan::InstallProgramStartHooks(&Game::RegisterComponents);
        Game::RegisterContent();
    }

    // A file of tests/fixtures/levels, wherever the tests run.
    static std::string FixtureLevel(const std::string& name) {
        return (TestSupport::SourceDir() / "tests" / "fixtures" / "levels" / name).string();
    }

    // Writes a level file into the test's data folder.
    std::string WriteLevel(const std::string& name, const std::string& text) {
        std::filesystem::path path = game.dataDir() / name;
        EXPECT_TRUE(Platform::Files::WriteAllTextAtomic(path, text));
        return path.string();
    }

    bool BootLevel(const std::string& file) { return game.Boot(LevelScenePath(file)); }

    LevelController& level() {
        LevelController* controller = RunningLevel().get();
        EXPECT_NE(controller, nullptr) << "no level running";
        return *controller;
    }
    Korvan::Ecs::World& world() { return *level().world; }

    Korvan::Grid::GridComp& grid() {
        Korvan::Grid::GridComp* found = Korvan::Grid::FindGrid(world());
        EXPECT_NE(found, nullptr) << "the level has no grid";
        return *found;
    }

    Korvan::Ecs::Entity CarAt(Platform::Vector2Int cell) { return grid().GetCell(cell); }

    // Where a point of the world is on the screen, in pixels.
    static Platform::Vector2 OnScreen(Platform::Vector3 world) {
        const Platform::Vector3 p = Platform::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Platform::Vector2 CellOnScreen(Platform::Vector2Int cell) {
        return OnScreen(grid().GridPosToWorldPos(cell));
    }

    TestSupport::HeadlessGame game;
};

}  // namespace Game::Testing
