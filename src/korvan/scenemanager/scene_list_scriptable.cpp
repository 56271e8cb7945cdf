// The data list's lookups and reordering.
#include "korvan/scenemanager/scene_list_scriptable.h"

#include "platform/log/log.h"

namespace Korvan::SceneManager {

// Maps level numbers to scene paths over a plain array and builds reordered copies of it. GetScene
// indexes the array directly while it lasts, then wraps into the part from the repeat start on.
// ChangeLevelOrder returns a new list one element longer than the order it is given, which the
// same GetScene then reads.
std::string SceneListScriptable::GetScene(int levelNo, int repeatStartLevel) const {
    const int count = static_cast<int>(scenes.size());
    if (levelNo < 0) {
        Platform::Log::Error("No scene for level {0}: level numbers are not negative", levelNo);
        return std::string();
    }
    if (levelNo < count) return scenes[levelNo].scenePath;
    const int r = repeatStartLevel == -1 ? count / 3 : repeatStartLevel;
    // Equal count and r would divide by zero below, and a negative r could index before the array;
    // -1 is already replaced here. An empty list ends here too.
    if (count - r <= 0 || r < 0) {
        Platform::Log::Error(
            "No scene for level {0}: the repeat start {1} leaves no scenes to "
            "cycle through in a list of {2}",
            levelNo, r, count);
        return std::string();
    }
    // With 9 scenes and -1, r is 3 and the cycle has 6 elements: level 9 gives 3 + 9 % 6 = 6,
    // level 11 gives 8, level 12 gives 3.
    return scenes[r + levelNo % (count - r)].scenePath;
}

SceneListScriptable SceneListScriptable::ChangeLevelOrder(const std::vector<int>& newOrder) const {
    SceneListScriptable reordered;
    reordered.scenes.reserve(newOrder.size() + 1);
    reordered.scenes.emplace_back();
    for (int index : newOrder) {
        const bool inside = index >= 0 && index < static_cast<int>(scenes.size());
        if (!inside)
            Platform::Log::Error("The new level order names scene {0}, outside a list of {1}",
                                 index, scenes.size());
        // A bad index still takes up an element, so the levels after it keep their numbers.
        reordered.scenes.push_back(inside ? SceneRef{scenes[index].scenePath} : SceneRef{});
    }
    return reordered;
}

}  // namespace Korvan::SceneManager
