// Structural changes recorded during an iteration and their playback in one batch.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ecs_test_support.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::EcsTest;
using Testing::Hooked;
using Testing::PlaceOf;

using CommandBufferTest = EcsTest;

// Globals, so the hooks can count without captures. They carry over between tests, which is why
// each test zeroes them just before the part it measures.
int g_assigns = 0;
int g_resets = 0;

// Runs record(entity) inside an iteration, so everything it asks for is recorded.
void Recorded(World& world, const std::function<void(Entity)>& record, Entity target) {
    // A separate entity drives the iteration, so the target can be changed even when it has no
    // components and no filter would visit it. The comparison with driver makes record run exactly
    // once, whatever else holds B.
    const Entity driver = world.CreateEntity();
    driver.AddComponent<B>();
    world.Q().For<B>([&](Entity e, B&) {
        if (e == driver) record(target);
    });
    // The iteration is over by now, so this takes effect at once and is not part of the batch
    // under test.
    driver.Destroy();
}

// Each case starts two entities in the same state, records operations on the first, and compares
// the result of the playback with the table: what the entity holds, whether it changed place, and
// how often each hook ran.
TEST_F(CommandBufferTest, BatchRules) {
    enum class Start { Bare, WithOther, WithHooked };
    struct Case {
        std::string name;
        Start start;
        std::function<void(Entity)> record;
        bool destroyed;
        bool hasHooked;
        int value;  // of Hooked, when present
        // True if archetype or row differs afterwards; not checked for destroyed entities.
        // Removing from a bare entity counts as a move, since its place changes although it gains
        // no component.
        bool moved;
        // Runs of the Assign hook during playback. Adding twice gives one run, with the last
        // value; adding to an entity that already has the component overwrites the value without a
        // run.
        int assigns;
        // Runs of the Reset hook, expected when a stored value leaves for good. Removing and then
        // adding in one batch gives none, because the component stays where it is.
        int resets;
    };
    // The value is captured by copy because the returned function outlives this call and runs
    // later, from the table.
    auto add = [](int v) { return [v](Entity e) { e.AddComponent<Hooked>({v}); }; };
    auto remove = [](Entity e) { e.RemoveComponent<Hooked>(); };
    // Calls both functions within the same iteration, so their operations land in one batch, in
    // this order.
    auto then = [](std::function<void(Entity)> f, std::function<void(Entity)> g) {
        return [f, g](Entity e) {
            f(e);
            g(e);
        };
    };
    auto destroy = [](Entity e) { e.Destroy(); };
    const std::vector<Case> cases = {
        {"add to an entity lacking it", Start::WithOther, add(1), false, true, 1, true, 1, 0},
        {"add to an entity having it", Start::WithHooked, add(1), false, true, 1, false, 0, 0},
        {"add twice", Start::WithOther, then(add(1), add(2)), false, true, 2, true, 1, 0},
        {"add then remove", Start::WithOther, then(add(1), remove), false, false, 0, false, 0, 0},
        {"remove then add", Start::WithHooked, then(remove, add(1)), false, true, 1, false, 1, 0},
        {"add then destroy", Start::WithOther, then(add(1), destroy), true, false, 0, true, 0, 0},
        {"destroy then remove", Start::WithHooked, then(destroy, remove), true, false, 0, true, 0,
         1},
        {"remove from an entity having it", Start::WithHooked, remove, false, false, 0, true, 0, 1},
        {"remove from an entity lacking it", Start::WithOther, remove, false, false, 0, false, 0,
         0},
        {"remove from an entity without archetype", Start::Bare, remove, false, false, 0, true, 0,
         0},
    };
    // With this hook installed the pool leaves the storing to it, so it has to copy the value
    // itself besides counting.
    ComponentPool<Hooked>::Assign = [](Hooked& stored, const Hooked& value) {
        ++g_assigns;
        stored = value;
    };
    ComponentPool<Hooked>::Reset = [](Hooked&) { ++g_resets; };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // A neighbour in the same archetype, so a move shows in both rows.
        for (int k = 0; k < 2; ++k) {
            const Entity e = world.CreateEntity();
            if (c.start != Start::Bare) e.AddComponent<A>({k});
            if (c.start == Start::WithHooked) e.AddComponent<Hooked>({100 + k});
        }
        // A new world hands out slots from 0 with generation 0, so the handles can be built
        // directly: slot 0 is the entity with k = 0, and slot 1 its neighbour.
        const Entity target(&world, 0, 0);
        const Detail::Row before = PlaceOf(world, target);
        // Zeroed after the setup, whose own additions of Hooked must not be counted.
        g_assigns = 0;
        g_resets = 0;

        Recorded(world, c.record, target);

        EXPECT_EQ(!target.IsAlive(), c.destroyed);
        EXPECT_EQ(g_assigns, c.assigns);
        EXPECT_EQ(g_resets, c.resets);
        if (!c.destroyed) {
            const Detail::Row after = PlaceOf(world, target);
            EXPECT_EQ(target.HasComponent<Hooked>(), c.hasHooked);
            if (c.hasHooked) {
                EXPECT_EQ(target.GetComponent<Hooked>().value, c.value);
            }
            EXPECT_EQ(after.archetype != before.archetype || after.row != before.row, c.moved);
            if (c.start != Start::Bare) {
                EXPECT_EQ(target.GetComponent<A>().value, 0);
            }
        } else {
            // The slot is free: no archetype holds it and no handle of it is alive.
            EXPECT_EQ(PlaceOf(world, target).archetype, nullptr);
            // Destroying a slot raises its generation, so the handle that the next entity in this
            // slot would get is tried too; it must not be alive before that entity exists.
            for (int generation = 0; generation < 3; ++generation)
                EXPECT_FALSE(world.IsEntityAlive({0, generation}));
        }
        // If the target left row 0, the neighbour was pulled into its place, and its values must
        // have come along.
        const Entity neighbour(&world, 1, 0);
        if (c.start != Start::Bare) {
            EXPECT_EQ(neighbour.GetComponent<A>().value, 1);
        }
        if (c.start == Start::WithHooked) {
            EXPECT_EQ(neighbour.GetComponent<Hooked>().value, 101);
        }
    }
}

