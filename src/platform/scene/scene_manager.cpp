// Scene registrations, the active scene and the pending load.
#include "platform/scene/scene_manager.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/app/program_state.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/object_registry.h"

namespace Platform {
namespace {

// Handle 0 is the invalid scene and 1 the kept one, so ordinary scenes count up from 2.
constexpr int kFirstSceneHandle = 2;

struct PendingLoad {
    std::string path;
    bool now = false;  // LoadScene: this frame
    int framesDone = 0;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
};

struct State {
    std::map<std::string, SceneBuilder, std::less<>> exact;
    std::map<std::string, SceneBuilder, std::less<>> prefixes;
    // Until the first load, new objects belong to handle 2 with an empty path; that load then
    // takes handle 3.
    int activeHandle = kFirstSceneHandle;
    std::string activePath;
    int nextHandle = kFirstSceneHandle + 1;
    std::optional<PendingLoad> pending;
    Event<Scene> loaded;
};

State& state() {
    static State s;
    return s;
}

// An exact match wins outright; otherwise every prefix is tried and the longest kept. With
// "Levels/" and "Levels/Boss/" registered, "Levels/Boss/1" matches both, and length 12 beats 7.
// The result points into the maps, so it must not be held across a call that may change the
// registrations.
const SceneBuilder* Resolve(std::string_view path) {
    State& s = state();
    if (auto it = s.exact.find(path); it != s.exact.end()) return &it->second;
    const SceneBuilder* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, builder] : s.prefixes) {
        // The null check lets an empty prefix match as a catch-all; by length alone, 0 > 0 would
        // rule it out.
        if (path.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &builder;
            bestLength = prefix.size();
        }
    }
    return best;
}

std::string NameOf(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    // A dot in first place is kept, so ".test" stays whole instead of becoming an empty name.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

void UnloadActive() {
    // Passes, because an OnDestroy may create objects in the scene being unloaded.
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        for (GameObject* go : ObjectRegistry::GameObjects()) {
            // Only live roots are destroyed directly. A child is passed over before its own kept
            // flag is read, so the root's flag decides.
            if (!go->alive() || go->transform()->parent() || go->keptAcrossLoads()) continue;
            any = true;
            Object::DestroyImmediate(go);
        }
        ObjectRegistry::ProcessDestroyQueue();
        // Only a pass that finds nothing ends the loop, so an ordinary unload takes two: one to
        // destroy, one to confirm. If the eighth pass still finds something, the warning is logged
        // and the load goes on.
        if (!any) return;
    }
    Log::Warning("Objects kept appearing while the scene '{0}' was unloading", state().activePath);
}

// Points the one pending load at a new path and restarts its frame count. Operations already
// waiting stay in the list, so they complete with the newer load. The caller must set `now`, which
// may still hold the value of the earlier request.
PendingLoad& Request(const std::string& path) {
    State& s = state();
    if (!s.pending) s.pending.emplace();
    s.pending->path = path;
    s.pending->framesDone = 0;
    return *s.pending;
}

}  // namespace

void SceneManager::RegisterScene(std::string path, SceneBuilder builder) {
    state().exact[std::move(path)] = std::move(builder);
}

void SceneManager::RegisterScenePrefix(std::string prefix, SceneBuilder builder) {
    state().prefixes[std::move(prefix)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view path) {
    return Resolve(path) != nullptr;
}

void SceneManager::LoadScene(const std::string& path) {
    if (!Resolve(path)) {
        Log::Error("Scene '{0}' can't be loaded: no scene is registered under that path", path);
        return;
    }
    // This also hurries a pending asynchronous load: its operations complete at the end of this
    // frame, with this path.
    Request(path).now = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& path) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!Resolve(path)) {
        Log::Error("Scene '{0}' can't be loaded: no scene is registered under that path", path);
        operation->done_ = true;
        operation->failed_ = true;
        return operation;
    }
    PendingLoad& pending = Request(path);
    // The latest request decides the timing, so a LoadScene still pending is put off to the
    // asynchronous schedule as well.
    pending.now = false;
    pending.operations.push_back(operation);
    return operation;
}

Scene SceneManager::GetActiveScene() {
    return GetSceneByHandle(state().activeHandle);
}

// Only the kept and the active scene can be looked up; the handle of an unloaded scene gives the
// invalid Scene.
Scene SceneManager::GetSceneByHandle(int handle) {
    State& s = state();
    if (handle == kKeptSceneHandle) return Scene(kKeptSceneHandle, "DontDestroyOnLoad", "");
    if (handle == s.activeHandle) return Scene(handle, NameOf(s.activePath), s.activePath);
    return Scene();
}

Event<Scene>& SceneManager::sceneLoaded() {
    return state().loaded;
}

bool SceneManager::LoadNow(const std::string& path) {
    const SceneBuilder* found = Resolve(path);
    if (!found) {
        Log::Error("Scene '{0}' can't be loaded: no scene is registered under that path", path);
        return false;
    }
    SceneBuilder builder = *found;  // a builder may register scenes
    UnloadActive();
    State& s = state();
    // Changed after the unload, so objects made by an OnDestroy still belong to the old scene, and
    // before the builder runs, so that what it creates gets the new handle.
    s.activeHandle = s.nextHandle++;
    s.activePath = path;
    {
        // The inner block ends the batch before sceneLoaded fires, so listeners find the new
        // objects already awake.
        ObjectRegistry::AwakeBatch batch;
        builder(path);
    }
    s.loaded.Invoke(GetActiveScene());
    return true;
}

void SceneManager::EndOfFrame() {
    State& s = state();
    if (!s.pending) return;
    PendingLoad& pending = *s.pending;
    // A LoadScene request skips the count. An asynchronous one returns here on its first three
    // calls; on the fourth, 4 < 4 is false and the swap goes ahead.
    if (!pending.now && ++pending.framesDone < kAsyncLoadFrames) {
        float progress = static_cast<float>(pending.framesDone) / kAsyncLoadFrames;
        for (auto& operation : pending.operations) operation->progress_ = progress;
        return;
    }
    // Taken out and cleared before loading, so a load requested by an OnDestroy, the builder or a
    // sceneLoaded listener becomes a fresh request for a later call instead of being wiped. After
    // the reset `pending` refers to nothing; use `due`.
    PendingLoad due = std::move(pending);
    s.pending.reset();
    bool loaded = LoadNow(due.path);
    for (auto& operation : due.operations) {
        operation->progress_ = 1;
        operation->done_ = true;
        operation->failed_ = !loaded;
    }
}

bool SceneManager::loadPending() {
    return state().pending.has_value();
}

int SceneManager::SceneHandleForNewObjects() {
    return state().activeHandle;
}

// Handles start over too, so a Scene saved before the reset can compare equal to a later,
// different one.
void SceneManager::Reset() {
    State& s = state();
    s.exact.clear();
    s.prefixes.clear();
    s.activeHandle = kFirstSceneHandle;
    s.activePath.clear();
    s.nextHandle = kFirstSceneHandle + 1;
    s.pending.reset();
    s.loaded.Clear();
}

namespace {
const ProgramState::SignUp kScenesSignUp{ProgramState::Part::Engine, &SceneManager::Reset};
}  // namespace

}  // namespace Platform
