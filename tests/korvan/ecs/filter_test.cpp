// Filters and iteration: which entities a condition visits, in which order, and what
// callbacks may do to the world while it is walked.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "ecs_test_support.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::C;
using Testing::D;
using Testing::EcsTest;

using FilterTest = EcsTest;

// Collects the A value of each entity the walk visits, in visiting order, so comparing the result
// with a vector checks order as well as membership. For<A> requires A itself, so entities without
// A stay out even when the filter does not name it.
std::vector<int> VisitedA(World& world, Filter filter) {
    std::vector<int> seen;
    filter.For<A>([&](A& a) { seen.push_back(a.value); });
    (void)world;
    return seen;
}

TEST_F(FilterTest, IncludeAndExcludeSelectEntities) {
    World world;
    (void)world.CreateEntity();  // no components: never visited
    world.CreateEntity().AddComponent<A>({1});
    const Entity ab = world.CreateEntity();
    ab.AddComponent<A>({2});
    ab.AddComponent<B>({20});
    world.CreateEntity().AddComponent<B>({30});

    // The entity holding only B does not appear, because For<A> adds A to the condition.
    EXPECT_EQ(VisitedA(world, world.Q()), (std::vector<int>{1, 2}));
    EXPECT_EQ(VisitedA(world, world.Q().Exclude<B>()), std::vector<int>{1});
    EXPECT_EQ(VisitedA(world, world.Q().Include<B>()), std::vector<int>{2});

    int entitiesSeen = 0;
    world.Q().For([&](Entity) { ++entitiesSeen; });
    // The plain filter counts {A}, {A, B} and {B}. The entity that never got a component is
    // missing from the three.
    EXPECT_EQ(entitiesSeen, 3);
}

TEST_F(FilterTest, KeptFiltersKeepTheirOwnConditions) {
    World world;
    const Entity onlyA = world.CreateEntity();
    onlyA.AddComponent<A>({1});
    const Entity withB = world.CreateEntity();
    withB.AddComponent<A>({2});
    withB.AddComponent<B>();
    const Entity withC = world.CreateEntity();
    withC.AddComponent<A>({3});
    withC.AddComponent<C>();

    // Built and kept, then run in any order.
    const Filter withoutB = world.Q().Exclude<B>();
    const Filter requiringB = world.Q().Include<B>();
    // Include returns a new filter and leaves withoutB as it was. Running withoutB again after
    // this one confirms that.
    const Filter cWithoutB = withoutB.Include<C>();
    const Filter everything = world.Q();
    EXPECT_EQ(VisitedA(world, withoutB), (std::vector<int>{1, 3}));
    EXPECT_EQ(VisitedA(world, requiringB), std::vector<int>{2});
    EXPECT_EQ(VisitedA(world, cWithoutB), std::vector<int>{3});
    EXPECT_EQ(VisitedA(world, withoutB), (std::vector<int>{1, 3}));

    // Interleaved with structural changes, also from inside one another's walks.
    withB.RemoveComponent<B>();
    // With both changes made outside a walk, entity 1 now has B, entity 2 has lost it, and entity
    // 3 has C but no B.
    onlyA.AddComponent<B>();
    std::vector<int> outer;
    std::vector<int> inner;
    withoutB.For<A>([&](Entity e, A& a) {
        outer.push_back(a.value);
        // This inner walk runs once per outer entity and finds only entity 1, hence {1, 1}. The B
        // given to entity 3 below is recorded until the outer walk ends, so it cannot show up here
        // whichever entity comes first.
        for (int v : VisitedA(world, requiringB)) inner.push_back(v);
        if (a.value == 3) e.AddComponent<B>();
    });
    // Sorted because the moves between archetypes changed the row order, and only membership
    // matters here.
    std::sort(outer.begin(), outer.end());
    EXPECT_EQ(outer, (std::vector<int>{2, 3}));
    EXPECT_EQ(inner, (std::vector<int>{1, 1}));
    // Entity 3 received its B when the outer walk ended. That leaves entity 2 alone without B, and
    // nothing that has C without B.
    EXPECT_EQ(VisitedA(world, withoutB), std::vector<int>{2});
    EXPECT_EQ(VisitedA(world, cWithoutB), std::vector<int>{});
    std::vector<int> all = VisitedA(world, everything);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));

    // What For returns carries the types it required; the kept filter is unchanged.
    int entities = 0;
    // The filter returned by For<B> still requires B, so the chained walk, which names no types,
    // sees just entities 1 and 3.
    world.Q().For<B>([](B&) {}).For([&](Entity e) {
        EXPECT_TRUE(e.HasComponent<B>());
        ++entities;
    });
    EXPECT_EQ(entities, 2);
    entities = 0;
    everything.For([&](Entity) { ++entities; });
    EXPECT_EQ(entities, 3);
}

