// SceneRef: how the list names a scene, by the path the scene manager loads it under.
//
//   SceneRef level{"Levels/level_03"};
//   Platform::SceneManager::LoadScene(level.scenePath);
#pragma once

#include <string>

namespace Korvan::SceneManager {

struct SceneRef {
    std::string scenePath;
};

}  // namespace Korvan::SceneManager
