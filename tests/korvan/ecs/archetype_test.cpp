// Archetypes and the archetype map: set lookup, column order, moves between archetypes.
#include <gtest/gtest.h>

#include "ecs_test_support.h"
#include "korvan/ecs/world.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::C;
using Testing::EcsTest;
using Testing::Hooked;

using ArchetypeTest = EcsTest;

BitSet SetOf(std::initializer_list<int> ids) {
    BitSet s = BitSetFactory::CreateComponentBitSet();
    for (int id : ids) s.SetBit(id);
    return s;
}

TEST_F(ArchetypeTest, BothOrdersOfAddingReachTheSameArchetype) {
    World world;
    const Entity ab = world.CreateEntity();
    ab.AddComponent<A>({1});
    ab.AddComponent<B>({2});
    const Entity ba = world.CreateEntity();
    ba.AddComponent<B>({3});
    ba.AddComponent<A>({4});
    Archetype* shared = world.entityDataList[ab.id.idx].archetype;
    EXPECT_EQ(shared, world.entityDataList[ba.id.idx].archetype);
    // {A}, {A, B} and {B}: each path made its own intermediate archetype.
    EXPECT_EQ(world.archetypeMap.archetypes.size(), 3u);
    EXPECT_EQ(shared->componentIds, (std::vector<int>{ComponentInfo<A>::id, ComponentInfo<B>::id}));
    EXPECT_EQ(shared->ToString(), "A,B,");
    EXPECT_EQ(ba.GetComponent<A>().value, 4);
    EXPECT_EQ(ba.GetComponent<B>().value, 3);
}

TEST_F(ArchetypeTest, LookupCreatesOnceAndCaches) {
    World world;
    bool created = false;
    Archetype* first = world.archetypeMap.GetArchetype(SetOf({ComponentInfo<A>::id}), created);
    EXPECT_TRUE(created);
    EXPECT_EQ(world.archetypeMap.cachedArchetype, first);
    Archetype* other = world.archetypeMap.GetArchetype(SetOf({ComponentInfo<B>::id}), created);
    EXPECT_TRUE(created);
    EXPECT_EQ(world.archetypeMap.GetArchetype(SetOf({ComponentInfo<A>::id}), created), first);
    EXPECT_FALSE(created);
    EXPECT_EQ(world.archetypeMap.GetArchetype(SetOf({ComponentInfo<B>::id}), created), other);
    EXPECT_FALSE(created);

    Archetype* empty = world.archetypeMap.GetArchetype(SetOf({}), created);
    EXPECT_TRUE(created);
    EXPECT_TRUE(empty->componentPools.empty());
    EXPECT_EQ(empty->ToString(), "");
    EXPECT_EQ(world.archetypeMap.GetArchetype(SetOf({}), created), empty);
    EXPECT_FALSE(created);
}

TEST_F(ArchetypeTest, ManySetsShareBucketsWithoutMixingUp) {
    // Every set of 6 types: 64 archetypes, chains in the 128 buckets.
    World world;
    const int ids[] = {1, 2, 3, 4, 5, 6};
    std::vector<Archetype*> found;
    for (int mask = 0; mask < 64; ++mask) {
        BitSet s = BitSetFactory::CreateComponentBitSet();
        for (int k = 0; k < 6; ++k)
            if (mask & (1 << k)) s.SetBit(ids[k]);
        bool created = false;
        found.push_back(world.archetypeMap.GetArchetype(s, created));
        EXPECT_TRUE(created);
    }
    for (int mask = 63; mask >= 0; --mask) {
        BitSet s = BitSetFactory::CreateComponentBitSet();
        for (int k = 0; k < 6; ++k)
            if (mask & (1 << k)) s.SetBit(ids[k]);
        bool created = true;
        EXPECT_EQ(world.archetypeMap.GetArchetype(s, created),
                  found[static_cast<std::size_t>(mask)]);
        EXPECT_FALSE(created);
        EXPECT_TRUE(found[static_cast<std::size_t>(mask)]->componentBitSet.IsSame(s));
    }
}

TEST_F(ArchetypeTest, MovingCopiesSharedValuesAndFillsTheOldRow) {
    World world;
    Entity e[3];
    for (int i = 0; i < 3; ++i) {
        e[i] = world.CreateEntity();
        e[i].AddComponent<A>({i});
        e[i].AddComponent<B>({i * 10});
    }
    Archetype* ab = world.entityDataList[0].archetype;

    // By hand, the way the engine bridge does it: the new column stays unwritten.
    EntityData& d = world.entityDataList[0];
    d.componentBitSet.SetBit(ComponentInfo<C>::id);
    Archetype* abc = world.CreateArchetype(d.componentBitSet);
    world.ChangeArchetype(e[0].id, abc);
    EXPECT_EQ(d.archetype, abc);
    EXPECT_EQ(d.archetypeIdx, 0);
    EXPECT_EQ(e[0].GetComponent<A>().value, 0);
    EXPECT_EQ(e[0].GetComponent<B>().value, 0);
    EXPECT_EQ(e[0].GetComponent<C>().value, 0);
    e[0].GetComponent<C>().value = 7;

    EXPECT_EQ(ab->entities.numberOfItems, 2);
    EXPECT_EQ(ab->entities[0], e[2]);
    EXPECT_EQ(world.entityDataList[2].archetypeIdx, 0);
    EXPECT_EQ(e[2].GetComponent<B>().value, 20);
    for (auto& pool : ab->componentPools) EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ArchetypeTest, ATypeLeavingAMoveRunsItsResetHookOnce) {
    static int resets = 0;
    resets = 0;
    ComponentPool<Hooked>::Reset = [](Hooked&) { ++resets; };
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>({1});
    e.AddComponent<Hooked>({2});
    e.AddComponent<C>({3});
    EXPECT_EQ(resets, 0);
    e.RemoveComponent<A>();
    EXPECT_EQ(resets, 0);
    e.RemoveComponent<Hooked>();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(e.GetComponent<C>().value, 3);
}

TEST_F(ArchetypeTest, EmptiedArchetypesStayAndAreReused) {
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>({1});
    Archetype* a = world.entityDataList[0].archetype;
    e.Destroy();
    EXPECT_EQ(a->entities.numberOfItems, 0);
    EXPECT_EQ(world.archetypeMap.archetypes.size(), 1u);
    const Entity next = world.CreateEntity();
    next.AddComponent<A>({2});
    EXPECT_EQ(world.entityDataList[next.id.idx].archetype, a);
    EXPECT_EQ(world.archetypeMap.archetypes.size(), 1u);
}

}  // namespace
}  // namespace Korvan::Ecs
