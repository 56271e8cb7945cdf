// Binding scene objects to entities. Every registered GameObjectEntity becomes one entity whose
// components are the values of the authoring scripts on its object, plus TransformComp and
// GameObjectEntityComp; its initializers run once the whole batch is set up.
//
//   GameObjectEntityCreation::BindNewGameObjectsToEntities(world);      // the whole scene
//   Entity car = GameObjectEntityCreation::Instantiate(world, carTemplate, pos, rot);
//   Entity hit = GameObjectEntityCreation::InstantiatePooled(world, hitTemplate);
//
// The script buffers are shared by every call, so nothing may bind while a binding sets up its
// objects: a call from an authoring script's GetComponent, an Assign hook or an initializer's
// Initialize is refused with an error, and the outer binding completes as if it was not made.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_initializer.h"
#include "korvan/bridge/serialized_component.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/world.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object/game_object.h"
#include "platform/resources/template.h"

namespace Korvan::Bridge {

class GameObjectEntityCreation {
public:
    static constexpr int kBufferCapacity = 32;

    // Reused by every set-up: binding allocates nothing per object after start-up.
    static std::vector<SerializedComponent<>*> componentBuffer;
    static std::vector<GameObjectEntityInitializer*> initializerBuffer;
    // Receives the first bound entity for the single-entity forms.
    static inline std::array<Ecs::Entity, 1> t{Ecs::Entity::Null};

    // Binds every script registered at or after startIdx; returns how many were bound and
    // copies their entities into buffer (as many as fit; the buffer may be empty).
    static int BindNewGameObjectsToEntities(Ecs::World& world, int startIdx,
                                            std::span<Ecs::Entity> buffer,
                                            bool destroySerializedComponents);
    // The entity of the first object bound, or Null when there was none.
    static Ecs::Entity BindNewGameObjectsToEntities(Ecs::World& world, int startIdx,
                                                    bool destroySerializedComponents);
    // Everything registered, authoring scripts destroyed: how a level binds its scene.
    static int BindNewGameObjectsToEntities(Ecs::World& world);

    // Clones the template and binds the objects of the clone that registered themselves.
    static Ecs::Entity Instantiate(Ecs::World& world, const Platform::Template& entityPrefab);
    static int Instantiate(Ecs::World& world, const Platform::Template& entityPrefab,
                           std::span<Ecs::Entity> buffer);
    static Ecs::Entity Instantiate(Ecs::World& world, const Platform::Template& entityPrefab,
                                   Platform::Vector3 pos, Platform::Quaternion rot);
    static int Instantiate(Ecs::World& world, const Platform::Template& entityPrefab,
                           Platform::Vector3 pos, Platform::Quaternion rot,
                           std::span<Ecs::Entity> buffer);

    // An object from the scene's pool for the template, bound to a fresh entity. Its authoring
    // scripts stay, so each reuse writes the authored values again.
    static Ecs::Entity InstantiatePooled(Ecs::World& world, const Platform::Template& entityPrefab);
    static Ecs::Entity InstantiatePooled(Ecs::World& world, const Platform::Template& entityPrefab,
                                         Platform::Vector3 pos, Platform::Quaternion rot);

    // Gives an existing object a GameObjectEntity and binds it. An object that already has one
    // is refused with an error and keeps its entity, which is returned.
    static Ecs::Entity BindToEntity(Platform::GameObject* gameObject, Ecs::World& world);

    // Destroys the entity and the object's GameObjectEntity script only; the object and its
    // other scripts stay.
    static void UnBindGameObject(Ecs::Entity entity);

    // Bound scripts let go of this world's entities, destroying nothing: for the owner of a
    // world that is deleted while objects bound into it may still be destroyed later.
    static void ForgetWorld(Ecs::World& world);

    // --- steps of binding ---
    static void SetupGameObjectEntity(Ecs::World& world, Ecs::Entity entity, GameObjectEntity* goe,
                                      bool destroySerializedComponents);
    // Fixes the whole component set in one archetype move, then writes the values.
    static void AddComponents(Ecs::World& world, Ecs::Entity e, GameObjectEntity* gameObjectEntity);
    static void DestroySerializedComponents(GameObjectEntity* gameObjectEntity);

private:
    // True (with an error) while a binding sets up its objects.
    static bool RefusedInsideBinding(const char* operation);
    static Ecs::Entity FirstOf(int bound);

    static inline int bindingDepth_ = 0;
};

}  // namespace Korvan::Bridge
