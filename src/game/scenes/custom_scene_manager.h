// CustomSceneManager: which scene plays a level, the level being played, the highest level
// unlocked, and loading levels behind the loading screen.
//
//   CustomSceneManager::LoadLastUnlockedLevel();      // where a launch continues
//   CustomSceneManager::LoadLevel(CustomSceneManager::CurrentLevelNo() + 1);
//   CustomSceneManager::ReloadScene();                // restart, at once
//
// The live manager is an ordinary object of the current scene, made from the
// "CustomSceneManager" template when first asked for and gone with its scene.
#pragma once

#include "korvan/save/data_entry.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Game {

inline constexpr const char* kCustomSceneManagerResource = "CustomSceneManager";

class CustomSceneManager : public Platform::Script {
public:
    // Levels past the end of the list cycle from this scene on.
    static constexpr int kRepeatStartLevel = 5;

    // The object carrying the SceneList of every level scene.
    Platform::Ref<Platform::GameObject> sceneList;

    // Null (with an error) when the template is missing or has no manager on its root.
    static CustomSceneManager* Instance();

    // The level being played; keeps counting past the last scene. 0 until a level is loaded;
    // not saved.
    static int CurrentLevelNo() { return currentLevelNo; }
    static void SetCurrentLevelNo(int levelNo) { currentLevelNo = levelNo; }

    // The level a launch starts with.
    static inline const Korvan::Save::DataEntry<int> LastUnlockedLevel{"last_unlocked_level", 1};

    static void LoadLastUnlockedLevel();
    // Sets CurrentLevelNo and loads the level's scene behind the loading screen. A level below
    // 1 plays level 1 (a save value can be damaged); a level without a scene logs an error and
    // loads nothing.
    static void LoadLevel(int levelNo);
    // The active scene again, at once, without the loading screen.
    static void ReloadScene();

private:
    static inline Platform::Ref<CustomSceneManager> instance;
    static inline int currentLevelNo = 0;
};

}  // namespace Game
