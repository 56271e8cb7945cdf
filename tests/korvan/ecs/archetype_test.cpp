// Archetypes and the archetype map: set lookup, column order, moves between archetypes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ecs_test_support.h"
#include "korvan/ecs/world.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::C;
using Testing::D;
using Testing::EcsTest;
using Testing::Hooked;
using Testing::Owning;
using Testing::PlaceOf;

using ArchetypeTest = EcsTest;

// Builds a set as wide as the registry requires, so the component types must be registered and
// Init run first; the fixture does both.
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
    Archetype* shared = PlaceOf(world, ab).archetype;
    EXPECT_EQ(shared, PlaceOf(world, ba).archetype);
    // {A}, {A, B} and {B}: each path made its own intermediate archetype.
    EXPECT_EQ(world.ArchetypeCount(), 3);
    // Columns follow ascending component id, not the order of adding. A is registered before B, so
    // the entity that got B first shares this layout.
    EXPECT_EQ(shared->componentIds, (std::vector<int>{ComponentInfo<A>::id, ComponentInfo<B>::id}));
    EXPECT_EQ(shared->ToString(), "A,B,");
    EXPECT_EQ(ba.GetComponent<A>().value, 4);
    EXPECT_EQ(ba.GetComponent<B>().value, 3);
}

TEST_F(ArchetypeTest, LookupCreatesOnceAndCaches) {
    ArchetypeMap map;
    bool created = false;
    // The flag is written on every lookup, not just on creation: the calls below expect it to go
    // back to false when the set is already known.
    Archetype* first = map.GetArchetype(SetOf({ComponentInfo<A>::id}), created);
    EXPECT_TRUE(created);
    EXPECT_EQ(map.cachedArchetype, first);
    // Asking for A and B in turn means the archetype found last is never the right answer to the
    // next call, so a cache used without comparing sets would return the wrong one.
    Archetype* other = map.GetArchetype(SetOf({ComponentInfo<B>::id}), created);
    EXPECT_TRUE(created);
    EXPECT_EQ(map.GetArchetype(SetOf({ComponentInfo<A>::id}), created), first);
    EXPECT_FALSE(created);
    EXPECT_EQ(map.GetArchetype(SetOf({ComponentInfo<B>::id}), created), other);
    EXPECT_FALSE(created);

    // The empty set is a valid key: it gets one archetype of its own, without columns, and is
    // found again like the others.
    Archetype* empty = map.GetArchetype(SetOf({}), created);
    EXPECT_TRUE(created);
    EXPECT_TRUE(empty->componentPools.empty());
    EXPECT_EQ(empty->ToString(), "");
    EXPECT_EQ(map.GetArchetype(SetOf({}), created), empty);
    EXPECT_FALSE(created);
}