TEST_F(CommandBufferTest, SeveralChangesMoveTheEntityOnceToItsFinalSet) {
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<B>();
    // Taken while only B has been added, so the difference later counts just the archetypes made
    // by the playback.
    const int archetypesBefore = world.ArchetypeCount();
    world.Q().For<B>([](Entity visited, B&) {
        visited.AddComponent<A>({1});
        visited.AddComponent<Hooked>({2});
    });
    // Only {A, B, Hooked}; no {A, B} on the way.
    EXPECT_EQ(world.ArchetypeCount(), archetypesBefore + 1);
    EXPECT_EQ(PlaceOf(world, e).archetype->ToString(), "A,B,Hooked,");
    EXPECT_EQ(e.GetComponent<A>().value, 1);
    EXPECT_EQ(e.GetComponent<Hooked>().value, 2);
}

TEST_F(CommandBufferTest, DestructionsComeFirstAndRowsStayConsistent) {
    World world;
    std::vector<Entity> all;
    for (int i = 0; i < 6; ++i) {
        all.push_back(world.CreateEntity());
        all.back().AddComponent<A>({i});
        all.back().AddComponent<B>({i});
    }
    world.Q().For<A>([&](Entity e, A& a) {
        if (a.value == 1) e.RemoveComponent<B>();
        if (a.value == 2) {
            all[4].Destroy();
            all[4].Destroy();  // twice in one batch: freed once
            // An addition recorded for an entity that dies in the same batch must be dropped, not
            // applied to the freed slot.
            all[4].AddComponent<Hooked>();
        }
    });
    EXPECT_FALSE(all[4].IsAlive());
    EXPECT_EQ(world.AliveCount(), 5);
    EXPECT_FALSE(all[1].HasComponent<B>());
    // Walks all archetypes and checks that both records agree: the entity listed at row r must
    // have that archetype and row as its place, and each column must be as long as the entity
    // list.
    for (const auto& archetype : Detail::WorldAccess::Archetypes(world).archetypes) {
        for (int r = 0; r < archetype->entities.numberOfItems; ++r) {
            const Detail::Row place = PlaceOf(world, Entity(&world, archetype->EntityIdAt(r)));
            EXPECT_EQ(place.archetype, archetype.get());
            EXPECT_EQ(place.row, r);
        }
        for (auto& pool : archetype->componentPools)
            EXPECT_EQ(pool->Count(), archetype->entities.numberOfItems);
    }
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_EQ(all[static_cast<std::size_t>(i)].GetComponent<A>().value, i);
    // The freed slot is reused with the next generation.
    EXPECT_EQ(world.CreateEntity().id, (EntityId{4, 1}));
}

