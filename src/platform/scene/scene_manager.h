// SceneManager: scenes by path, loaded at once or over a few frames, swapped in at the end of a
// frame; the active scene; objects kept across loads.
//
//   SceneManager::RegisterScene("Menu", [](const std::string&) { BuildMenu(); });
//   SceneManager::RegisterScenePrefix("Levels/", BuildLevel);  // gets "Levels/level_07"
//   SceneManager::LoadScene("Menu");                    // swaps in at the end of this frame
//   auto load = SceneManager::LoadSceneAsync("Levels/level_07");
//   while (!load->isDone()) { bar = load->progress(); co_yield nullptr; }
//
// The swap: every object not kept across loads is destroyed (OnDestroy runs), the new scene
// becomes active, its builder runs, and then its objects wake as one batch (by execution order,
// then creation order). Its per-frame callbacks begin with the next frame.
// An asynchronous load takes kAsyncLoadFrames frames: its progress reads 0.25, 0.5, 0.75 after
// the first three, and the swap happens at the end of the fourth (progress 1, done). A newer
// request replaces a pending one; the older operation completes with the newer one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event/event.h"
#include "platform/scene/scene.h"

namespace Platform {

// Builds the scene's objects; receives the path it was loaded by.
using SceneBuilder = std::function<void(const std::string& path)>;

class AsyncOperation {
public:
    // 0 to 1, rising frame by frame; 1 once done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Nothing was loaded: the path had no scene (done at once, with an error logged).
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    // The scene that holds the objects kept across loads.
    static constexpr int kKeptSceneHandle = 1;
    static constexpr int kAsyncLoadFrames = 4;

    static void RegisterScene(std::string path, SceneBuilder builder);
    // Every path starting with the prefix (an exact registration wins; then the longest prefix).
    static void RegisterScenePrefix(std::string prefix, SceneBuilder builder);
    static bool HasScene(std::string_view path);

    // Swaps at the end of the current frame. An unknown path logs an error and changes nothing.
    static void LoadScene(const std::string& path);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& path);

    static Scene GetActiveScene();
    static Scene GetSceneByHandle(int handle);
    // After a scene's objects have woken.
    static Event<Scene>& sceneLoaded();

    // --- for the engine ---
    // Unloads the current scene and builds the one at `path` now; false if there is none.
    static bool LoadNow(const std::string& path);
    // Step 7 of the frame, after the deferred destructions: advances a pending load and swaps
    // it in when it is due.
    static void EndOfFrame();
    static bool loadPending();
    static int SceneHandleForNewObjects();
    // Forgets every registration and loaded scene (tests).
    static void Reset();
};

}  // namespace Platform
