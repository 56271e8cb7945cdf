// Forward declarations of the core's types, for headers that only pass them around.
//
//   #include "korvan/ecs/fwd.h"
//   void Follow(Korvan::Ecs::World& world, Korvan::Ecs::Entity target);   // no full include
#pragma once

namespace Korvan::Ecs {

struct EntityId;
class Entity;
struct EntityData;
class EntityDataList;
class World;
class BitSet;
class ComponentMask;
class IComponentPool;
template <class T>
class ComponentPool;
template <class T>
struct ComponentRef;
class Archetype;
class ArchetypeMap;
class Query;
class Filter;
class EntityCommandBuffer;
class SystemBase;
class SystemManager;

}  // namespace Korvan::Ecs
