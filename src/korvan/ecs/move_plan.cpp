// Move plans and row moves.
#include "korvan/ecs/move_plan.h"

#include <cstring>

namespace Korvan::Ecs::Detail {

MovePlan::MovePlan(Archetype* source, Archetype& target) : source(source), target(&target) {
    if (source == nullptr) return;
    for (std::size_t k = 0; k < source->columns.size(); ++k) {
        const int to = target.ColumnOf(source->componentIds[k]);
        if (to < 0) leaving.Add(source->columns[k].type->reset, static_cast<int>(k));
        columns.push_back(
            OutgoingColumn{source->columns[k].table,
                           to < 0 ? nullptr : target.columns[static_cast<std::size_t>(to)].table,
                           source->columns[k].type});
    }
}

bool MovePlan::LeavingHooks() const {
    return leaving.AnyHook();
}

std::size_t MovePlan::CapacityBytes() const {
    return sizeof(*this) + columns.capacity() * sizeof(OutgoingColumn) + leaving.CapacityBytes();
}

namespace {

inline std::byte* RowIn(std::byte* const* chunks, int r, std::size_t size) {
    return chunks[r >> Archetype::kChunkShift] +
           static_cast<std::size_t>(r & (Archetype::kChunkSize - 1)) * size;
}

// Row rows[i] of one column to row first + i of another, for every i.
void CopyRows(const ColumnType& type, ChunkTable& to, int first, const ChunkTable& from,
              const int* rows, int n) {
    std::byte* const* toChunks = to.Chunks();
    std::byte* const* fromChunks = from.Chunks();
    auto copyAll = [&](auto size) {
        if constexpr (size == kAnySize) {
            for (int i = 0; i < n; ++i)
                CopyValue(type, RowIn(toChunks, first + i, type.size),
                          RowIn(fromChunks, rows[i], type.size));
        } else if constexpr (size > 0) {
            for (int i = 0; i < n; ++i)
                std::memcpy(RowIn(toChunks, first + i, size), RowIn(fromChunks, rows[i], size),
                            size);
        }
    };
    if (type.trivial)
        WithFixedSize(type.size, copyAll);
    else
        copyAll(std::integral_constant<std::size_t, kAnySize>{});
}

// Rows from, from + 1, ... of one column to rows to, to + 1, ... of another: one copy per
// stretch that stays inside a chunk on both sides.
void CopyRange(const ColumnType& type, ChunkTable& toTable, int to, const ChunkTable& fromTable,
               int from, int n) {
    ForEachStretch(to, from, n, [&](int i, int stretch) {
        std::memcpy(RowBytes(toTable, to + i, type.size), RowBytes(fromTable, from + i, type.size),
                    static_cast<std::size_t>(stretch) * type.size);
    });
}

// Fills holes[i] with the value of row lasts[i], in order, as swap-removals do.
void FillHoles(const ColumnType& type, ChunkTable& table, const int* holes, const int* lasts,
               int n) {
    std::byte* const* chunks = table.Chunks();
    auto fillAll = [&](auto size) {
        if constexpr (size == kAnySize) {
            for (int i = 0; i < n; ++i) {
                std::byte* vacated = RowIn(chunks, lasts[i], type.size);
                if (holes[i] != lasts[i])
                    CopyValue(type, RowIn(chunks, holes[i], type.size), vacated);
                if (!type.trivial) type.clear(vacated);
            }
        } else if constexpr (size > 0) {
            for (int i = 0; i < n; ++i)
                if (holes[i] != lasts[i])
                    std::memcpy(RowIn(chunks, holes[i], size), RowIn(chunks, lasts[i], size), size);
        }
    };
    if (type.trivial)
        WithFixedSize(type.size, fillAll);
    else
        fillAll(std::integral_constant<std::size_t, kAnySize>{});
}

// The moved entities' slots point at their new rows; idxOf(i) is the slot of the i-th.
template <class IdxOf>
void SettleSlots(const Archetype& target, int first, int n, EntityDataList& slots, IdxOf idxOf) {
    for (int i = 0; i < n; ++i) {
        EntityData& slot = slots[idxOf(i)];
        slot.archetypeNumber = target.number;
        slot.archetypeIdx = first + i;
    }
}

}  // namespace

void MoveRows(const MovePlan& plan, const EntityId* ids, int n, EntityDataList& slots,
              std::vector<int>& scratch) {
    const int sourceNumber = plan.source != nullptr ? plan.source->number : -1;
    if (n == 1 || plan.source == nullptr || plan.LeavingHooks()) {
        // A hook may touch other entities of the batch: one at a time, each still where the
        // batch found it.
        for (int i = 0; i < n; ++i) {
            const EntityData& slot = slots[ids[i].idx];
            if (slot.generationId == ids[i].generationId && slot.archetypeNumber == sourceNumber)
                MoveRow(plan, ids[i], slots);
        }
        return;
    }
    Archetype& source = *plan.source;
    Archetype& target = *plan.target;
    scratch.resize(static_cast<std::size_t>(n) * 3);
    int* rows = scratch.data();
    int* holes = rows + n;
    int* lasts = holes + n;
    // Rows before anything moves: the values are copied from there, column by column.
    const int count = source.entities.numberOfItems;
    bool tail = true;
    for (int i = 0; i < n; ++i) {
        rows[i] = slots[ids[i].idx].archetypeIdx;
        tail = tail && rows[i] == count - n + i;
    }
    const int first = target.AppendRows(ids, n);
    for (const OutgoingColumn& column : plan.columns) {
        if (column.to == nullptr) continue;
        if (tail && column.type->trivial)
            CopyRange(*column.type, *column.to, first, *column.table, rows[0], n);
        else
            CopyRows(*column.type, *column.to, first, *column.table, rows, n);
    }
    if (tail) {
        // The last rows in order (often the whole archetype): removing them one by one only
        // ever fills holes that are removed next, so the archetype is simply cut short.
        source.entities.numberOfItems -= n;
        for (const OutgoingColumn& column : plan.columns) {
            if (!column.type->trivial)
                for (int i = 0; i < n; ++i)
                    column.type->clear(RowBytes(*column.table, rows[i], column.type->size));
            column.table->numberOfItems -= n;
        }
        SettleSlots(target, first, n, slots, [ids](int i) { return ids[i].idx; });
        return;
    }

    // The swap-removals in order, worked out on the entity column; every other column then
    // replays the same sequence.
    int last = source.entities.numberOfItems - 1;
    for (int i = 0; i < n; ++i, --last) {
        const int r = slots[ids[i].idx].archetypeIdx;
        holes[i] = r;
        lasts[i] = last;
        if (r != last) {
            const EntityId moved = source.entities[last];
            source.entities[r] = moved;
            slots[moved.idx].archetypeIdx = r;
        }
    }
    source.entities.numberOfItems -= n;
    for (const OutgoingColumn& column : plan.columns) {
        FillHoles(*column.type, *column.table, holes, lasts, n);
        column.table->numberOfItems -= n;
    }
    SettleSlots(target, first, n, slots, [ids](int i) { return ids[i].idx; });
}

int MoveTail(const MovePlan& plan, int n, EntityDataList& slots) {
    Archetype& source = *plan.source;
    Archetype& target = *plan.target;
    const int from = source.Count() - n;
    const int first = target.Count();
    // The ids straight from the source's rows.
    target.AppendRows(source.entities, from, n);
    for (const OutgoingColumn& column : plan.columns) {
        const ColumnType& type = *column.type;
        if (column.to != nullptr) {
            if (type.trivial) {
                CopyRange(type, *column.to, first, *column.table, from, n);
            } else {
                for (int i = 0; i < n; ++i)
                    CopyValue(type, RowBytes(*column.to, first + i, type.size),
                              RowBytes(*column.table, from + i, type.size));
            }
        }
        if (!type.trivial)
            for (int i = 0; i < n; ++i) type.clear(RowBytes(*column.table, from + i, type.size));
        column.table->numberOfItems -= n;
    }
    source.entities.numberOfItems -= n;
    // The moved entities' slots, reading their ids chunk by chunk.
    ForEachStretch(first, n, [&](int i, int stretch) {
        const int r = first + i;
        const std::int32_t* indices = target.entities.Indices(r >> Archetype::kChunkShift) +
                                      (r & (Archetype::kChunkSize - 1));
        SettleSlots(target, r, stretch, slots, [indices](int k) { return indices[k]; });
    });
    return first;
}

}  // namespace Korvan::Ecs::Detail
