// The headless test game: reset, temporary data folder, log capture, scripted fingers.
#include "support/headless_game.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/app/program_state.h"
#include "platform/io/persistent_data.h"
#include "platform/scene/scene_manager.h"

namespace TestSupport {
namespace {

// Runs an engine on a headless backend and gives each game its own data folder. Construction
// resets program state, sets the folder, then builds the backend and the engine on it; Boot loads
// a scene, finger and key calls go to the backend, and Step advances the engine. The process id
// keeps folders of parallel test processes apart and the counter those of successive games in one
// process, while remove_all clears what an earlier process with the same id left.
std::filesystem::path FreshDataDir() {
    static std::atomic<int> counter{0};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("traffic-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

const char* LevelName(Platform::LogLevel level) {
    switch (level) {
        case Platform::LogLevel::Info:
            return "info";
        case Platform::LogLevel::Warning:
            return "warning";
        case Platform::LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

// The capture starts in the initializer list, before the reset, so it also covers messages logged
// while the game is being set up.
HeadlessGame::HeadlessGame() : capture_(std::make_unique<Platform::Log::Capture>()) {
    Platform::ProgramState::ResetEngine();
    dataDir_ = FreshDataDir();
    Platform::PersistentData::SetPath(dataDir_);
    backend_ = std::make_unique<Platform::HeadlessBackend>();
    engine_ = std::make_unique<Platform::Engine>(*backend_);
}

HeadlessGame::~HeadlessGame() {
    // No callbacks here: the test's locals that scripts point at are gone by now.
    Platform::ProgramState::ResetEngine();
    // The engine was built on a reference to the backend, so it goes first.
    engine_.reset();
    backend_.reset();
    Platform::PersistentData::SetPath({});
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the test binary.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
    // A failing test shows what the game logged.
    if (::testing::Test::HasFailure()) {
        for (const Platform::LogEntry& entry : capture_->Entries()) {
            std::fprintf(stderr, "  [%s] %s\n", LevelName(entry.level), entry.message.c_str());
        }
    }
}

bool HeadlessGame::Boot(const std::string& scenePath) {
    return engine_->Boot(scenePath);
}

bool HeadlessGame::Boot(std::function<void()> buildScene) {
    // The builder moves into the closure, which ignores the path it is called with.
    Platform::SceneManager::RegisterScene(
        kTestScenePath, [build = std::move(buildScene)](const std::string&) { build(); });
    return engine_->Boot(kTestScenePath);
}

void HeadlessGame::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) engine_->Step(deltaTime);
}

// The condition is not tested before the first frame, so one that already holds still costs a
// step; with maxFrames 0 the result is false and it is never called.
bool HeadlessGame::StepUntil(const std::function<bool()>& done, int maxFrames, float deltaTime) {
    for (int i = 0; i < maxFrames; ++i) {
        engine_->Step(deltaTime);
        if (done()) return true;
    }
    return false;
}

void HeadlessGame::FingerDown(Platform::Vector2 position, int fingerId) {
    if (fingerId == 0) {
        backend_->PointerDown(position);
    } else {
        backend_->FingerDown(fingerId, position);
    }
}

void HeadlessGame::FingerMove(Platform::Vector2 position, int fingerId) {
    if (fingerId == 0) {
        backend_->PointerMove(position);
    } else {
        backend_->FingerMove(fingerId, position);
    }
}

void HeadlessGame::FingerUp(int fingerId) {
    if (fingerId == 0) {
        backend_->PointerUp();
    } else {
        backend_->FingerUp(fingerId);
    }
}

void HeadlessGame::PressKey(Platform::KeyCode key) {
    backend_->PressKey(key);
}

}  // namespace TestSupport
