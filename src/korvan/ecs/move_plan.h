// Moving entities between archetypes. A plan is worked out once per pair of archetypes and
// kept: which columns carry their value over, which values leave (their Reset hook runs) and
// which columns are new to the entity (the caller writes them). Moving a row is then, per
// column of the old archetype, one fixed-size copy out and one to fill the hole, with no
// lookups; moving many rows along one plan copies column by column.
//
//   Detail::MovePlan plan(&from, to);                      // worked out once, kept on an edge
//   int row = Detail::MoveRow(plan, entity.id, slots);     // then every move is copies only
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "korvan/ecs/archetype.h"
#include "korvan/ecs/entity_data.h"

namespace Korvan::Ecs::Detail {

struct MovePlan {
    // From none (an entity without components, which has no row) when source is null.
    MovePlan(Archetype* source, Archetype& target);

    // Whether a leaving type has a Reset hook installed now.
    [[nodiscard]] bool LeavingHooks() const;
    [[nodiscard]] std::size_t CapacityBytes() const;

    Archetype* source;
    Archetype* target;
    // Every source column, in column order.
    std::vector<OutgoingColumn> columns;
    // The source columns whose type is not in the target.
    LeavingColumns leaving;
};

// Where row r of a column lives. Every archetype column has chunks of Archetype::kChunkSize.
inline std::byte* RowBytes(const ChunkTable& table, int r, std::size_t size) {
    return table.Chunks()[r >> Archetype::kChunkShift] +
           static_cast<std::size_t>(r & (Archetype::kChunkSize - 1)) * size;
}

// Takes row r out of the archetype through `columns` (the archetype's own columns, each with
// the place its value goes, or none): values go to row `to` of their target column, the
// `leaving` columns run their type's Reset hook first, the last row fills the hole, and the
// slot of the entity moved into r learns its new row. The one way a row leaves an archetype.
[[gnu::always_inline]] inline void TakeOutRow(Archetype& archetype, int r,
                                              const std::vector<OutgoingColumn>& columns,
                                              const LeavingColumns& leaving, int to,
                                              EntityDataList& slots) {
    if (leaving.AnyHook()) {
        for (const LeavingColumn& leavingColumn : leaving.Columns()) {
            // The hook sees the leaving value before anything overwrites it.
            if (leavingColumn.reset->installed) {
                const OutgoingColumn& column =
                    columns[static_cast<std::size_t>(leavingColumn.column)];
                column.type->leave(RowBytes(*column.table, r, column.type->size));
            }
        }
    }
    const int last = archetype.entities.numberOfItems - 1;
    for (const OutgoingColumn& column : columns) column.type->takeOut(column, r, last, to);
    if (r != last) {
        const EntityId moved = archetype.entities[last];
        archetype.entities[r] = moved;
        slots[moved.idx].archetypeIdx = r;
    }
    archetype.entities.numberOfItems = last;
}

// Moves one entity (`slot` is its slot in `slots`) along the plan and updates the slot;
// returns its new row.
inline int MoveRow(const MovePlan& plan, EntityId id, EntityData& slot, EntityDataList& slots) {
    const int row = plan.target->AppendRow(id);
    if (plan.source != nullptr)
        TakeOutRow(*plan.source, slot.archetypeIdx, plan.columns, plan.leaving, row, slots);
    slot.archetypeNumber = plan.target->number;
    slot.archetypeIdx = row;
    return row;
}
inline int MoveRow(const MovePlan& plan, EntityId id, EntityDataList& slots) {
    return MoveRow(plan, id, slots[id.idx], slots);
}

// Moves several entities, all in the plan's source archetype, in order: the same rows result
// as from moving them one by one. Rows are taken from their slots; `scratch` is reused storage.
void MoveRows(const MovePlan& plan, const EntityId* ids, int n, EntityDataList& slots,
              std::vector<int>& scratch);

// Moves the last n rows of the plan's source, in row order, to the end of its target and
// returns the first of them: MoveRows for the entities of those rows, with no list of them.
// Only along a plan whose leaving types have no hook.
int MoveTail(const MovePlan& plan, int n, EntityDataList& slots);

}  // namespace Korvan::Ecs::Detail
