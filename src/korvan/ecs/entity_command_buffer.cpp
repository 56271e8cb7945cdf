// Command buffer playback.
#include "korvan/ecs/entity_command_buffer.h"

#include "korvan/ecs/world.h"

namespace Korvan::Ecs {

EntityCommandBuffer::EntityCommandBuffer(World& world)
    : addOperationPoolMap(static_cast<std::size_t>(ComponentIdManager::NumberOfComponents())),
      removeOperationPoolMap(static_cast<std::size_t>(ComponentIdManager::NumberOfComponents())),
      destroyedEntities(32),
      changedEntities(32),
      componentOperations(1024),
      world(&world) {}

namespace {
struct PlaybackScope {
    explicit PlaybackScope(bool& flag) : flag(flag) {
        KORVAN_ASSERT(!flag, "command buffer playback re-entered (a hook started an iteration)");
        flag = true;
    }
    ~PlaybackScope() { flag = false; }
    PlaybackScope(const PlaybackScope&) = delete;
    PlaybackScope& operator=(const PlaybackScope&) = delete;
    bool& flag;
};
}  // namespace

void EntityCommandBuffer::ExecuteOperations() {
    PlaybackScope scope(playingBack_);
    World& w = *world;

    for (int i = 0; i < destroyedEntities.numberOfItems; ++i) w.DestroyEntity(destroyedEntities[i]);

    for (int i = 0; i < componentOperations.numberOfItems; ++i) {
        const ComponentOperation& op = componentOperations[i];
        op.operationPool->UpdateBitSet(w, op.entityId, op.dataIdx);
        changedEntities.Add() = op.entityId;
    }

    // Straight to the archetype of the final set: intermediate sets are never created.
    for (int i = 0; i < changedEntities.numberOfItems; ++i) {
        const EntityId id = changedEntities[i];
        if (!w.IsEntityAlive(id)) continue;
        EntityData& slot = w.entityDataList[id.idx];
        bool created = false;
        Archetype* target = w.archetypeMap.GetArchetype(slot.componentBitSet, created);
        if (target != slot.archetype) w.ChangeArchetype(id, target);
        if (created) w.UpdateQueries(target);
    }

    for (int i = 0; i < componentOperations.numberOfItems; ++i) {
        const ComponentOperation& op = componentOperations[i];
        op.operationPool->Execute(w, op.entityId, op.dataIdx);
        if (!op.operationPool->listedAsUsed) {
            op.operationPool->listedAsUsed = true;
            usedOperationPools.push_back(op.operationPool);
        }
    }

    componentOperations.numberOfItems = 0;
    changedEntities.numberOfItems = 0;
    destroyedEntities.numberOfItems = 0;
    for (IOperationPool* pool : usedOperationPools) pool->Reset();
}

}  // namespace Korvan::Ecs