TEST_F(FilterTest, AnEntityWithoutComponentsIsVisitedOnlyOnceItHasAnArchetype) {
    World world;
    const Entity e = world.CreateEntity();
    int seen = 0;
    world.Q().For([&](Entity) { ++seen; });
    EXPECT_EQ(seen, 0);
    // Adding and then removing A leaves the entity in the archetype with no components. A filter
    // without conditions visits it there, although it holds as little as it did before.
    e.AddComponent<A>();
    e.RemoveComponent<A>();
    world.Q().For([&](Entity visited) {
        EXPECT_EQ(visited, e);
        ++seen;
    });
    EXPECT_EQ(seen, 1);
}

TEST_F(FilterTest, CallbacksGetComponentsInTypeArgumentOrderAndWriteInPlace) {
    World world;
    const Entity e = world.CreateEntity();
    // The types are added in a different order from the callbacks' parameters, so a mix-up between
    // storage order and argument order would show in the values.
    e.AddComponent<D>({4});
    e.AddComponent<B>({2});
    e.AddComponent<C>({3});
    e.AddComponent<A>({1});
    world.Q().For<D, A, C, B>([](D& d, A& a, C& c, B& b) {
        // Each component supplies one decimal digit: D 4, A 1, C 3, B 2 gives 4132. Any two
        // swapped arguments would change the number.
        EXPECT_EQ(d.value * 1000 + a.value * 100 + c.value * 10 + b.value, 4132);
        d.value = 40;
    });
    world.Q().For<C, A, D>([&](Entity visited, C& c, A& a, D& d) {
        EXPECT_EQ(visited, e);
        EXPECT_EQ(d.value, 40);
        // C becomes 1 + 10 = 11, and the next walk adds B's 2, which gives the 13 checked at the
        // end.
        c.value = a.value + 10;
    });
    world.Q().For<B, C>([](const B& b, C& c) { c.value += b.value; });
    // Plain functions of the named shapes serve as well.
    Filter::Iterator<A>* bump = [](A& a) { a.value += 1; };
    // Lambdas without captures convert to these function pointers. The filter returned by
    // For<A>(bump) then runs the check on the same entities.
    Filter::IteratorWithEntity<>* check = [](Entity visited) { EXPECT_TRUE(visited.IsAlive()); };
    world.Q().For<A>(bump).For(check);
    EXPECT_EQ(e.GetComponent<A>().value, 2);
    EXPECT_EQ(e.GetComponent<C>().value, 13);
    EXPECT_EQ(e.GetComponent<D>().value, 40);
}

TEST_F(FilterTest, ArchetypesAreVisitedInCreationOrderRowsInOrderAcrossChunks) {
    World world;
    // {A} first, then {A, C}; enough rows to span several chunks.
    std::vector<int> expected;
    for (int i = 0; i < 150; ++i) {
        const Entity e = world.CreateEntity();
        e.AddComponent<A>({i});
        // Entity i is the last row of {A} at the moment it gains C, so its removal only shortens
        // {A} and never swaps another row out of order. {A} ends with 100 ascending rows and {A,
        // C} with 50.
        if (i % 3 == 0) e.AddComponent<C>();
    }
    for (int i = 0; i < 150; ++i)
        if (i % 3 != 0) expected.push_back(i);
    // Rows of {A, C} arrive in order as each entity moved in.
    for (int i = 0; i < 150; i += 3) expected.push_back(i);
    EXPECT_EQ(VisitedA(world, world.Q()), expected);
}

TEST_F(FilterTest, DestroyingDuringTheWalkIsDeferredAndDisturbsNothing) {
    World world;
    std::vector<Entity> all;
    for (int i = 0; i < 100; ++i) {
        all.push_back(world.CreateEntity());
        all.back().AddComponent<A>({i});
    }
    std::map<int, int> visits;
    world.Q().For<A>([&](Entity e, A& a) {
        ++visits[a.value];
        // The destruction is only recorded while the walk holds the lock, which is why IsAlive is
        // still true at the end of the callback.
        e.Destroy();
        // Another entity's destruction, recorded too: it is still visited.
        all[static_cast<std::size_t>(99 - a.value)].Destroy();
        EXPECT_TRUE(e.IsAlive());
    });
    EXPECT_EQ(visits.size(), 100u);
    // Each value is seen exactly once, so neither of the recorded destructions made the walk skip
    // or repeat a row.
    for (const auto& [value, count] : visits) EXPECT_EQ(count, 1) << value;
    for (const Entity& e : all) EXPECT_FALSE(e.IsAlive());
    // Every entity was recorded for destruction twice, by itself and by its mirror: entity 0 by 0
    // and by 99. The count ends at zero, so the second request had no effect.
    EXPECT_EQ(world.AliveCount(), 0);
}

