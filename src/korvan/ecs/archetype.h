// A table of all entities of a world that have exactly one set of component types: one pool
// column per type, in ascending id order, and one column of entity ids; row r belongs to
// entities[r]. Each archetype also keeps its edges: per component type, the plan of the move
// that adds or removes that type, found again in one step.
//
//   // Game code reaches rows through filters (filter.h); a filter run reads an archetype so:
//   ComponentPool<Speed>* speeds = archetype.GetComponentPool<Speed>();   // none without Speed
//   for (int r = 0; r < archetype.Count(); ++r) Drive(archetype.EntityIdAt(r), (*speeds)[r]);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvan/ecs/bit_set.h"
#include "korvan/ecs/component_id_manager.h"
#include "korvan/ecs/component_pool.h"
#include "korvan/ecs/ecs_chunk_array.h"
#include "korvan/ecs/entity.h"
#include "korvan/ecs/entity_id_column.h"

namespace Korvan::Ecs {

namespace Detail {
struct MovePlan;

// A column as row moves see it.
struct Column {
    ChunkTable* table;
    const ColumnType* type;
};

// A column whose value leaves the entity in a move: its Reset hook runs first.
struct LeavingColumn {
    const HookState* reset;
    // Its place in the move's columns.
    int column;
};

// The leaving columns of a move, and whether any of their types has a Reset hook installed,
// worked out again only after hooks changed: a row move without hooks looks at none.
class LeavingColumns {
public:
    void Add(const HookState* reset, int column) { columns_.push_back({reset, column}); }
    [[nodiscard]] const std::vector<LeavingColumn>& Columns() const { return columns_; }
    [[nodiscard]] bool AnyHook() const {
        if (seen_ != HookState::changes) {
            anyHook_ = false;
            for (const LeavingColumn& column : columns_)
                anyHook_ = anyHook_ || column.reset->installed;
            seen_ = HookState::changes;
        }
        return anyHook_;
    }
    [[nodiscard]] std::size_t CapacityBytes() const {
        return columns_.capacity() * sizeof(LeavingColumn);
    }

private:
    std::vector<LeavingColumn> columns_;
    mutable std::uint32_t seen_ = HookState::changes - 1;
    mutable bool anyHook_ = false;
};
}  // namespace Detail

class Archetype {
public:
    static constexpr int kChunkShift = Detail::ChunkTable::kChunkShift;
    static constexpr int kChunkSize = Detail::ChunkTable::kChunkSize;

    // Takes its own copy of the set; one empty pool per set bit. The number is its place in
    // the world's list of archetypes (-1 for an archetype outside any list).
    explicit Archetype(const BitSet& componentBitSet, int number = -1);
    ~Archetype();
    Archetype(const Archetype&) = delete;
    Archetype& operator=(const Archetype&) = delete;

    // The column of a type, or -1 when the archetype lacks it.
    [[nodiscard]] int ColumnOf(int componentId) const {
        KORVAN_ASSERT(static_cast<std::size_t>(componentId) < columnOf_.size(),
                      "component id beyond the archetype's table");
        return columnOf_[static_cast<std::size_t>(componentId)];
    }
    // None when the archetype lacks the type.
    [[nodiscard]] IComponentPool* GetComponentPool(int componentId) const {
        const int column = ColumnOf(componentId);
        return column < 0 ? nullptr : componentPools[static_cast<std::size_t>(column)].get();
    }
    template <class T>
    [[nodiscard]] ComponentPool<T>* GetComponentPool() const {
        return static_cast<ComponentPool<T>*>(GetComponentPool(ComponentInfo<T>::Id()));
    }

    [[nodiscard]] EntityId EntityIdAt(int row) const { return entities[row]; }
    [[nodiscard]] int Count() const { return entities.numberOfItems; }

    // Appends rows for the ids, every column one row longer each, the values not written;
    // returns the first new row.
    int AppendRows(const EntityId* ids, int n);
    // The same for the ids of rows row..row+n-1 of another archetype's entity column.
    int AppendRows(const EntityIdColumn& from, int row, int n);
    int AppendRow(EntityId id) {
        const int r = entities.numberOfItems;
        if (r == entities.Capacity()) AddChunk();
        entities.numberOfItems = r + 1;
        entities[r] = id;
        for (const Detail::Column& column : columns) column.table->numberOfItems = r + 1;
        return r;
    }

    // The short type names, each followed by ",".
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] std::size_t CapacityBytes() const;

    const BitSet componentBitSet;
    const int number;
    EntityIdColumn entities;
    std::vector<std::unique_ptr<IComponentPool>> componentPools;
    std::vector<int> componentIds;
    // The pools' storage, in column order.
    std::vector<Detail::Column> columns;
    // Per component id: the move that adds the type (when this archetype lacks it) or removes
    // it (when it has it); none until first used.
    std::vector<Detail::MovePlan*> edges;
    // Every plan of a move out of this archetype: the edges and moves to further sets.
    std::vector<std::unique_ptr<Detail::MovePlan>> plans;
    // Moves that add a list of types at once, by the list's key (see World::AddComponents);
    // none where the archetype already has them all.
    struct SetEdge {
        const void* key;
        Detail::MovePlan* plan;
    };
    std::vector<SetEdge> setEdges;
    [[nodiscard]] const SetEdge* FindSetEdge(const void* key) const {
        for (const SetEdge& edge : setEdges)
            if (edge.key == key) return &edge;
        return nullptr;
    }
    // Every column with nowhere to go, and every column as leaving: how a destruction takes
    // a row out.
    std::vector<Detail::OutgoingColumn> removal;
    Detail::LeavingColumns allLeaving;

private:
    // One more chunk for the entity column and every pool: they grow in step.
    void AddChunk();
    // n more rows in every column, nothing written; returns the first.
    int AppendUnwrittenRows(int n);

    std::vector<std::int16_t> columnOf_;
};

}  // namespace Korvan::Ecs
