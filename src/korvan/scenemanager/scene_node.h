// SceneNode: one entry of a SceneList, on a child of the list's object. levelNo is written when
// the list hands the node out, so a node knows which level it is being played as.
//
//   node->AddScript<SceneNode>()->sceneRef = SceneRef{"Levels/level_03"};
#pragma once

#include "korvan/scenemanager/scene_ref.h"
#include "platform/object/script.h"

namespace Korvan::SceneManager {

class SceneNode : public Platform::Script {
public:
    int levelNo = 0;
    SceneRef sceneRef;
};

}  // namespace Korvan::SceneManager
