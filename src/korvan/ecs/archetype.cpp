// Archetype construction, rows and text.
#include "korvan/ecs/archetype.h"

#include "korvan/ecs/move_plan.h"

namespace Korvan::Ecs {

Archetype::Archetype(const BitSet& componentBitSet, int number)
    : componentBitSet(componentBitSet.Clone()), number(number), entities(1) {
    const int n = this->componentBitSet.NumberOfSetBits();
    componentPools.reserve(static_cast<std::size_t>(n));
    componentIds.reserve(static_cast<std::size_t>(n));
    columns.reserve(static_cast<std::size_t>(n));
    const int ids = this->componentBitSet.NumberOfSets() * BitSet::SetBitLenght;
    columnOf_.assign(static_cast<std::size_t>(ids), -1);
    edges.assign(static_cast<std::size_t>(ids), nullptr);
    for (int id : this->componentBitSet.Iterate()) {
        columnOf_[static_cast<std::size_t>(id)] = static_cast<std::int16_t>(componentIds.size());
        componentPools.push_back(ComponentIdManager::GetComponentPoolType(id)());
        componentIds.push_back(id);
        IComponentPool& pool = *componentPools.back();
        columns.push_back(Detail::Column{&pool.Table(), &pool.Type()});
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
        allLeaving.Add(columns[k].type->reset, static_cast<int>(k));
        removal.push_back(Detail::OutgoingColumn{columns[k].table, nullptr, columns[k].type});
    }
}

void Archetype::AddChunk() {
    entities.AddChunk();
    for (const Detail::Column& column : columns) column.table->AddChunk();
}

// Defined here because destroying plans needs the complete MovePlan type, which the header only
// forward declares.
Archetype::~Archetype() = default;

int Archetype::AppendRows(const EntityId* ids, int n) {
    const int first = AppendUnwrittenRows(n);
    entities.Write(first, ids, n);
    return first;
}

int Archetype::AppendRows(const EntityIdColumn& from, int row, int n) {
    const int first = AppendUnwrittenRows(n);
    entities.Copy(first, from, row, n);
    return first;
}

int Archetype::AppendUnwrittenRows(int n) {
    const int first = entities.numberOfItems;
    while (entities.Capacity() - first < n) AddChunk();
    entities.numberOfItems = first + n;
    for (const Detail::Column& column : columns) column.table->numberOfItems = first + n;
    return first;
}

std::string Archetype::ToString() const {
    return ComponentIdManager::GetComponentNames(componentIds);
}

std::size_t Archetype::CapacityBytes() const {
    std::size_t bytes =
        sizeof(*this) + entities.CapacityBytes() + componentIds.capacity() * sizeof(int) +
        columns.capacity() * sizeof(Detail::Column) + edges.capacity() * sizeof(Detail::MovePlan*) +
        setEdges.capacity() * sizeof(SetEdge) + allLeaving.CapacityBytes() +
        removal.capacity() * sizeof(Detail::OutgoingColumn) +
        columnOf_.capacity() * sizeof(std::int16_t);
    for (const auto& pool : componentPools) bytes += pool->CapacityBytes();
    for (const auto& plan : plans) bytes += plan->CapacityBytes();
    return bytes;
}

}  // namespace Korvan::Ecs