TEST_F(FilterTest, AdditionsDuringTheWalkApplyWhenItEnds) {
    World world;
    for (int i = 0; i < 70; ++i) world.CreateEntity().AddComponent<A>({i});
    int created = 0;
    world.Q().For<A>([&](Entity e, A& a) {
        // The add is recorded, so HasComponent stays false until the walk is over. The value is
        // taken from a at the time of the call.
        e.AddComponent<B>({a.value * 2});
        EXPECT_FALSE(e.HasComponent<B>());
        // Creation is immediate, also inside the walk.
        const Entity fresh = world.CreateEntity();
        EXPECT_TRUE(fresh.IsAlive());
        // The new entity exists at once, but its A is recorded like any other add. It therefore
        // has no archetype during the walk and is not visited, which keeps the loop from feeding
        // itself.
        fresh.AddComponent<A>({-1});
        ++created;
    });
    int both = 0;
    world.Q().For<A, B>([&](A& a, B& b) {
        // Each recorded value reached its own entity: the one with A 7 holds B 14.
        EXPECT_EQ(b.value, a.value * 2);
        ++both;
    });
    EXPECT_EQ(both, 70);
    // What remains without B is one new entity per visit, 70 in all, each with the value -1 from
    // playback.
    EXPECT_EQ(VisitedA(world, world.Q().Exclude<B>()), std::vector<int>(70, -1));
}

TEST_F(FilterTest, NestedIterationsPlayBackOnlyAtTheOutermostEnd) {
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>({1});
    world.Q().For<A>([&](Entity outer, A&) {
        // The inner condition matches nothing; it still locks and unlocks.
        world.Q().For<D>([](D&) { FAIL(); });
        // When this walk ends the lock drops from 2 to 1, not to 0, so the recorded B waits for
        // the outer walk.
        world.Q().For<A>([&](Entity inner, A&) { inner.AddComponent<B>({5}); });
        EXPECT_FALSE(outer.HasComponent<B>());
        // A count of 1 shows that both inner walks gave back their own lock, including the one
        // that visited nothing.
        EXPECT_EQ(Detail::WorldAccess::LockCount(world), 1);
    });
    EXPECT_EQ(Detail::WorldAccess::LockCount(world), 0);
    EXPECT_EQ(e.GetComponent<B>().value, 5);
}

TEST_F(FilterTest, BuildingAFilterInsideACallbackLeavesTheOuterWalkAlone) {
    World world;
    for (int i = 0; i < 3; ++i) {
        const Entity e = world.CreateEntity();
        e.AddComponent<A>({i});
        if (i == 1) e.AddComponent<B>();
    }
    std::vector<int> outer;
    // The outer walk excludes B while the inner one requires it. If building the inner filter
    // altered the outer condition, entity 1 would appear in outer or one of the others would go
    // missing.
    world.Q().Exclude<B>().For<A>([&](A& a) {
        outer.push_back(a.value);
        int inner = 0;
        world.Q().For<B>([&](B&) { ++inner; });
        EXPECT_EQ(inner, 1);
    });
    EXPECT_EQ(outer, (std::vector<int>{0, 2}));
}

