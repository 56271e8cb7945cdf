// Level numbers to scenes, and the loads that follow.
#include "game/scenes/custom_scene_manager.h"

#include "game/scenes/scene_loader_mono.h"
#include "korvan/scenemanager/scene_list.h"
#include "platform/log/log.h"
#include "platform/resources/instantiate.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"

namespace Game {

using Korvan::SceneManager::SceneList;
using Korvan::SceneManager::SceneNode;

// Turns a level number into a scene path and hands it to the loader that works behind the loading
// screen. LoadLevel reaches the scene list through Instance(), which makes the manager from its
// template when none is held. The number is recorded before the manager, the list or the node is
// looked up, so CurrentLevelNo changes even when the load then fails. ReloadScene needs none of
// this and asks for the active scene's own path.
CustomSceneManager* CustomSceneManager::Instance() {
    if (instance) return instance.get();
    const Platform::Template* tpl = Platform::Resources::Load(kCustomSceneManagerResource);
    if (!tpl) {
        Platform::Log::Error("No \"{0}\" template is registered", kCustomSceneManagerResource);
        return nullptr;
    }
    Platform::GameObject* made = Platform::Instantiate(*tpl);
    CustomSceneManager* manager = made ? made->GetScript<CustomSceneManager>() : nullptr;
    if (!manager) {
        Platform::Log::Error("The \"{0}\" template has no CustomSceneManager on its root",
                             kCustomSceneManagerResource);
        // Without this, a template lacking the script would leave one more stray object in the
        // scene at each call.
        if (made) Platform::Object::Destroy(made);
        return nullptr;
    }
    // Stored only once both checks have passed, so a failed call leaves no half-made manager and
    // the next call tries again.
    instance = manager;
    return manager;
}

void CustomSceneManager::LoadLastUnlockedLevel() {
    LoadLevel(LastUnlockedLevel.V());
}

void CustomSceneManager::LoadLevel(int levelNo) {
    if (levelNo < 1) {
        Platform::Log::Warning("Level {0} does not exist; playing level 1", levelNo);
        levelNo = 1;
    }
    currentLevelNo = levelNo;
    CustomSceneManager* manager = Instance();
    if (!manager) return;
    SceneList* list = manager->sceneList ? manager->sceneList->GetScript<SceneList>() : nullptr;
    if (!list) {
        Platform::Log::Error("The scene manager has no scene list; level {0} can't be loaded",
                             levelNo);
        return;
    }
    // Only the node repeats; currentLevelNo keeps the full number.
    SceneNode* node = list->GetSceneRepeat(levelNo, kRepeatStartLevel);
    if (!node) {
        Platform::Log::Error("The scene list has no scene for level {0}", levelNo);
        return;
    }
    SceneLoaderMono::LoadScene(node->sceneRef.scenePath);
}

void CustomSceneManager::ReloadScene() {
    Platform::SceneManager::LoadScene(Platform::SceneManager::GetActiveScene().path());
}

}  // namespace Game
