// The headless run: a fixed clock, no window, stopping after --frames, when a level ends, on
// quit or on Ctrl-C. With --level it plays that level file, fed by --script, writing --trace;
// without, the whole app runs from the preload scene (or the --scene one), until --until-level
// if given.
#include "app/run.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "app/interrupts.h"
#include "app/level_trace.h"
#include "app/run_plan.h"
#include "game/content/content_module.h"
#include "game/content/scene_flow_templates.h"
#include "game/content/showcase_scene.h"
#include "game/game_module.h"
#include "game/level/level_controller.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/scenes/scene_loader_mono.h"
#include "korvan/korvan_setup.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/io/output_file.h"
#include "platform/log/log.h"
#include "platform/scene/find_objects.h"
#include "platform/time/time.h"

namespace App {
namespace {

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
    RunPlan plan = PlanRun(options);
    if (plan.exitCode != 0) return plan.exitCode;
    const std::optional<Game::LevelFile>& level = plan.level;
    std::optional<Platform::OutputFile> trace;
    if (options.trace) {
        std::string error;
        trace = Platform::OutputFile::Open(*options.trace, &error);
        if (!trace) return Refuse(error);
    }
    CatchInterrupts();

    // --sound: the device plays what the game asks, and frames keep to the wall clock so each
    // sound is heard when it happens.
    Platform::AudioSession audio(options.sound);
    const auto started = std::chrono::steady_clock::now();
    std::unique_ptr<HeadlessRun> run = BootHeadless(options, plan);
    if (!run) return 1;
    Platform::Engine& engine = run->engine;
    const float dt = run->dt;

    ScriptPlayer player(std::move(plan.actions), LocateCell);
    long frames = 0;
    GracefulInterrupts graceful;
    while (engine.running() && !Interrupted() && (!options.frames || frames < *options.frames)) {
        player.Feed(run->backend, Platform::Time::time() + dt);
        engine.Step(dt);
        ++frames;
        if (options.sound)
            std::this_thread::sleep_until(started + std::chrono::duration<double>(frames * dt));
        if (!level) {
            if (options.untilLevel && LevelReached(*options.untilLevel)) break;
            continue;
        }
        Platform::Ref<Game::LevelController> controller = Game::LevelController::current();
        if (!controller || !controller->world) break;
        if (trace && !trace->Write(TraceLine(*controller, Platform::Time::frameCount(),
                                             Platform::Time::time()) +
                                   '\n'))
            break;
        // A level run without --frames ends with the level, or at the level's time limit.
        if (!options.frames && (controller->levelState().state != Game::GameState::Game ||
                                Platform::Time::time() >= level->timeLimit))
            break;
    }
    graceful.End();
    // A trace cut short is a failed run, not a finished one.
    const bool traced = !trace || trace->Close();
    if (traced) {
        if (level) {
            Platform::Ref<Game::LevelController> controller = Game::LevelController::current();
            std::printf("%s\n", SummaryLine(controller.get(), frames).c_str());
        } else {
            std::printf("{\"frames\": %ld, \"level\": %d}\n", frames,
                        Game::CustomSceneManager::CurrentLevelNo());
        }
        std::fflush(stdout);
    }
    // Ending a run is quitting the app, as closing its window would be.
    engine.Shutdown();
    Platform::Log::Info("headless run: {} frames", frames);
    if (!traced) return Fail("--trace " + trace->error());
    return 0;
}

}  // namespace App
