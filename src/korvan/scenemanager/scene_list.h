// SceneList: the ordered level scenes, one SceneNode per child of the list's object (scene n is
// child n-1). Levels past the end of the list cycle through its later scenes:
//
//   SceneNode* node = list->GetSceneRepeat(levelNo, 5);   // any level number of at least 1
//   for (SceneNode* n : list->Iterate()) ...
#pragma once

#include <cstddef>
#include <iterator>

#include "korvan/scenemanager/scene_node.h"
#include "platform/object/script.h"
#include "platform/object/transform.h"
#include "platform/resources/template.h"

namespace Korvan::SceneManager {

class SceneList : public Platform::Script {
public:
    // What an editing tool would add as a new node; nothing in the game builds from it.
    Platform::Template sceneNodePrefab;

    // The children's nodes in child order, read one per step (null for a child without one).
    class NodeRange {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = SceneNode*;
            using difference_type = std::ptrdiff_t;
            iterator(const Platform::Transform* list, int index) : list_(list), index_(index) {}
            SceneNode* operator*() const;
            iterator& operator++() { return ++index_, *this; }
            bool operator==(const iterator& other) const { return index_ == other.index_; }

        private:
            const Platform::Transform* list_;
            int index_;
        };

        explicit NodeRange(const Platform::Transform* list) : list_(list) {}
        iterator begin() const { return {list_, 0}; }
        // The count is read when the walk begins.
        iterator end() const { return {list_, list_->childCount()}; }

    private:
        const Platform::Transform* list_;
    };

    int GetSceneCount() const;
    // The node of child sceneNo-1, its levelNo set to sceneNo; null when sceneNo is outside
    // 1..count or the child has no live node.
    SceneNode* GetScene(int sceneNo) const;
    // Scene sceneNo while the list lasts; past it, scene r + sceneNo % (count - r), with r the
    // repeat start (count / 3 for -1). Null, with an error, when the repeat start leaves
    // no scenes to cycle through.
    SceneNode* GetSceneRepeat(int sceneNo, int repeatStartLevel) const;
    NodeRange Iterate() const { return NodeRange(transform()); }
};

}  // namespace Korvan::SceneManager
