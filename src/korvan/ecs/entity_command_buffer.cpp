// Command buffer playback.
#include "korvan/ecs/entity_command_buffer.h"

#include "korvan/ecs/world.h"

namespace Korvan::Ecs {

EntityCommandBuffer::EntityCommandBuffer(World& world)
    : destroyedEntities(32),
      world(&world),
      pools_(static_cast<std::size_t>(ComponentIdManager::NumberOfComponents())) {
    // Room for a usual batch from the start: which playback a batch takes then does not
    // decide when this storage is first made.
    changes_.reserve(32);
    batch_.reserve(32);
}

EntityCommandBuffer::~EntityCommandBuffer() = default;

namespace {
// Marks playback as running for one scope; the destructor resets the flag on a throw too, so a
// later playback can start.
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

Detail::OperationPoolBase& EntityCommandBuffer::ActivatePool(
    int componentId, std::unique_ptr<Detail::OperationPoolBase> (*make)(int componentId)) {
    std::unique_ptr<Detail::OperationPoolBase>& entry =
        pools_[static_cast<std::size_t>(componentId)];
    if (!entry) entry = make(componentId);
    if (!entry->active) {
        entry->active = true;
        activePools_.push_back(entry.get());
    }
    return *entry;
}

void EntityCommandBuffer::ExecuteOperations() {
    PlaybackScope scope(playingBack_);
    World& w = *world;

    for (int i = 0; i < destroyedEntities.numberOfItems; ++i) w.DestroyEntity(destroyedEntities[i]);
    destroyedEntities.numberOfItems = 0;
    if (activePools_.empty()) return;

    if (activePools_.size() == 1 && activePools_.front()->PlayBackAlone(*this)) {
        Clear();
        return;
    }
    CollectChanges();
    MoveChangedEntities();
    for (Detail::OperationPoolBase* pool : activePools_) pool->WriteValues(w);
    Clear();
}

// Folds one operation into its entity's Change and notes whether an addition is new at that point
// of the batch. While a single type is touched, the has flag suffices; a second type switches the
// Change to a full BitSet.
void EntityCommandBuffer::Apply(Detail::RecordedOperation& operation, int componentId) {
    World& w = *world;
    // Operations for entities that died meanwhile do nothing.
    if (!w.IsEntityAlive(operation.entity)) return;
    EntityData& slot = w.entityDataList[operation.entity.idx];
    if (slot.pending < 0) {
        const Archetype* from = w.ArchetypeOf(slot);
        slot.pending = static_cast<std::int32_t>(changes_.size());
        changes_.push_back(Change{
            operation.entity, slot.archetypeNumber, componentId,
            static_cast<std::uint8_t>(from != nullptr && from->ColumnOf(componentId) >= 0), -1});
    }
    Change& change = changes_[static_cast<std::size_t>(slot.pending)];
    if (change.set < 0 && change.type != componentId) {
        // A second type: from now on the whole set is kept.
        BitSet set = w.MoveSource(slot).componentBitSet;
        // The set was copied from the current archetype, so the first type's result so far must be
        // carried over before the new type is applied.
        if (change.has)
            set.SetBit(change.type);
        else
            set.ClearBit(change.type);
        change.set = static_cast<std::int32_t>(sets_.size());
        sets_.push_back(set);
    }
    bool has = change.set < 0 ? change.has != 0
                              : sets_[static_cast<std::size_t>(change.set)].IsBitSet(componentId);
    if (operation.removal == 0) {
        // Judged against the batch so far: for an entity that starts with the type, remove then
        // add gives 1; for one without it, two additions give 1, then 0.
        operation.newComponent = has ? 0 : 1;
        has = true;
    } else {
        has = false;
    }
    if (change.set < 0) {
        change.has = has ? 1 : 0;
    } else if (has) {
        sets_[static_cast<std::size_t>(change.set)].SetBit(componentId);
    } else {
        sets_[static_cast<std::size_t>(change.set)].ClearBit(componentId);
    }
}

void EntityCommandBuffer::CollectChanges() {
    if (activePools_.size() == 1) {
        Detail::OperationPoolBase& pool = *activePools_.front();
        for (int i = 0; i < pool.operations.numberOfItems; ++i)
            Apply(pool.operations[i], pool.componentId);
        return;
    }
    // Several types: merge their lists by call order.
    cursors_.assign(activePools_.size(), 0);
    // Each round applies the lowest unplayed sequence among the pools: with 0 and 3 in one pool
    // and 1 and 2 in another, the order is 0, 1, 2, 3.
    for (;;) {
        std::size_t next = activePools_.size();
        std::uint32_t nextSequence = 0;
        for (std::size_t p = 0; p < activePools_.size(); ++p) {
            const Detail::OperationPoolBase& pool = *activePools_[p];
            if (cursors_[p] == pool.operations.numberOfItems) continue;
            const std::uint32_t sequence = pool.operations[cursors_[p]].sequence;
            if (next == activePools_.size() || sequence < nextSequence) {
                next = p;
                nextSequence = sequence;
            }
        }
        if (next == activePools_.size()) return;
        Detail::OperationPoolBase& pool = *activePools_[next];
        Apply(pool.operations[cursors_[next]++], pool.componentId);
    }
}

void EntityCommandBuffer::MoveChangedEntities() {
    World& w = *world;
    batch_.clear();
    // The edge of the change before: consecutive entities mostly take the same one.
    const Archetype* edgeSource = nullptr;
    std::int32_t edgeType = -1;
    std::uint8_t edgeHas = 0;
    Detail::MovePlan* edgePlan = nullptr;
    for (const Change& change : changes_) {
        if (!w.IsEntityAlive(change.entity)) continue;
        const EntityData& slot = w.entityDataList[change.entity.idx];
        Archetype& source = w.MoveSource(slot);
        Detail::MovePlan* plan = nullptr;
        if (change.set < 0 && slot.archetypeNumber == change.from && &source == edgeSource &&
            change.type == edgeType && change.has == edgeHas) {
            plan = edgePlan;
        } else if (change.set < 0 && slot.archetypeNumber == change.from) {
            const bool had = source.ColumnOf(change.type) >= 0;
            if (change.has != had)
                plan = &w.Edge(source, change.type);
            else if (slot.archetypeNumber < 0)
                // Even an entity that ends without components now has an archetype.
                plan = &w.PlanTo(source, *w.CreateArchetype(source.componentBitSet));
            edgeSource = &source;
            edgeType = change.type;
            edgeHas = change.has;
            edgePlan = plan;
        } else {
            // The whole new set; or a hook moved the entity meanwhile, and the batch's change
            // is made on top of where it is now.
            BitSet set = change.set >= 0 ? sets_[static_cast<std::size_t>(change.set)]
                                         : source.componentBitSet;
            if (change.set < 0) {
                if (change.has)
                    set.SetBit(change.type);
                else
                    set.ClearBit(change.type);
            }
            Archetype& target = *w.CreateArchetype(set);
            if (&target != &source) plan = &w.PlanTo(source, target);
        }
        if (plan == nullptr) continue;
        if (plan != batchPlan_) {
            MoveBatch();
            batchPlan_ = plan;
        }
        batch_.push_back(change.entity);
    }
    MoveBatch();
}

void EntityCommandBuffer::MoveBatch() {
    MoveBatch(batch_.data(), static_cast<int>(batch_.size()));
    batch_.clear();
}

void EntityCommandBuffer::MoveBatch(const EntityId* ids, int n) {
    if (n == 0) return;
    Detail::MoveRows(*batchPlan_, ids, n, world->entityDataList, moveScratch_);
    batchPlan_ = nullptr;
}

void EntityCommandBuffer::Clear() {
    EntityDataList& slots = world->entityDataList;
    // Must precede changes_.clear(): a leftover index would make the next batch's Apply pick up
    // another entity's Change.
    for (const Change& change : changes_) slots[change.entity.idx].pending = -1;
    changes_.clear();
    sets_.clear();
    for (Detail::OperationPoolBase* pool : activePools_) {
        pool->Clear();
        // Lets Pool list it again on the next recorded operation; the pool object itself is kept.
        pool->active = false;
    }
    activePools_.clear();
    sequence_ = 0;
}

std::size_t EntityCommandBuffer::CapacityBytes() const {
    std::size_t bytes = static_cast<std::size_t>(destroyedEntities.Capacity()) * sizeof(EntityId) +
                        pools_.capacity() * sizeof(pools_[0]) +
                        activePools_.capacity() * sizeof(void*) +
                        changes_.capacity() * sizeof(Change) + sets_.capacity() * sizeof(BitSet) +
                        cursors_.capacity() * sizeof(int) + batch_.capacity() * sizeof(EntityId) +
                        moveScratch_.capacity() * sizeof(int);
    for (const auto& pool : pools_)
        if (pool) bytes += pool->CapacityBytes();
    return bytes;
}

}  // namespace Korvan::Ecs