TEST_F(ArchetypeTest, ManySetsShareBucketsWithoutMixingUp) {
    // Every set of 6 types: 64 archetypes, chains in the 128 buckets.
    ArchetypeMap map;
    // These are the ids of TagComp, A, B, C, D and Hooked, so the sets stay within the registered
    // range.
    const int ids[] = {1, 2, 3, 4, 5, 6};
    std::vector<Archetype*> found;
    // Bit k of the mask selects ids[k]; mask 5 (bits 0 and 2) gives the set {1, 3}.
    for (int mask = 0; mask < 64; ++mask) {
        BitSet s = BitSetFactory::CreateComponentBitSet();
        for (int k = 0; k < 6; ++k)
            if (mask & (1 << k)) s.SetBit(ids[k]);
        bool created = false;
        found.push_back(map.GetArchetype(s, created));
        EXPECT_TRUE(created);
    }
    // Each set is built anew and asked for in reverse order, so a match can come neither from the
    // identity of the BitSet nor from the order of creation.
    for (int mask = 63; mask >= 0; --mask) {
        BitSet s = BitSetFactory::CreateComponentBitSet();
        for (int k = 0; k < 6; ++k)
            if (mask & (1 << k)) s.SetBit(ids[k]);
        // Starts as true so that the check below fails if the lookup leaves the flag untouched.
        bool created = true;
        EXPECT_EQ(map.GetArchetype(s, created), found[static_cast<std::size_t>(mask)]);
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
    Archetype* ab = PlaceOf(world, e[0]).archetype;

    // The engine bridge's path: the new column stays unwritten.
    const Detail::Row abc =
        Detail::WorldAccess::AddComponentSet(world, e[0].id, SetOf({ComponentInfo<C>::id}));
    EXPECT_NE(abc.archetype, ab);
    EXPECT_EQ(abc.archetype->ToString(), "A,B,C,");
    EXPECT_EQ(PlaceOf(world, e[0]).archetype, abc.archetype);
    EXPECT_EQ(abc.row, 0);
    EXPECT_EQ(e[0].GetComponent<A>().value, 0);
    EXPECT_EQ(e[0].GetComponent<B>().value, 0);
    EXPECT_EQ(e[0].GetComponent<C>().value, 0);
    e[0].GetComponent<C>().value = 7;

    // e[0] left row 0 of three, so the last row, e[2], was moved into the gap and its recorded row
    // changed from 2 to 0. e[1] stays at row 1.
    EXPECT_EQ(ab->entities.numberOfItems, 2);
    EXPECT_EQ(ab->EntityIdAt(0), e[2].id);
    EXPECT_EQ(PlaceOf(world, e[2]).row, 0);
    EXPECT_EQ(e[2].GetComponent<B>().value, 20);
    // Every column has to shrink together with the entity list, or rows would no longer line up
    // between columns.
    for (auto& pool : ab->componentPools) EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ArchetypeTest, MovesAcrossChunksKeepEveryValueAndRow) {
    // 200 rows span four chunks of 64; moving inner rows out pulls last rows across chunks.
    World world;
    std::vector<Entity> all;
    for (int i = 0; i < 200; ++i) all.push_back(world.CreateEntity(A{i}, B{i * 10}));
    // The two loops overlap: entity 15 is a multiple of 3 and 15 % 7 is 1, so it goes from {A, B}
    // through {A, B, C} to {A, C} and ends with A 15 and C 16.
    for (int i = 0; i < 200; i += 3) all[static_cast<std::size_t>(i)].AddComponent<C>({i + 1});
    for (int i = 1; i < 200; i += 7) all[static_cast<std::size_t>(i)].RemoveComponent<B>();
    for (int i = 0; i < 200; ++i) {
        const Entity e = all[static_cast<std::size_t>(i)];
        ASSERT_EQ(e.GetComponent<A>().value, i);
        ASSERT_EQ(e.HasComponent<B>(), i % 7 != 1);
        if (i % 7 != 1) {
            ASSERT_EQ(e.GetComponent<B>().value, i * 10);
        }
        ASSERT_EQ(e.HasComponent<C>(), i % 3 == 0);
        if (i % 3 == 0) {
            ASSERT_EQ(e.GetComponent<C>().value, i + 1);
        }
        const Detail::Row place = PlaceOf(world, e);
        // Checks the link in both directions: the world's place for the entity must lead to a row
        // that names this same entity.
        ASSERT_EQ(place.archetype->EntityIdAt(place.row), e.id);
    }
}

TEST_F(ArchetypeTest, AnEdgeTakenAgainAfterLaterArchetypesLeadsToTheSameArchetype) {
    World world;
    const Entity first = world.CreateEntity(A{1});
    first.AddComponent<B>({2});  // the edge {A} -> {A, B} is worked out here
    const Archetype* ab = PlaceOf(world, first).archetype;
    // Archetypes made afterwards, a query among them, do not disturb the edge.
    int seen = 0;
    world.Q().For<B>([&](B&) { ++seen; });
    // These also start in {A} but leave by other edges, to {A, C} and for even i on to {A, C, D},
    // so new archetypes appear after the edge for B was found.
    for (int i = 0; i < 5; ++i) {
        const Entity other = world.CreateEntity(A{10 + i});
        other.AddComponent<C>({i});
        if (i % 2 == 0) other.AddComponent<D>({i});
    }
    const Entity second = world.CreateEntity(A{3});
    second.AddComponent<B>({4});
    EXPECT_EQ(PlaceOf(world, second).archetype, ab);
    EXPECT_EQ(second.GetComponent<A>().value, 3);
    EXPECT_EQ(second.GetComponent<B>().value, 4);
    EXPECT_EQ(first.GetComponent<B>().value, 2);
    seen = 0;
    world.Q().For<B>([&](B&) { ++seen; });
    // Only first and second hold B; the five others never got it.
    EXPECT_EQ(seen, 2);
    // And back the other way: the removal edge of B leads to {A}, where the others began.
    second.RemoveComponent<B>();
    EXPECT_EQ(PlaceOf(world, second).archetype->ToString(), "A,");
}

TEST_F(ArchetypeTest, ValuesThatOwnSomethingAreCopiedAndLetGoWhenTheyLeave) {
    const auto held = std::make_shared<int>(7);
    World world;
    std::vector<Entity> all;
    for (int i = 0; i < 100; ++i) all.push_back(world.CreateEntity(A{i}, Owning{held}));
    // One reference per stored value and one for the local pointer.
    EXPECT_EQ(held.use_count(), 101);
    // Immediate moves, a batch of inner rows and a batch of the last rows, destructions.
    all[3].AddComponent<B>();
    all[50].RemoveComponent<Owning>();
    world.Q().For<A>([](Entity e, A& a) {
        if (a.value % 10 == 1) e.AddComponent<C>();
    });
    // Takes the values 90 and 92 to 99; 91 is left out because the batch before gave it C.
    world.Q().Exclude<C>().Exclude<B>().For<A>([](Entity e, A& a) {
        if (a.value >= 90) e.AddComponent<D>();
    });
    all[7].Destroy();
    // Entity 50 lost its Owning and entity 7 was destroyed: 101 - 2 = 99. A copy left behind in a
    // vacated row would make the count higher.
    EXPECT_EQ(held.use_count(), 99);
    for (int i = 0; i < 100; ++i) {
        const Entity e = all[static_cast<std::size_t>(i)];
        if (i == 7 || i == 50) continue;
        ASSERT_EQ(e.GetComponent<Owning>().held, held) << i;
        ASSERT_EQ(e.GetComponent<A>().value, i);
    }
    // The 98 remaining values are removed in one batch, after which only the local pointer may
    // still hold the integer.
    world.Q().For<Owning>([](Entity e, Owning&) { e.RemoveComponent<Owning>(); });
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(ArchetypeTest, ATypeLeavingAMoveRunsItsResetHookOnce) {
    // Static so that the hook can reach it without a capture; it is zeroed separately because the
    // initializer runs only once, even if the test is repeated.
    static int resets = 0;
    resets = 0;
    ComponentPool<Hooked>::Reset = [](Hooked&) { ++resets; };
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>({1});
    e.AddComponent<Hooked>({2});
    e.AddComponent<C>({3});
    EXPECT_EQ(resets, 0);
    // Hooked moves along to the new archetype here. Its old row is vacated, but the value has not
    // left the entity, so the hook must stay silent.
    e.RemoveComponent<A>();
    EXPECT_EQ(resets, 0);
    e.RemoveComponent<Hooked>();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(e.GetComponent<C>().value, 3);
}

TEST_F(ArchetypeTest, AResetHookInstalledAfterItsMovesWereTakenRunsFromThenOn) {
    static int resets = 0;
    resets = 0;
    World world;
    std::vector<Entity> e;
    for (int i = 0; i < 6; ++i) e.push_back(world.CreateEntity(A{i}, Hooked{10 + i}));
    // Every way a value leaves is taken once without a hook: a removal, a destruction and a
    // removal of several entities played back together.
    e[0].RemoveComponent<Hooked>();
    e[1].Destroy();
    world.Q().For<Hooked>([](Entity entity, Hooked& hooked) {
        if (hooked.value >= 14) entity.RemoveComponent<Hooked>();
    });
    e[4].AddComponent<Hooked>({40});
    e[5].AddComponent<Hooked>({50});

    ComponentPool<Hooked>::Reset = [](Hooked& leaving) { resets += leaving.value; };
    e[0].AddComponent<Hooked>({20});
    e[0].RemoveComponent<Hooked>();
    EXPECT_EQ(resets, 20);
    e[2].Destroy();
    EXPECT_EQ(resets, 20 + 12);
    world.Q().For<Hooked>([](Entity entity, Hooked& hooked) {
        if (hooked.value >= 40) entity.RemoveComponent<Hooked>();
    });
    EXPECT_EQ(resets, 20 + 12 + 40 + 50);

    // Taken away again, the hook is no longer called.
    ComponentPool<Hooked>::Reset = nullptr;
    e[0].AddComponent<Hooked>({30});
    e[0].RemoveComponent<Hooked>();
    e[3].Destroy();
    EXPECT_EQ(resets, 122);
}

TEST_F(ArchetypeTest, EmptiedArchetypesStayAndAreReused) {
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>({1});
    Archetype* a = PlaceOf(world, e).archetype;
    e.Destroy();
    // The pointer taken before the destruction is still used here, which relies on the world
    // keeping an archetype after its last entity has gone.
    EXPECT_EQ(a->entities.numberOfItems, 0);
    EXPECT_EQ(world.ArchetypeCount(), 1);
    const Entity next = world.CreateEntity();
    next.AddComponent<A>({2});
    EXPECT_EQ(PlaceOf(world, next).archetype, a);
    EXPECT_EQ(world.ArchetypeCount(), 1);
}

}  // namespace
}  // namespace Korvan::Ecs