TEST_F(FilterTest, AThrowingCallbackStillReleasesTheLock) {
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>();
    // The exception passes out of For to the caller, but the lock is released on the way and the B
    // recorded before the throw is still played back with its value 9.
    EXPECT_THROW(world.Q().For<A>([&](Entity visited, A&) {
        visited.AddComponent<B>({9});
        throw std::runtime_error("callback failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(Detail::WorldAccess::LockCount(world), 0);
    EXPECT_EQ(e.GetComponent<B>().value, 9);
    // An immediate removal proves that the world is really unlocked, since a leaked lock would
    // only record it.
    e.RemoveComponent<B>();
    EXPECT_FALSE(e.HasComponent<B>());
}

TEST_F(FilterTest, RowsAddedDirectlyDuringTheWalkAreNotVisited) {
    World world;
    world.CreateEntity().AddComponent<A>({1});
    int visits = 0;
    world.Q().For<A>([&](A&) {
        ++visits;
        // The engine bridge's path is immediate even while locked.
        const Entity fresh = world.CreateEntity();
        // The bit set holds the single type A, so the new row lands in the very archetype being
        // walked.
        BitSet justA = BitSetFactory::CreateComponentBitSet();
        justA.SetBit(ComponentInfo<A>::id);
        (void)Detail::WorldAccess::AddComponentSet(world, fresh.id, justA);
        // The row already exists, so its value can be written during the walk. A recorded add
        // would leave nothing to write to yet.
        fresh.GetComponent<A>().value = 2;
    });
    // The walk does not extend to rows appended after it began. Otherwise each visit would add
    // another row and the loop would not end.
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(VisitedA(world, world.Q()), (std::vector<int>{1, 2}));
}

TEST_F(FilterTest, TaggedFiltersVisitOnlyThatTag) {
    World world;
    const int red = Tag::Hash("red");
    const int blue = Tag::Hash("blue");
    // This entity has A but no TagComp, so neither tag selects it.
    world.CreateEntity().AddComponent<A>({0});
    for (int i = 1; i <= 4; ++i) {
        const Entity e = world.CreateEntity();
        e.AddComponent<A>({i});
        e.AddComponent<TagComp>({i % 2 ? red : blue});
    }
    EXPECT_EQ(VisitedA(world, world.Q(red)), (std::vector<int>{1, 3}));
    EXPECT_EQ(VisitedA(world, world.Q(blue)), (std::vector<int>{2, 4}));
    // A tag that no entity carries gives an empty walk, not an error.
    EXPECT_EQ(VisitedA(world, world.Q(Tag::Hash("green"))), std::vector<int>{});
    EXPECT_EQ(world.Q(blue).Singleton<A>().ref1().value, 2);
}

TEST_F(FilterTest, SingletonIsRowZeroOfTheFirstArchetypeWithEntities) {
    World world;
    // With no match the reference has a null pool1, which callers can test before they use ref1.
    EXPECT_EQ(world.Q().Singleton<A>().pool1, nullptr);
    const Entity lone = world.CreateEntity();
    lone.AddComponent<A>({1});
    lone.AddComponent<C>();
    lone.RemoveComponent<C>();  // leaves {A, C} empty but created before {A, B}
    const Entity second = world.CreateEntity();
    second.AddComponent<A>({2});
    second.AddComponent<B>();
    world.CreateEntity().AddComponent<A>({3});
    EXPECT_EQ(world.Q().Singleton<A>().ref1().value, 1);
    // Destroying row 0 of {A} moves its last row, value 3, into that place. The singleton is now 3
    // and not 2, because {A, B} was created after {A}.
    lone.Destroy();
    ComponentRef<A> ref = world.Q().Singleton<A>();
    EXPECT_EQ(ref.ref1().value, 3);
    // The reference points into the pool, so the write is visible through another filter that
    // reaches the same row.
    ref.ref1().value = 30;
    EXPECT_EQ(world.Q().Exclude<B>().Singleton<A>().ref1().value, 30);
}

TEST_F(FilterTest, RemoveComponentAllStripsEveryMatch) {
    World world;
    for (int i = 0; i < 5; ++i) {
        const Entity e = world.CreateEntity();
        e.AddComponent<A>({i});
        // Entity 2 goes without B, so four of the five match the removal below.
        if (i != 2) e.AddComponent<B>();
    }
    world.Q().Include<B>().Exclude<C>().RemoveComponentAll<B>();
    int withB = 0;
    world.Q().For<B>([&](B&) { ++withB; });
    EXPECT_EQ(withB, 0);
    // Only B is stripped. All five entities still exist with their A.
    EXPECT_EQ(VisitedA(world, world.Q()).size(), 5u);
}

TEST_F(FilterTest, EqualConditionsShareOneQuery) {
    World world;
    world.CreateEntity().AddComponent<A>();
    world.Q().Exclude<B>().For<A>([](A&) {});
    world.Q().For<A>([](A&) {});
    // Here A comes from Include, and in the first walk it came from For<A>. The resulting
    // condition is the same, so no third query is made.
    world.Q().Exclude<B>().Include<A>().For([](Entity) {});
    const auto& queries = Detail::WorldAccess::Queries(world);
    EXPECT_EQ(queries.size(), 2u);
    // An archetype created after the query exists joins it.
    const Entity later = world.CreateEntity();
    later.AddComponent<A>();
    later.AddComponent<C>();
    EXPECT_EQ(VisitedA(world, world.Q().Exclude<B>()).size(), 2u);
    EXPECT_EQ(queries.size(), 2u);
    // queries[0] belongs to the first condition, A without B. It began with {A} and picked up {A,
    // C} when that archetype was created.
    EXPECT_EQ(queries[0]->archetypes.size(), 2u);
}

}  // namespace
}  // namespace Korvan::Ecs
