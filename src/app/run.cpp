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

#include "app/frame_loop.h"
#include "app/interrupts.h"
#include "app/level_trace.h"
#include "app/run_plan.h"
#include "game/content/content_module.h"
#include "game/content/icon_scene.h"
#include "game/content/scene_flow_templates.h"
#include "game/content/showcase_scene.h"
#include "game/game_module.h"
#include "game/level/running_level.h"
#include "game/scenes/custom_scene_manager.h"
#include "game/scenes/scene_loader_mono.h"
#include "korvan/korvan_setup.h"
#include "platform/audio/audio.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine/engine.h"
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
    Game::RegisterIconScene();
}

int RunHeadless(const Options& options) {
    RunPlan plan = PlanRun(options);
    if (plan.exitCode != 0) return plan.exitCode;
    const std::shared_ptr<const Game::LevelFile>& level = plan.level;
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

    Game::RunningLevel running;
    ScriptPlayer player(std::move(plan.actions), LocateCell);
    FrameLoop loop(engine, FrameClock::Fixed(dt));
    loop.maxFrames = options.frames;
    loop.feedInput = [&](double frameTime) { player.Feed(run->backend, frameTime); };
    loop.afterFrame = [&] {
        if (options.sound)
            std::this_thread::sleep_until(started +
                                          std::chrono::duration<double>(loop.frames() * dt));
        if (!level) return !options.untilLevel || !LevelReached(*options.untilLevel);
        Game::LevelController* controller = running.get();
        if (controller == nullptr) return false;
        const float time = Platform::Time::time();
        if (trace &&
            !trace->Write(TraceLine(*controller, Platform::Time::frameCount(), time) + '\n'))
            return false;
        // A level run without --frames ends with the level, or at the level's time limit.
        return options.frames.has_value() ||
               (controller->levelState().state == Game::GameState::Game && time < level->timeLimit);
    };
    const long frames = loop.Run();
    // A trace cut short is a failed run, not a finished one.
    const bool traced = !trace || trace->Close();
    if (traced) {
        if (level) {
            std::printf("%s\n", SummaryLine(running.get(), frames).c_str());
        } else {
            std::printf("{\"frames\": %ld, \"level\": %d}\n", frames,
                        Game::CustomSceneManager::CurrentLevelNo());
        }
        Platform::FlushStandardOutput(nullptr);
    }
    // Ending a run is quitting the app, as closing its window would be.
    engine.Shutdown();
    Platform::Log::Info("headless run: {} frames", frames);
    if (!traced) return Fail("--trace " + trace->error());
    return 0;
}

}  // namespace App
