// The loading routine: screen faded in, scene loaded asynchronously, bar filled, screen faded
// out and gone.
#include "game/scenes/scene_loader_mono.h"

#include "game/scenes/loading_ui_mono.h"
#include "korvan/core/timer.h"
#include "korvan/tween/easing.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"
#include "platform/resources/resources.h"
#include "platform/scene/find_objects.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/graphic.h"

namespace Game {
namespace {

void SetFill(const Platform::Ref<LoadingUIMono>& screen, float amount) {
    if (screen && screen->bar) screen->bar->SetFillAmount(amount);
}

// The whole screen faded: every graphic's colour times the opacity.
void SetOpacity(const Platform::Ref<Platform::GameObject>& screen, float opacity) {
    if (!screen) return;
    for (Platform::Graphic* graphic : screen->GetScriptsInChildren<Platform::Graphic>())
        graphic->SetTint({1, 1, 1, opacity});
}

// Another loading screen is up already (the launch's splash): this one takes over unfaded.
bool AnotherScreenShows(const Platform::Ref<LoadingUIMono>& mine) {
    for (const LoadingUIMono* screen : Platform::FindObjectsOfType<LoadingUIMono>())
        if (screen != mine.get()) return true;
    return false;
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
    // The screen fades in over the scene it replaces, then the load begins.
    if (AnotherScreenShows(screen)) {
        co_yield nullptr;
    } else {
        Korvan::Core::Timer fadeIn(kFadeSeconds);
        do {
            SetOpacity(screenObject, fadeIn.NormalizedTime());
            co_yield nullptr;
        } while (!fadeIn.Update(Platform::Time::deltaTime()));
        SetOpacity(screenObject, 1);
    }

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
    // The new scene shows through as the screen fades out.
    Korvan::Core::Timer fadeOut(kFadeSeconds);
    while (!fadeOut.Update(Platform::Time::deltaTime())) {
        SetOpacity(screenObject, 1 - Korvan::Tween::Easing::SmoothStart2(fadeOut.NormalizedTime()));
        co_yield nullptr;
    }
    // Both go at the end of this frame; there is no collector to run, destroyed objects are
    // freed then.
    if (screenObject) Platform::Object::Destroy(screenObject.get());
    Platform::Object::Destroy(gameObject());
}

}  // namespace Game
