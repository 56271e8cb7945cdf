// Looking scenes up in the list, and the cycle of scenes after its end.
#include "korvan/scenemanager/scene_list.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace Korvan::SceneManager {

SceneNode* SceneList::NodeRange::iterator::operator*() const {
    if (index_ >= list_->childCount()) return nullptr;
    return list_->GetChild(index_)->gameObject()->GetScript<SceneNode>();
}

int SceneList::GetSceneCount() const {
    return transform()->childCount();
}

SceneNode* SceneList::GetScene(int sceneNo) const {
    if (sceneNo < 1 || sceneNo > GetSceneCount()) return nullptr;
    SceneNode* node = transform()->GetChild(sceneNo - 1)->gameObject()->GetScript<SceneNode>();
    if (node) node->levelNo = sceneNo;
    return node;
}

SceneNode* SceneList::GetSceneRepeat(int sceneNo, int repeatStartLevel) const {
    const int count = GetSceneCount();
    if (sceneNo <= count) return GetScene(sceneNo);
    const int r = repeatStartLevel == -1 ? count / 3 : repeatStartLevel;
    // A list no longer than the repeat start has no cycle; the modulo would divide by zero.
    if (count - r <= 0) {
        Platform::Log::Error(
            "No scene for level {0}: the repeat start {1} leaves no scenes to "
            "cycle through in a list of {2}",
            sceneNo, r, count);
        return nullptr;
    }
    return GetScene(r + sceneNo % (count - r));
}

}  // namespace Korvan::SceneManager
