// Reading the command line's files for a run, and what the runs share.
#include "app/run_plan.h"

#include <cstdio>

#include "app/development_keys.h"
#include "app/run.h"
#include "game/cars/car_picking.h"
#include "game/content/level_scene.h"
#include "game/level/level_files.h"
#include "game/level/running_level.h"
#include "korvan/grid/grid_comp.h"
#include "platform/app/application.h"
#include "platform/camera/camera.h"
#include "platform/io/files.h"
#include "platform/io/persistent_data.h"
#include "platform/log/printable_text.h"
#include "platform/random/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace App {
namespace {

// Turns parsed options into a RunPlan and boots a headless engine from it. PlanRun has to come
// first, because it registers the scenes that BootHeadless then starts in. A refusal is printed at
// once and travels on only as a non-zero exitCode, which callers must check before they use the
// rest of the plan. LocateCell serves a run already going, turning grid cells into screen points
// for scripted swipes.
RunPlan Refused(const std::string& message) {
    RunPlan plan;
    plan.exitCode = Refuse(message);
    return plan;
}

}  // namespace

int Refuse(const std::string& message) {
    // Messages quote files and names from outside: their bytes are escaped, not echoed.
    std::fprintf(stderr, "traffic: %s\n", Platform::PrintableText(message).c_str());
    return 2;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "traffic: %s\n", Platform::PrintableText(message).c_str());
    return 1;
}

// Development mode, data folder and seed are program-wide settings, and the ones already made stay
// in place when a later step refuses.
RunPlan PlanRun(const Options& options) {
    RunPlan plan;
    Platform::Application::SetDevelopment(options.dev);
    if (options.dataDir) Platform::PersistentData::SetPath(*options.dataDir);
    if (options.level) {
        // The level scene reads the same parse.
        std::shared_ptr<const Game::LevelFileResult> loaded = Game::ReadLevelFile(*options.level);
        if (!loaded->ok()) return Refused(loaded->error);
        // Shares ownership of the whole parse result while pointing at the level inside it, so the
        // level is not copied and lives as long as the plan holds it. Dereferencing is allowed
        // only after the ok check above.
        plan.level = std::shared_ptr<const Game::LevelFile>(loaded, &*loaded->level);
        plan.firstScene = Game::LevelScenePath(plan.level->path);
    } else {
        plan.firstScene = options.scene ? *options.scene : std::string(kFirstScene);
    }
    if (options.script) {
        std::string why;
        // Reads no more than kMaxScriptBytes. The script is read and parsed in full before the
        // game is installed, so a bad line stops the run before it starts.
        std::optional<std::string> text =
            Platform::Files::ReadAllText(*options.script, &why, kMaxScriptBytes);
        if (!text) return Refused(*options.script + ": cannot be read: " + why);
        ParsedScript script = ParseInputScript(*text);
        if (!script.ok()) return Refused(*options.script + ": " + script.error);
        plan.actions = std::move(script.actions);
    }
    // Seeded before installing and booting, so that random numbers drawn there repeat as well. A
    // seed of 0 counts as given.
    if (options.seed) Platform::Random::InitState(*options.seed);

    InstallGame();
    // Can only be asked after InstallGame, which registers the scenes.
    if (options.scene && !Platform::SceneManager::HasScene(*options.scene))
        return Refused("--scene '" + *options.scene + "': no such scene");
    return plan;
}

std::optional<CellOnScreen> LocateCell(Platform::Vector2Int cell) {
    Game::LevelController* level = Game::RunningLevel().get();
    Platform::Camera* camera = Platform::Camera::main();
    if (level == nullptr || camera == nullptr) return std::nullopt;
    Korvan::Grid::GridComp* grid = Korvan::Grid::FindGrid(*level->world);
    if (grid == nullptr || !grid->gridContainer) return std::nullopt;
    if (grid->description().IsOutOfBounds(cell)) return std::nullopt;
    const Platform::Vector3 a = camera->WorldToScreenPoint(grid->GridPosToWorldPos(cell));
    // The neighbour to the right gives the cell's width in pixels: with a.x 500 and b.x 580 it is
    // 80. In the last column it lies off the board, but only its position is used.
    const Platform::Vector3 b =
        camera->WorldToScreenPoint(grid->GridPosToWorldPos(cell + Platform::Vector2Int{1, 0}));
    CellOnScreen found{{a.x, a.y}, b.x - a.x};
    // A swipe is meant for the car in the cell: where a car drawn in front of it covers the
    // cell's middle, touch the car where it shows.
    if (!grid->IsEmpty(cell)) {
        const Korvan::Ecs::Entity car = grid->GetCell(cell);
        // The middle is kept when a touch there already picks this car, and also when TouchPoint
        // finds no better place. The width stays as measured.
        if (Game::CarPicking::PickCar(*level->world, found.centre) != car)
            if (std::optional<Platform::Vector2> seen =
                    Game::CarPicking::TouchPoint(*level->world, car))
                found.centre = *seen;
    }
    return found;
}

std::unique_ptr<HeadlessRun> BootHeadless(const Options& options, const RunPlan& plan) {
    // Held on the heap, so passing the run on does not move the engine or the backend it was built
    // with.
    auto run = std::make_unique<HeadlessRun>();
    // Set before Boot, so the first scene already starts with this screen size.
    run->backend.SetScreen(options.screenWidth, options.screenHeight);
    if (!run->engine.Boot(plan.firstScene)) return nullptr;
    InstallDevelopmentKeys(nullptr);
    run->dt = static_cast<float>(options.dt);
    UseFixedDelta(run->dt);
    return run;
}

void UseFixedDelta(float dt) {
    // Raises the limit when the step exceeds it and never lowers it: with a limit of 0.1, a step
    // of 0.5 lifts it to 0.5, while 1/60 changes nothing.
    if (dt > Platform::Time::maximumDeltaTime()) Platform::Time::SetMaximumDeltaTime(dt);
}

}  // namespace App
