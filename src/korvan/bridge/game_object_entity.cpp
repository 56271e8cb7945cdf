// Registration of scene objects for binding, and the entity's end with its object.
#include "korvan/bridge/game_object_entity.h"

#include "korvan/bridge/tag_serialized.h"
#include "korvan/ecs/tag.h"
#include "korvan/ecs/world.h"
#include "platform/app/program_state.h"

namespace Korvan::Bridge {

void GameObjectEntity::Awake() {
    RegisterForBinding();
}

void GameObjectEntity::OnDestroy() {
    // The entity's reset hook finds this script going and leaves the object to the engine.
    if (entity.IsAlive()) entity.Destroy();
}

void GameObjectEntity::RegisterForBinding() {
    if (spawnOnAwake) Append();
}

void GameObjectEntity::Spawn() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    Append();
    spawnOnAwake = true;
}

void GameObjectEntity::Append() {
    // A second entry would bind a second entity whose end would take this object with it.
    if (registered_ || entity.IsAlive()) return;
    spawnedEntities.emplace_back(this);
    registered_ = true;
}

std::optional<std::string> GameObjectEntity::CH_Note() const {
    if (awake()) {
        if (!entity.IsAlive()) return "DEAD";
        if (!entity.HasComponent<Ecs::TagComp>()) return std::nullopt;
        const int hash = entity.GetComponent<Ecs::TagComp>().tagHash;
        auto found = Ecs::Tag::tagHashToTagName.find(hash);
        if (found == Ecs::Tag::tagHashToTagName.end()) return std::nullopt;
        return found->second;
    }
    if (const auto* tag = gameObject()->GetScript<TagSerialized>()) return tag->tagName;
    return std::nullopt;
}

void GameObjectEntity::ClearSpawnedEntities() {
    for (const auto& script : spawnedEntities)
        if (script) script->registered_ = false;
    spawnedEntities.clear();
    spawnedEntities.reserve(kSpawnedEntitiesCapacity);
}

void GameObjectEntity::RemoveSpawnedRange(int startIdx, int endIdx) {
    const auto first = spawnedEntities.begin() + startIdx;
    const auto last = spawnedEntities.begin() + endIdx;
    for (auto it = first; it != last; ++it)
        if (*it) (*it)->registered_ = false;
    spawnedEntities.erase(first, last);
}

namespace {
const Platform::ProgramState::SignUp kSpawnedListSignUp{Platform::ProgramState::Part::Framework,
                                                        &GameObjectEntity::ClearSpawnedEntities};
}  // namespace

}  // namespace Korvan::Bridge
