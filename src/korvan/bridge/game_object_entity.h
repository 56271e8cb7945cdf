// GameObjectEntity: the scene script that makes its scene object one entity of a World.
// It registers itself for binding when the engine wakes it (before ordinary scripts), and
// its entity dies with it. GameObjectEntityCreation does the binding itself.
//
//   Platform::GameObject* car = Platform::GameObject::Create("Car");
//   car->AddScript<GameObjectEntity>();       // registers for binding when it wakes
//   car->AddScript<CarSerialized>();          // contributes CarComp
//   GameObjectEntityCreation::BindNewGameObjectsToEntities(world);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "korvan/ecs/entity.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Korvan::Bridge {

class GameObjectEntityPool;

class GameObjectEntity : public Platform::Script {
public:
    static constexpr int kExecutionOrder = -1000;
    static constexpr int kSpawnedEntitiesCapacity = 1024;

    // Scripts registered but not bound yet, in registration order. Entries whose object was
    // destroyed before binding read null and are skipped by the next bind.
    static inline std::vector<Platform::Ref<GameObjectEntity>> spawnedEntities;

    // Null while unbound and after release to a pool.
    Ecs::Entity entity = Ecs::Entity::Null;
    // The pool that owns this object, for its whole life; none for ordinary objects.
    GameObjectEntityPool* pool = nullptr;
    // Register when the engine wakes the script; off for objects that join later (Spawn).
    bool spawnOnAwake = true;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // Activates the object if it is off itself and registers it for the next bind. An object
    // already waiting for a bind or already bound is not registered a second time.
    void Spawn();
    // The registration step: joins the list when spawnOnAwake is set. Pools call it for a
    // reused object, which the engine does not wake again.
    void RegisterForBinding();
    // A one-word label for tools: once awake, "DEAD" without a live entity, else the name of
    // its tag, if any; before that, the tag name of a TagSerialized on the same object.
    std::optional<std::string> CH_Note() const;

    // Program-start hook.
    static void ClearSpawnedEntities();
    // Takes the range [startIdx, endIdx) off the list (binding is done with it).
    static void RemoveSpawnedRange(int startIdx, int endIdx);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Append();

    // In spawnedEntities now; keeps one object from being registered twice.
    bool registered_ = false;
};

}  // namespace Korvan::Bridge
