// Growable arrays and component pools: growth, stable references, swap-removal and hooks.
#include <gtest/gtest.h>

#include <vector>

#include "ecs_test_support.h"
#include "korvan/ecs/component_pool.h"
#include "korvan/ecs/ecs_chunk_array.h"
#include "korvan/ecs/ecs_dynamic_array.h"
#include "korvan/ecs/entity_id_column.h"

namespace Korvan::Ecs {
namespace {

using Testing::EcsTest;
using Testing::Hooked;

TEST(ECSDynamicArrayTest, DoublesWhenFullAndKeepsValues) {
    ECSDynamicArray<int> array(32);
    for (int i = 0; i < 32; ++i) array.Add() = i * 10;
    EXPECT_EQ(array.Capacity(), 32);
    // The 33rd element is the first that does not fit. Exactly 32 still leave the capacity
    // unchanged.
    array.Add() = 320;
    EXPECT_EQ(array.Capacity(), 64);
    EXPECT_EQ(array.numberOfItems, 33);
    for (int i = 0; i <= 32; ++i) EXPECT_EQ(array[i], i * 10);
}

TEST(ECSDynamicArrayTest, ReusedElementsAreNotCleared) {
    ECSDynamicArray<int> array(4);
    array.Add() = 7;
    // Setting the count back only rewinds it, and the old value stays in memory. Whoever takes an
    // element from Add must assign it before reading it.
    array.numberOfItems = 0;
    EXPECT_EQ(array.Add(), 7);
}

TEST(ECSDynamicArrayTest, CapacityBelowOneCanStillGrow) {
    // Doubling zero would never grow, so a start size of 0 or -3 becomes 1. Five adds then take
    // the capacity through 1, 2, 4 and 8.
    for (int initSize : {0, -3}) {
        ECSDynamicArray<int> array(initSize);
        EXPECT_EQ(array.Capacity(), 1);
        for (int i = 0; i < 5; ++i) array.Add() = i;
        EXPECT_EQ(array.Capacity(), 8);
        EXPECT_EQ(array[4], 4);
    }
}

TEST(ECSChunkArrayTest, GrowsByChunksWithoutMovingElements) {
    ECSChunkArray<int> array(1);
    for (int i = 0; i < 64; ++i) array.Add() = i;
    int& third = array[3];
    EXPECT_EQ(array.NumberOfChunks(), 1);
    int& first = array.Add();
    EXPECT_EQ(array.NumberOfChunks(), 2);
    EXPECT_EQ(&first, array.Chunk(1));
    // Push the chunk table through a few reallocations; element 3 stays put.
    for (int i = 0; i < 64 * 20; ++i) array.Add() = i;
    third = 333;
    EXPECT_EQ(array[3], 333);
    EXPECT_EQ(&third, &array[3]);
}

// A row copied onto another takes its id, not its place: a swap-removal leaves both rows
// holding the moved id, and the two halves of a row stay together across chunks.
TEST(EntityIdColumnTest, RowsReadAndWriteWholeIdsAcrossChunks) {
    EntityIdColumn ids(1);
    ids.AddChunk();
    EXPECT_EQ(ids.Capacity(), 128);
    ids.numberOfItems = 100;
    for (int r = 0; r < 100; ++r) ids[r] = EntityId{r, 1000 + r};
    ids[3] = ids[99];
    ids[99] = EntityId{-1, -1};
    EXPECT_EQ(static_cast<EntityId>(ids[3]), (EntityId{99, 1099}));
    const EntityIdColumn& view = ids;
    EXPECT_EQ(view[70], (EntityId{70, 1070}));
    EXPECT_EQ(ids.Indices(1)[70 - 64], 70);
    EXPECT_EQ(ids.Generations(1)[70 - 64], 1070);
    EXPECT_EQ(ids.Indices(0)[3], 99);
}

// Pool rows 0..4 holding 10, 11, 12, 13, 14.
ComponentPool<Hooked> FivePool() {
    ComponentPool<Hooked> pool;
    for (int i = 0; i < 5; ++i) {
        pool.AddComponent();
        pool[i].value = 10 + i;
    }
    return pool;
}

std::vector<int> Values(const ComponentPool<Hooked>& pool) {
    std::vector<int> out;
    for (int i = 0; i < pool.Count(); ++i) out.push_back(pool[i].value);
    return out;
}

std::vector<int> g_resets;
// Keeps the value the hook is given, which shows that Reset runs on the removed value and not on
// the one moved into its place.
void RecordReset(Hooked& h) {
    g_resets.push_back(h.value);
}
// The added 100 separates a value stored by the hook from one copied plainly.
void AssignPlusHundred(Hooked& stored, const Hooked& value) {
    stored.value = value.value + 100;
}

TEST_F(EcsTest, SwapAndRemoveWithAndWithoutResetHook) {
    ComponentPool<Hooked> plain = FivePool();
    plain.SwapAndRemove(2);
    EXPECT_EQ(Values(plain), (std::vector<int>{10, 11, 14, 13}));
    // Without a Reset hook the last row, 14, fills the gap at row 2 and the vacated row 4 goes
    // back to its default.
    EXPECT_EQ(plain[4].value, 0);

    g_resets.clear();
    ComponentPool<Hooked>::Reset = &RecordReset;
    ComponentPool<Hooked> hooked = FivePool();
    hooked.SwapAndRemove(2);
    EXPECT_EQ(g_resets, std::vector<int>{12});
    EXPECT_EQ(Values(hooked), (std::vector<int>{10, 11, 14, 13}));
    // With a Reset hook the pool leaves clearing to it. The hook saw 12, so the vacated row still
    // holds the 14 that was moved.
    EXPECT_EQ(hooked[4].value, 14);

    // Moved values never see the hook.
    hooked.SwapAndRemoveComponentMoved(0);
    EXPECT_EQ(g_resets.size(), 1u);
    // Row 0 is filled from the last row, 13. The vacated row 3 returns to its default even though
    // a Reset hook is set.
    EXPECT_EQ(Values(hooked), (std::vector<int>{13, 11, 14}));
    EXPECT_EQ(hooked[3].value, 0);
}

TEST_F(EcsTest, SwapAndRemoveOfTheLastRowOnlyShortens) {
    ComponentPool<Hooked> pool = FivePool();
    // There is no later row to move into the gap, so the other rows keep their places and only the
    // removed one is cleared.
    pool.SwapAndRemove(4);
    EXPECT_EQ(Values(pool), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(pool[4].value, 0);
}

TEST_F(EcsTest, AssignHookDecidesWhatANewComponentHolds) {
    ComponentPool<Hooked>::Assign = &AssignPlusHundred;
    ComponentPool<Hooked>::Reset = &RecordReset;
    g_resets.clear();
    ComponentPool<Hooked> pool = FivePool();
    // Assign is called for SetNewComponent, turning 5 into 105. The rows from FivePool were
    // written directly and keep their plain values.
    pool.SetNewComponent(1, Hooked{5});
    EXPECT_EQ(pool[1].value, 105);

    ComponentPool<Hooked> other;
    other.AddComponent();
    // Copies row 3 of pool into row 0 of other. The result is 13 and not 113, so a copy between
    // pools runs neither hook.
    other.CopyComponentData(pool, 3, 0);
    EXPECT_EQ(other[0].value, 13);
    EXPECT_TRUE(g_resets.empty());

    const ComponentRef<Hooked> ref(&pool, 3);
    ref.ref1().value = 99;
    EXPECT_EQ(pool[3].value, 99);
}

}  // namespace
}  // namespace Korvan::Ecs
