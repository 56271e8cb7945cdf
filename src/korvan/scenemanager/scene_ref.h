// SceneRef: how the list names a scene, by the path the scene manager loads it under.
#pragma once

#include <string>

namespace Korvan::SceneManager {

struct SceneRef {
    std::string scenePath;
};

}  // namespace Korvan::SceneManager
