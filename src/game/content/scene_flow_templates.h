// The scene flow's content: the "CustomSceneManager" template with the list of the twenty level
// scenes, the "LoadingUI" screen (the game's title over a stretch of road, and the bar), and the
// app's first scene, "Preload", which shows the same screen from its first frame.
#pragma once

#include <string>

#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kPreloadScene = "Preload";
// The game's name, as its loading screen shows it.
inline constexpr const char* kGameTitle = "TRAFFIC";
// The preload scene's copy of the loading screen, up until the first level's loading screen
// takes over.
inline constexpr const char* kSplashScreen = "Splash";
inline constexpr int kLevelSceneCount = 20;

// The level file of list entry n (1-based): the guided "assets/levels/tutorial_01.json" for 1,
// "assets/levels/level_NN.json" for the others.
std::string LevelFileOfScene(int sceneNo);
// The list entry whose level file `path` is (found from any working folder), or 0.
int SceneOfLevelFile(const std::string& path);

const Platform::Template& CustomSceneManagerTemplate();
const Platform::Template& LoadingUITemplate();
// The preload scene's objects, into the scene being built.
void BuildPreloadScene();

// Registers both templates with Resources, the "Preload" scene, and a boot hook that sets
// CurrentLevelNo back to 0 (each boot is a fresh launch). Call once per boot, before it.
void RegisterSceneFlowContent();

}  // namespace Game