TEST_F(CommandBufferTest, EntitiesTakingOneMoveGoTogetherAndEndInTheSameRowsAsOneByOne) {
    // The hook changes what is stored; every new value goes through it.
    ComponentPool<Hooked>::Assign = [](Hooked& stored, const Hooked& value) {
        ++g_assigns;
        // The offset makes a bypassed hook visible: a value copied directly would read i and not i
        // + 1000.
        stored.value = value.value + 1000;
    };
    auto populate = [](World& world) {
        std::vector<Entity> all;
        for (int i = 0; i < 150; ++i) all.push_back(world.CreateEntity(A{i}, B{i}));
        return all;
    };
    // Every other entity gets Hooked: one edge, taken by 75 entities spread over 3 chunks.
    World batched;
    const std::vector<Entity> inBatch = populate(batched);
    g_assigns = 0;
    batched.Q().For<A>([](Entity e, A& a) {
        if (a.value % 2 == 0) e.AddComponent<Hooked>({a.value});
    });
    EXPECT_EQ(g_assigns, 75);
    // The reference: the same moves in the same order, made outside an iteration and so carried
    // out one at a time.
    World oneByOne;
    const std::vector<Entity> direct = populate(oneByOne);
    for (int i = 0; i < 150; i += 2) direct[static_cast<std::size_t>(i)].AddComponent<Hooked>({i});

    for (int i = 0; i < 150; ++i) {
        const Entity e = inBatch[static_cast<std::size_t>(i)];
        ASSERT_EQ(e.GetComponent<A>().value, i);
        ASSERT_EQ(e.GetComponent<B>().value, i);
        ASSERT_EQ(e.HasComponent<Hooked>(), i % 2 == 0);
        if (i % 2 == 0) {
            ASSERT_EQ(e.GetComponent<Hooked>().value, i + 1000);
        }
        // The same archetype and row as the entity moved on its own.
        const Detail::Row place = PlaceOf(batched, e);
        const Detail::Row expected = PlaceOf(oneByOne, direct[static_cast<std::size_t>(i)]);
        // Compared by name because each world owns its archetypes, so the pointers differ even for
        // the same set.
        ASSERT_EQ(place.archetype->ToString(), expected.archetype->ToString()) << i;
        ASSERT_EQ(place.row, expected.row) << i;
    }
}

