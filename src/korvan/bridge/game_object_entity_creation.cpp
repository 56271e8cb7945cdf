// Binding registered scene objects to entities, and the instantiation forms built on it.
#include "korvan/bridge/game_object_entity_creation.h"

#include <optional>

#include "korvan/bridge/game_object_entity_comp.h"
#include "korvan/bridge/game_object_entity_pool.h"
#include "korvan/bridge/pool_manager.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/ecs/filter.h"
#include "platform/log/log.h"
#include "platform/resources/instantiate.h"

namespace Korvan::Bridge {

namespace {

// The reserved room survives the clear() at the start of each set-up. An object with more scripts
// of one kind than kBufferCapacity still works; the vector just grows.
template <class T>
std::vector<T*> ReservedBuffer() {
    std::vector<T*> buffer;
    buffer.reserve(GameObjectEntityCreation::kBufferCapacity);
    return buffer;
}

// Position and rotation travel together, so an optional Pose means both or neither.
struct Pose {
    Platform::Vector3 pos;
    Platform::Quaternion rot;
};

// Scripts that are on their way out take no part in a new binding.
bool Usable(const Platform::Script* script) {
    return script->alive() && !script->destroyPending();
}

}  // namespace

std::vector<SerializedComponent<>*> GameObjectEntityCreation::componentBuffer =
    ReservedBuffer<SerializedComponent<>>();
std::vector<GameObjectEntityInitializer*> GameObjectEntityCreation::initializerBuffer =
    ReservedBuffer<GameObjectEntityInitializer>();

// The depth is above zero only while SetupGameObjectEntity runs. An Instantiate called from
// Initialize, for example, finds depth 1, logs the error and returns its empty result.
bool GameObjectEntityCreation::RefusedInsideBinding(const char* operation) {
    if (bindingDepth_ == 0) return false;
    Platform::Log::Error(
        "{} refused: called while a binding is still setting up its objects (from an authoring "
        "script, an Assign hook or GameObjectEntityInitializer.Initialize)",
        operation);
    return true;
}

// The check on bound matters because t is shared and not cleared: after a bind that found nothing,
// t[0] still holds the entity of an earlier call.
Ecs::Entity GameObjectEntityCreation::FirstOf(int bound) {
    return bound > 0 ? t[0] : Ecs::Entity::Null;
}

// Works in passes over the fixed range [startIdx, endIdx): create the entities, set each object
// up, report the entities, then take the range off the list. A negative startIdx counts as 0.
int GameObjectEntityCreation::BindNewGameObjectsToEntities(Ecs::World& world, int startIdx,
                                                           std::span<Ecs::Entity> buffer,
                                                           bool destroySerializedComponents) {
    if (RefusedInsideBinding("BindNewGameObjectsToEntities")) return 0;
    auto& spawned = GameObjectEntity::spawnedEntities;
    if (startIdx < 0) startIdx = 0;
    // Objects registering while the batch is set up wait for the next bind.
    const int endIdx = static_cast<int>(spawned.size());
    // Also the normal way out when a clone registered nothing: with startIdx 3 and a list of 3
    // there is nothing to bind.
    if (startIdx >= endIdx) return 0;

    // Every entity of the batch exists before any is set up, so initializers can refer to
    // the entities of sibling objects.
    for (int i = startIdx; i < endIdx; ++i)
        if (GameObjectEntity* script = spawned[static_cast<std::size_t>(i)].get())
            script->entity = world.CreateEntity();
    // Set-up runs foreign hooks that may register more objects and so move the list's storage.
    // Each step therefore looks its entry up by index, and tests it again because a hook may have
    // destroyed a later object.
    for (int i = startIdx; i < endIdx; ++i)
        if (GameObjectEntity* script = spawned[static_cast<std::size_t>(i)].get())
            SetupGameObjectEntity(world, script->entity, script, destroySerializedComponents);

    // Null entries take no slot. With range [2, 5), entry 3 null and a buffer of one, buffer[0]
    // gets the entity of entry 2 and the result is 2, so the count can exceed what was copied.
    int bound = 0;
    for (int i = startIdx; i < endIdx; ++i) {
        GameObjectEntity* script = spawned[static_cast<std::size_t>(i)].get();
        if (script == nullptr) continue;
        if (static_cast<std::size_t>(bound) < buffer.size())
            buffer[static_cast<std::size_t>(bound)] = script->entity;
        ++bound;
    }
    // Removal comes last so that the indices stay valid and the scripts still count as registered
    // during set-up. Entries added meanwhile slide down: with range [0, 3), those at 3 and 4 move
    // to 0 and 1 for the next bind.
    GameObjectEntity::RemoveSpawnedRange(startIdx, endIdx);
    return bound;
}

Ecs::Entity GameObjectEntityCreation::BindNewGameObjectsToEntities(
    Ecs::World& world, int startIdx, bool destroySerializedComponents) {
    return FirstOf(BindNewGameObjectsToEntities(world, startIdx, t, destroySerializedComponents));
}

int GameObjectEntityCreation::BindNewGameObjectsToEntities(Ecs::World& world) {
    return BindNewGameObjectsToEntities(world, 0, t, true);
}

namespace {

// Taking the list's size before cloning keeps earlier registrations out of this bind. With 4
// waiting and a clone that registers 2, only indices 4 and 5 are bound and the first 4 stay on the
// list.
int InstantiateAndBind(Ecs::World& world, const Platform::Template& entityPrefab,
                       const std::optional<Pose>& pose, std::span<Ecs::Entity> buffer) {
    const int startIdx = static_cast<int>(GameObjectEntity::spawnedEntities.size());
    // The clone's GameObjectEntity scripts register themselves as the clone wakes.
    Platform::GameObject* clone = pose ? Platform::Instantiate(entityPrefab, pose->pos, pose->rot)
                                       : Platform::Instantiate(entityPrefab);
    if (clone == nullptr) return 0;
    return GameObjectEntityCreation::BindNewGameObjectsToEntities(world, startIdx, buffer, true);
}

}  // namespace

Ecs::Entity GameObjectEntityCreation::Instantiate(Ecs::World& world,
                                                  const Platform::Template& entityPrefab) {
    // Refusing here, ahead of the clone, matters: the inner bind would refuse as well, but by then
    // a clone would exist and its scripts would be waiting on the list.
    if (RefusedInsideBinding("Instantiate")) return Ecs::Entity::Null;
    return FirstOf(InstantiateAndBind(world, entityPrefab, std::nullopt, t));
}

// The result counts every object bound, even past the end of buffer, so limit reads to the smaller
// of the two.
int GameObjectEntityCreation::Instantiate(Ecs::World& world, const Platform::Template& entityPrefab,
                                          std::span<Ecs::Entity> buffer) {
    if (RefusedInsideBinding("Instantiate")) return 0;
    return InstantiateAndBind(world, entityPrefab, std::nullopt, buffer);
}

Ecs::Entity GameObjectEntityCreation::Instantiate(Ecs::World& world,
                                                  const Platform::Template& entityPrefab,
                                                  Platform::Vector3 pos, Platform::Quaternion rot) {
    if (RefusedInsideBinding("Instantiate")) return Ecs::Entity::Null;
    return FirstOf(InstantiateAndBind(world, entityPrefab, Pose{pos, rot}, t));
}

int GameObjectEntityCreation::Instantiate(Ecs::World& world, const Platform::Template& entityPrefab,
                                          Platform::Vector3 pos, Platform::Quaternion rot,
                                          std::span<Ecs::Entity> buffer) {
    if (RefusedInsideBinding("Instantiate")) return 0;
    return InstantiateAndBind(world, entityPrefab, Pose{pos, rot}, buffer);
}

namespace {

// Returns Null when the pool yields no object or when nothing registered, as with a reused object
// whose spawnOnAwake is off.
Ecs::Entity InstantiatePooledAt(Ecs::World& world, const Platform::Template& entityPrefab,
                                const std::optional<Pose>& pose) {
    const int startIdx = static_cast<int>(GameObjectEntity::spawnedEntities.size());
    GameObjectEntityPool* pool = PoolManager::GetPool(entityPrefab);
    bool newInstance = false;
    GameObjectEntity* view = pool->GetGameObject(newInstance);
    if (view == nullptr) return Ecs::Entity::Null;
    // The pose is set before activation and binding, so Awake, the authoring scripts and the
    // initializers already see the final place.
    if (pose) view->transform()->SetPositionAndRotation(pose->pos, pose->rot);
    // Must be set before the entity can end: GameObjectEntityComp::Reset reads it to choose
    // between handing the object back and destroying it.
    view->pool = pool;
    // A new clone is built switched off and wakes (and registers) here; a reused one woke
    // long ago, so it registers explicitly.
    view->gameObject()->SetActive(true);
    if (!newInstance) view->RegisterForBinding();
    // The authoring scripts stay for the object's next use.
    return GameObjectEntityCreation::BindNewGameObjectsToEntities(world, startIdx, false);
}

}  // namespace

Ecs::Entity GameObjectEntityCreation::InstantiatePooled(Ecs::World& world,
                                                        const Platform::Template& entityPrefab) {
    if (RefusedInsideBinding("InstantiatePooled")) return Ecs::Entity::Null;
    return InstantiatePooledAt(world, entityPrefab, std::nullopt);
}

Ecs::Entity GameObjectEntityCreation::InstantiatePooled(Ecs::World& world,
                                                        const Platform::Template& entityPrefab,
                                                        Platform::Vector3 pos,
                                                        Platform::Quaternion rot) {
    if (RefusedInsideBinding("InstantiatePooled")) return Ecs::Entity::Null;
    return InstantiatePooledAt(world, entityPrefab, Pose{pos, rot});
}

// On an inactive object the new script has not registered yet, so there is nothing to bind and the
// result is Null. A successful bind also destroys the object's authoring scripts.
Ecs::Entity GameObjectEntityCreation::BindToEntity(Platform::GameObject* gameObject,
                                                   Ecs::World& world) {
    if (RefusedInsideBinding("BindToEntity")) return Ecs::Entity::Null;
    if (gameObject == nullptr) {
        Platform::Log::Error("BindToEntity without a scene object");
        return Ecs::Entity::Null;
    }
    if (GameObjectEntity* existing = gameObject->GetScript<GameObjectEntity>()) {
        Platform::Log::Error("BindToEntity: \"{}\" already has a GameObjectEntity",
                             gameObject->name());
        // This is Null if the existing script is still waiting to be bound.
        return existing->entity;
    }
    const int startIdx = static_cast<int>(GameObjectEntity::spawnedEntities.size());
    // Registers itself at once when the object is active.
    if (gameObject->AddScript<GameObjectEntity>() == nullptr) return Ecs::Entity::Null;
    return BindNewGameObjectsToEntities(world, startIdx, true);
}

// Cuts the links in both directions before ending the entity, so neither the script's OnDestroy
// nor the component's reset hook acts on the other side. A dead entity is ignored without an
// error.
void GameObjectEntityCreation::UnBindGameObject(Ecs::Entity entity) {
    if (!entity.IsAlive()) return;
    if (!entity.HasComponent<GameObjectEntityComp>()) {
        Platform::Log::Error("UnBindGameObject: {} has no scene object", entity.ToString());
        return;
    }
    GameObjectEntityComp& comp = entity.GetComponent<GameObjectEntityComp>();
    if (GameObjectEntity* script = comp.gameObjectEntity.get()) {
        script->entity = Ecs::Entity::Null;
        Platform::Object::Destroy(script);
    }
    // With the back reference gone, the reset hook leaves the object alone.
    comp.gameObjectEntity.reset();
    entity.Destroy();
}

// Call it while the world still exists. Clearing script->entity keeps a later OnDestroy from
// reaching into a deleted world, and clearing the component's reference makes its reset hook leave
// the object alone. The entities themselves stay alive.
void GameObjectEntityCreation::ForgetWorld(Ecs::World& world) {
    world.Q().For<GameObjectEntityComp>([&](GameObjectEntityComp& comp) {
        // A script that by now belongs to an entity of another world keeps that entity.
        if (GameObjectEntity* script = comp.gameObjectEntity.get())
            if (script->entity.world == &world) script->entity = Ecs::Entity::Null;
        comp.gameObjectEntity.reset();
    });
}

// Collects the object's scripts, adds and fills the components, then runs the initializers. The
// buffers hold one object's scripts at a time, which is why a nested call is refused: it would
// clear them in the middle of the outer loops.
void GameObjectEntityCreation::SetupGameObjectEntity(Ecs::World& world, Ecs::Entity entity,
                                                     GameObjectEntity* goe,
                                                     bool destroySerializedComponents) {
    if (RefusedInsideBinding("SetupGameObjectEntity")) return;
    // From here to the end every hook the binding reaches (authoring scripts, Assign hooks,
    // initializers) runs while the shared buffers are in use.
    struct Depth {
        Depth() { ++bindingDepth_; }
        // Lowering the depth in a destructor covers every way out, including an exception from a
        // hook; a depth left at 1 would refuse all later binds.
        ~Depth() { --bindingDepth_; }
    } inside;
    componentBuffer.clear();
    initializerBuffer.clear();
    // The object's own scripts, not its children's, in the order they were added.
    const Platform::GameObject* go = goe->gameObject();
    for (int i = 0; i < go->scriptCount(); ++i) {
        Platform::Script* script = go->GetScriptAt(i);
        // Scripts destroyed by an earlier bind linger until the frame's end; without this test,
        // binding the object again in the same frame would collect them a second time.
        if (!Usable(script)) continue;
        if (auto* serialized = dynamic_cast<SerializedComponent<>*>(script))
            componentBuffer.push_back(serialized);
        // Not an else branch: a script that is both kinds goes into both buffers.
        if (auto* initializer = dynamic_cast<GameObjectEntityInitializer*>(script))
            initializerBuffer.push_back(initializer);
    }

    AddComponents(world, entity, goe);
    // The values already live in the pools; the engine removes the scripts at the frame's end.
    if (destroySerializedComponents) DestroySerializedComponents(goe);

    // This entity has its components by now, but siblings later in the batch have only their
    // entity, without authored values. An initializer may store a sibling's entity but should not
    // read its components yet.
    for (GameObjectEntityInitializer* initializer : initializerBuffer)
        initializer->Initialize(world, entity);
    // When authoring scripts stay, as for pooled objects, the initializers stay too and run again
    // on each reuse.
    if (destroySerializedComponents)
        for (GameObjectEntityInitializer* initializer : initializerBuffer)
            Platform::Object::Destroy(initializer);
}

// Reads the scripts from componentBuffer, which must hold those of this same object. With an empty
// buffer the entity still gets TransformComp and GameObjectEntityComp.
void GameObjectEntityCreation::AddComponents(Ecs::World& world, Ecs::Entity e,
                                             GameObjectEntity* gameObjectEntity) {
    KORVAN_ASSERT(world.IsEntityAlive(e.id), "AddComponents on an entity that is not alive");
    gameObjectEntity->entity = e;
    // Two scripts for one type set the same bit: one component, the later value kept.
    Ecs::BitSet added = Ecs::BitSetFactory::CreateComponentBitSet();
    for (SerializedComponent<>* serialized : componentBuffer) added.SetBit(serialized->GetId());
    added.SetBit(Ecs::ComponentInfo<TransformComp>::Id());
    added.SetBit(Ecs::ComponentInfo<GameObjectEntityComp>::Id());

    // One move for the whole set, immediate even while a filter iterates.
    const auto [archetype, row] = Ecs::Detail::WorldAccess::AddComponentSet(world, e.id, added);
    // Values can be written only after the move, when archetype and row are final. Nothing may
    // move this entity until the last write below, or row would no longer point at it. The two
    // bridge components are written last, so they win over an authored value of the same type.
    for (SerializedComponent<>* serialized : componentBuffer) serialized->SetValue(*archetype, row);
    (*archetype->GetComponentPool<TransformComp>())[row].transform = gameObjectEntity->transform();
    (*archetype->GetComponentPool<GameObjectEntityComp>())[row].gameObjectEntity = gameObjectEntity;
}

// Works from componentBuffer rather than its argument, so it must run before the next set-up
// refills the buffer. The object and its GameObjectEntity stay.
void GameObjectEntityCreation::DestroySerializedComponents(GameObjectEntity* /*gameObjectEntity*/) {
    for (SerializedComponent<>* serialized : componentBuffer) Platform::Object::Destroy(serialized);
}

}  // namespace Korvan::Bridge
