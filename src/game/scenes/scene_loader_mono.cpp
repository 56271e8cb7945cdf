// The loading routine: screen up, scene loaded asynchronously, bar filled, screen gone.
#include "game/scenes/scene_loader_mono.h"

#include "game/scenes/loading_ui_mono.h"
#include "korvan/core/timer.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace Game {
namespace {

void SetFill(const Platform::Ref<LoadingUIMono>& screen, float amount) {
    if (screen && screen->bar) screen->bar->SetFillAmount(amount);
}

}  // namespace

SceneLoaderMono* SceneLoaderMono::LoadScene(const std::string& scenePath) {
    auto* loader = Platform::GameObject::Create("SceneLoader")->AddScript<SceneLoaderMono>();
    loader->sceneName = scenePath;
    return loader;
}

void SceneLoaderMono::Start() {
    StartCoroutine(LoadingRoutine());
}

Platform::Enumerator SceneLoaderMono::LoadingRoutine() {
    Platform::Ref<LoadingUIMono> screen;
    Platform::Ref<Platform::GameObject> screenObject;
    if (const Platform::Template* tpl = Platform::Resources::Load(kLoadingUIResource)) {
        screenObject = Platform::Instantiate(*tpl);
        if (screenObject) screen = screenObject->GetScript<LoadingUIMono>();
    }
    // Without a screen the player sees the old scene a little longer; the level still loads.
    if (!screen) Platform::Log::Error("No \"{0}\" loading screen to show", kLoadingUIResource);
    Platform::DontDestroyOnLoad(gameObject());
    if (screenObject) Platform::DontDestroyOnLoad(screenObject.get());
    co_yield nullptr;

    std::shared_ptr<Platform::AsyncOperation> load =
        Platform::SceneManager::LoadSceneAsync(sceneName);
    while (!load->isDone()) {
        SetFill(screen, load->progress() * kLoadShare);
        co_yield nullptr;
    }

    Korvan::Core::Timer timer(kFillSeconds);
    while (!timer.Update(Platform::Time::deltaTime())) {
        SetFill(screen, kLoadShare + (1 - kLoadShare) * timer.NormalizedTime());
        co_yield nullptr;
    }
    SetFill(screen, 1);
    // Both go at the end of this frame; there is no collector to run, destroyed objects are
    // freed then.
    if (screenObject) Platform::Object::Destroy(screenObject.get());
    Platform::Object::Destroy(gameObject());
}

}  // namespace Game
