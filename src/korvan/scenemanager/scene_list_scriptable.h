// SceneListScriptable: the scene order as plain data, an alternative to a SceneList object.
// Lists made by ChangeLevelOrder leave element 0 empty so that level n is element n.
//
//   SceneListScriptable list{{{}, {"Levels/level_01"}, {"Levels/level_02"}}};
//   std::string path = list.GetScene(levelNo, 5);   // past the end: cycle from level 5
#pragma once

#include <string>
#include <vector>

#include "korvan/scenemanager/scene_ref.h"

namespace Korvan::SceneManager {

struct SceneListScriptable {
    std::vector<SceneRef> scenes;

    // scenes[levelNo] while the array lasts; past it, element r + levelNo % (count - r), with
    // r the repeat start (count / 3 for -1). Empty, with an error, for a level below 0 or a
    // repeat start that leaves no cycle.
    std::string GetScene(int levelNo, int repeatStartLevel) const;
    // A new list: element 0 empty, element i+1 the scene of scenes[newOrder[i]]. An index
    // outside this list gives an empty element, with an error.
    SceneListScriptable ChangeLevelOrder(const std::vector<int>& newOrder) const;
};

}  // namespace Korvan::SceneManager
