// HeadlessGame: a whole game without a window, for tests. Construction wipes every
// program-wide registry, points the persistent data folder at a fresh temporary folder and
// starts capturing the log; destruction wipes everything again without running a single
// callback (scripts may point at the test's locals, gone by then). To test what happens on
// quit, call game.engine().Shutdown() inside the test.
//
//   TEST_F(GameTest, TapOpensThePanel) {       // GameTest gives each test a `game`
//       game.Boot([] { BuildMenuScene(); });   // or game.Boot("Menu") for a registered path
//       game.FingerDown({540, 300});
//       game.Step();
//       game.FingerUp();
//       game.Step(30);                         // 30 frames of 1/60 s
//       EXPECT_TRUE(game.log().Contains("Panel opened"));
//   }
//
// Fingers go in as touches and, for finger 0, as the primary mouse button too (a phone reports
// its first touch as the mouse as well), so code reading either sees the same finger. Each
// call is seen by the next frame. Register startup hooks, scenes and resources after
// construction and before Boot.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/backends/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/input/key_code.h"
#include "platform/log/log.h"
#include "platform/math/vector2.h"

namespace TestSupport {

class HeadlessGame {
public:
    static constexpr float kDefaultDeltaTime = 1.0f / 60.0f;
    // The path a builder passed to Boot is registered under.
    static constexpr const char* kTestScenePath = "Tests/TestScene";

    HeadlessGame();
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Boots a scene registered with SceneManager.
    bool Boot(const std::string& scenePath);
    // Registers the builder under kTestScenePath and boots it.
    bool Boot(std::function<void()> buildScene);

    void Step(int frames = 1, float deltaTime = kDefaultDeltaTime);
    // Steps until `done` holds (checked after each frame); false if it still does not after
    // maxFrames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600,
                   float deltaTime = kDefaultDeltaTime);

    void FingerDown(Platform::Vector2 position, int fingerId = 0);
    void FingerMove(Platform::Vector2 position, int fingerId = 0);
    void FingerUp(int fingerId = 0);
    void PressKey(Platform::KeyCode key);

    const Platform::Log::Capture& log() const { return *capture_; }
    Platform::Log::Capture& log() { return *capture_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    Platform::Engine& engine() { return *engine_; }
    Platform::HeadlessBackend& backend() { return *backend_; }

private:
    std::unique_ptr<Platform::Log::Capture> capture_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Platform::HeadlessBackend> backend_;
    std::unique_ptr<Platform::Engine> engine_;
};

// A test fixture with a fresh `game` per test.
class GameTest : public ::testing::Test {
protected:
    HeadlessGame game;
};

}  // namespace TestSupport
