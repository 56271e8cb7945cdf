// The headless run: a fixed clock, no window, stopping after --frames, when a level ends, on
// quit or on Ctrl-C. With --level it plays that level file, fed by --script, writing --trace;
// without, the whole app runs from the preload scene (or the --scene one), until --until-level
// if given.
#include "app/run.h"

#include <csignal>
#include <cstdio>
#include <fstream>

#include "app/input_script.h"
#include "app/level_trace.h"
#include "game/content/content_module.h"
#include "game/content/level_scene.h"
#include "game/content/scene_flow_templates.h"
#include "game/content/showcase_scene.h"
#include "game/game_module.h"
#include "game/level/level_controller.h"
#include "game/level/level_file.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/scenes/scene_loader_mono.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/korvan_setup.h"
#include "platform/app/application.h"
#include "platform/camera/camera.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/io/files.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/find_objects.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace App {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_interrupted = 1;
}

// Refusals of the command line's files: one line, exit code 2.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "traffic: %s\n", message.c_str());
    return 2;
}

// Where a grid cell of the running level is on the screen.
std::optional<CellOnScreen> LocateCell(Platform::Vector2Int cell) {
    Platform::Ref<Game::LevelController> level = Game::LevelController::current();
    Platform::Camera* camera = Platform::Camera::main();
    if (!level || !level->world || !camera) return std::nullopt;
    std::optional<CellOnScreen> found;
    level->world->Q().For<Korvan::Grid::GridComp>([&](Korvan::Grid::GridComp& grid) {
        if (found || !grid.gridContainer) return;
        const Platform::Vector2Int size = grid.description().size;
        if (cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y) return;
        const Platform::Vector3 centre = grid.GridPosToWorldPos(cell);
        const Platform::Vector3 right = grid.GridPosToWorldPos(cell + Platform::Vector2Int{1, 0});
        const Platform::Vector3 a = camera->WorldToScreenPoint(centre);
        const Platform::Vector3 b = camera->WorldToScreenPoint(right);
        found = CellOnScreen{{a.x, a.y}, b.x - a.x};
    });
    return found;
}

// The level is being played: loaded, its loading screen gone.
bool LevelReached(int levelNo) {
    return Game::CustomSceneManager::CurrentLevelNo() >= levelNo &&
           !Platform::FindObjectOfType<Game::SceneLoaderMono>(true);
}

}  // namespace

void InstallGame() {
    Korvan::InstallProgramStartHooks(&Game::RegisterComponents);
    Game::RegisterContent();
    Game::RegisterSceneFlowContent();
    Game::RegisterShowcaseScene();
}

int RunHeadless(const Options& options) {
    Platform::Application::SetDevelopment(options.dev);
    if (options.dataDir) Platform::PersistentData::SetPath(*options.dataDir);

    std::optional<Game::LevelFile> level;
    if (options.level) {
        Game::LevelFileResult loaded = Game::LoadLevelFile(*options.level);
        if (!loaded.ok()) return Refuse(loaded.error);
        level = std::move(loaded.level);
    }
    std::vector<ScriptAction> actions;
    if (options.script) {
        std::optional<std::string> text = Platform::Files::ReadAllText(*options.script);
        if (!text) return Refuse(*options.script + ": cannot be read");
        ParsedScript script = ParseInputScript(*text);
        if (!script.ok()) return Refuse(*options.script + ": " + script.error);
        actions = std::move(script.actions);
    }
    std::ofstream trace;
    if (options.trace) {
        trace.open(*options.trace, std::ios::out | std::ios::trunc);
        if (!trace) return Refuse(*options.trace + ": cannot be written");
    }
    if (options.seed) Platform::Random::InitState(*options.seed);

    InstallGame();
    if (options.scene && !Platform::SceneManager::HasScene(*options.scene))
        return Refuse("--scene '" + *options.scene + "': no such scene");
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    Platform::HeadlessBackend backend;
    backend.SetScreen(options.screenWidth, options.screenHeight);
    Platform::Engine engine(backend);
    const std::string firstScene = level           ? Game::LevelScenePath(level->path)
                                   : options.scene ? *options.scene
                                                   : std::string(kFirstScene);
    if (!engine.Boot(firstScene)) return 1;

    const float dt = static_cast<float>(options.dt);
    // A chosen frame delta is taken as it is, not clamped like a stalled frame would be.
    if (dt > Platform::Time::maximumDeltaTime()) Platform::Time::SetMaximumDeltaTime(dt);

    ScriptPlayer player(std::move(actions), LocateCell);
    long frames = 0;
    while (engine.running() && !g_interrupted && (!options.frames || frames < *options.frames)) {
        player.Feed(backend, Platform::Time::time() + dt);
        engine.Step(dt);
        ++frames;
        if (!level) {
            if (options.untilLevel && LevelReached(*options.untilLevel)) break;
            continue;
        }
        Platform::Ref<Game::LevelController> controller = Game::LevelController::current();
        if (!controller || !controller->world) break;
        if (trace.is_open())
            trace << TraceLine(*controller, Platform::Time::frameCount(), Platform::Time::time())
                  << '\n';
        // A level run without --frames ends with the level, or at the level's time limit.
        if (!options.frames && (controller->levelState().state != Game::GameState::Game ||
                                Platform::Time::time() >= level->timeLimit))
            break;
    }
    if (level) {
        Platform::Ref<Game::LevelController> controller = Game::LevelController::current();
        std::printf("%s\n", SummaryLine(controller.get(), frames).c_str());
    } else {
        std::printf("{\"frames\": %ld, \"level\": %d}\n", frames,
                    Game::CustomSceneManager::CurrentLevelNo());
    }
    std::fflush(stdout);
    // Ending a run is quitting the app, as closing its window would be.
    engine.Shutdown();
    Platform::Log::Info("headless run: {} frames", frames);
    return 0;
}

}  // namespace App