TEST_F(CommandBufferTest, OneTypeWithoutHooksLandsValuesAcrossChunksFromMidChunk) {
    World world;
    // Ten rows already in {A, B}: the batch's rows start inside the target's first chunk.
    std::vector<Entity> settled;
    for (int i = 0; i < 10; ++i) settled.push_back(world.CreateEntity(A{i}, B{-i}));
    std::vector<Entity> movers;
    for (int i = 0; i < 150; ++i) movers.push_back(world.CreateEntity(A{i}));
    const Entity bare = world.CreateEntity();
    world.Q().Exclude<B>().For<A>([](Entity e, A& a) { e.AddComponent<B>({a.value * 3}); });
    for (int i = 0; i < 150; ++i) {
        const Entity e = movers[static_cast<std::size_t>(i)];
        ASSERT_EQ(e.GetComponent<A>().value, i);
        ASSERT_EQ(e.GetComponent<B>().value, i * 3) << i;
        ASSERT_EQ(PlaceOf(world, e).row, 10 + i);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(settled[static_cast<std::size_t>(i)].GetComponent<B>().value, -i);

    // Removals, an overwrite and a bare entity in one batch of one type.
    world.Q().For<A>([&](Entity e, A& a) {
        if (a.value % 2 == 0)
            e.RemoveComponent<B>();
        else
            e.AddComponent<B>({7});
        if (e == movers.back()) bare.RemoveComponent<B>();
    });
    for (const Entity& e : movers) {
        const int v = e.GetComponent<A>().value;
        ASSERT_EQ(e.HasComponent<B>(), v % 2 == 1) << v;
        if (v % 2 == 1) {
            ASSERT_EQ(e.GetComponent<B>().value, 7);
        }
    }
    // Even an entity that ends without components has an archetype after a removal.
    EXPECT_NE(PlaceOf(world, bare).archetype, nullptr);
}

TEST_F(CommandBufferTest, TheLastRowsGainingATypeMoveAsOneWithOrWithoutAnAssignHook) {
    using Testing::Owning;
    for (const bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "Assign hook" : "no hook");
        ComponentPool<Hooked>::Assign = nullptr;
        if (hooked)
            ComponentPool<Hooked>::Assign = [](Hooked& stored, const Hooked& value) {
                stored.value = value.value + 1000;
            };
        World world;
        std::vector<Entity> all;
        for (int i = 0; i < 200; ++i)
            all.push_back(world.CreateEntity(A{i}, Owning{std::make_shared<int>(i)}));
        // Rows 50 to 199, over several chunks, from inside one.
        world.Q().For<A>([](Entity e, A& a) {
            if (a.value >= 50) e.AddComponent<Hooked>({a.value});
        });
        for (int i = 0; i < 200; ++i) {
            const Entity e = all[static_cast<std::size_t>(i)];
            ASSERT_EQ(e.GetComponent<A>().value, i);
            const std::shared_ptr<int>& held = e.GetComponent<Owning>().held;
            ASSERT_EQ(*held, i);
            // Copied, and let go of where it was.
            ASSERT_EQ(held.use_count(), 1) << i;
            ASSERT_EQ(e.HasComponent<Hooked>(), i >= 50);
            ASSERT_EQ(PlaceOf(world, e).row, i >= 50 ? i - 50 : i);
            if (i >= 50) {
                ASSERT_EQ(e.GetComponent<Hooked>().value, hooked ? i + 1000 : i);
            }
        }
    }
}

TEST_F(CommandBufferTest, AdditionsForEntitiesCreatedInTheSameIteration) {
    World world;
    world.CreateEntity().AddComponent<B>();
    Entity fresh;
    world.Q().For<B>([&](B&) {
        fresh = world.CreateEntity();
        fresh.AddComponent<A>({7});
        // Creating an entity takes effect at once, even during an iteration, but its component is
        // only recorded and arrives with the playback.
        EXPECT_FALSE(fresh.HasComponent<A>());
    });
    EXPECT_EQ(fresh.GetComponent<A>().value, 7);
}

TEST_F(CommandBufferTest, OperationStorageIsMadeOnceAndReused) {
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<B>();
    // Held by reference, so that the later calls to CapacityBytes see the buffer as it is then.
    const EntityCommandBuffer& buffer = Detail::WorldAccess::CommandBuffer(world);
    const std::size_t unused = buffer.CapacityBytes();
    world.Q().For<B>([](Entity v, B&) { v.AddComponent<A>({1}); });
    // The first recorded addition of A made A's storage.
    const std::size_t warm = buffer.CapacityBytes();
    EXPECT_GT(warm, unused);
    EXPECT_EQ(e.GetComponent<A>().value, 1);
    // Each round records a removal and an addition of A again. The capacity must stay the same,
    // which needs the storage to be emptied after playback and refilled, not made anew.
    for (int value : {2, 3}) {
        world.Q().For<B>([value](Entity v, B&) {
            v.RemoveComponent<A>();
            v.AddComponent<A>({value});
        });
        EXPECT_EQ(buffer.CapacityBytes(), warm);
        EXPECT_EQ(e.GetComponent<A>().value, value);
    }
}

TEST_F(CommandBufferTest, AnExplicitLockDefersLikeAnIteration) {
    World world;
    const Entity e = world.CreateEntity();
    // Locks nest: after two of them the first unlock must leave the addition pending, and only the
    // second, which ends the outermost lock, plays it back.
    world.LockComponentOperations();
    world.LockComponentOperations();
    e.AddComponent<A>({3});
    world.UnlockComponentOperation();
    EXPECT_FALSE(e.HasComponent<A>());
    world.UnlockComponentOperation();
    EXPECT_EQ(e.GetComponent<A>().value, 3);
}

}  // namespace
}  // namespace Korvan::Ecs
