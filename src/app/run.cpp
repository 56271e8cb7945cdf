// The headless run: a fixed clock, no window, stopping after --frames or on quit (Ctrl-C too).
#include "app/run.h"

#include <csignal>

#include "korvan/korvan_setup.h"
#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/io/persistent_data.h"
#include "platform/log/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace App {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_interrupted = 1;
}

}  // namespace

void InstallGame() {
    Korvan::InstallProgramStartHooks();
    // Until the game's own scenes exist the app starts in an empty scene.
    Platform::SceneManager::RegisterScene(kFirstScene, [](const std::string&) {});
}

int RunHeadless(const Options& options) {
    Platform::Application::SetDevelopment(options.dev);
    if (options.dataDir) Platform::PersistentData::SetPath(*options.dataDir);

    InstallGame();

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    Platform::HeadlessBackend backend;
    Platform::Engine engine(backend);
    if (!engine.Boot(kFirstScene)) return 1;

    const float dt = static_cast<float>(options.dt);
    // A chosen frame delta is taken as it is, not clamped like a stalled frame would be.
    if (dt > Platform::Time::maximumDeltaTime()) Platform::Time::SetMaximumDeltaTime(dt);
    long frames = 0;
    while (engine.running() && !g_interrupted && (!options.frames || frames < *options.frames)) {
        engine.Step(dt);
        ++frames;
    }
    // Ending a run is quitting the app, as closing its window would be.
    engine.Shutdown();
    Platform::Log::Info("headless run: {} frames", frames);
    return 0;
}

}  // namespace App
