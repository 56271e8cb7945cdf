// Entities and the world: slots and generations, handle texts and equality, immediate
// component operations and destruction.
#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "ecs_test_support.h"
#include "korvan/ecs/world.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::EcsTest;
using Testing::Hooked;
using Testing::PlaceOf;

using WorldTest = EcsTest;

// The first id is slot 0, generation 0, and a second entity takes the next slot. The rest
// separates the two handles that name no entity.
TEST_F(WorldTest, FirstEntitiesAndTheirTexts) {
    World world;
    const Entity first = world.CreateEntity();
    EXPECT_EQ(first.id, (EntityId{0, 0}));
    EXPECT_EQ(first.ToString(), "Entity 0,0");
    EXPECT_EQ(world.CreateEntity().id.idx, 1);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_FALSE(first.IsNull());

    EXPECT_TRUE(Entity::Null.IsNull());
    EXPECT_FALSE(Entity::Null.IsAlive());
    EXPECT_EQ(Entity::Null.ToString(), "Entity.Null");
    // A default-constructed handle is not the same as Entity::Null: it is dead, but IsNull is
    // false and its text differs. Code that checks only IsNull would let it through.
    const Entity undefined;
    EXPECT_FALSE(undefined.IsNull());
    EXPECT_FALSE(undefined.IsAlive());
    EXPECT_EQ(undefined.ToString(), "Entity - Undefined");
}

TEST_F(WorldTest, FreedSlotsAreReusedLastFirstWithTheNextGeneration) {
    World world;
    Entity e[6];
    for (Entity& entity : e) entity = world.CreateEntity();

    // Slot 3 is the only free one, so it is used before a seventh slot is opened. It returns as
    // (3, 1), and the raised generation is what tells the old handle e[3] apart from the new one.
    e[3].Destroy();
    const Entity again = world.CreateEntity();
    EXPECT_EQ(again.id, (EntityId{3, 1}));
    EXPECT_FALSE(e[3].IsAlive());
    EXPECT_TRUE(again.IsAlive());
    again.Destroy();
    // A free slot matches no handle, old or new.
    for (int generation = 0; generation < 3; ++generation)
        EXPECT_FALSE(world.IsEntityAlive({3, generation}));
    EXPECT_EQ(world.CreateEntity().id, (EntityId{3, 2}));

    // Slot 1 is freed before slot 5, so the free slots come back as 5, then 1.
    e[1].Destroy();
    e[5].Destroy();
    EXPECT_EQ(world.CreateEntity().id.idx, 5);
    EXPECT_EQ(world.CreateEntity().id.idx, 1);
}

TEST_F(WorldTest, DestroyingADeadHandleLeavesTheSlotAlone) {
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>({1});
    e.Destroy();
    // The second call must do nothing. If it freed the slot again, the alive count would be wrong
    // and two later entities could share slot 0.
    e.Destroy();
    EXPECT_EQ(world.AliveCount(), 0);
    const Entity reuse = world.CreateEntity();
    // Freed once: the slot comes back once, with the next generation.
    EXPECT_EQ(reuse.id, (EntityId{0, 1}));
    reuse.AddComponent<A>({2});
    // The stale handle addresses the same slot; it must not touch the new occupant.
    e.Destroy();
    // Adding and removing through a stale handle is silently ignored, unlike GetComponent on a
    // missing component, which asserts. The generation decides: e holds 0 while the slot is now at
    // 1.
    e.AddComponent<B>({3});
    e.RemoveComponent<A>();
    EXPECT_FALSE(e.HasComponent<A>());
    EXPECT_TRUE(reuse.IsAlive());
    EXPECT_TRUE(reuse.HasComponent<A>());
    EXPECT_FALSE(reuse.HasComponent<B>());
    EXPECT_EQ(reuse.GetComponent<A>().value, 2);
    // Slot 0 is occupied and nothing else is free, so a fresh slot 1 is opened. A slot freed twice
    // would show up here as index 0 again.
    EXPECT_EQ(world.CreateEntity().id.idx, 1);
}

TEST_F(WorldTest, EqualityAndHashIgnoreTheWorld) {
    World first;
    World second;
    // These handles are built by hand and no entity stands behind them; comparing and hashing read
    // only the index and generation. For slot 4, generation 2 the hash is 1588 ^ 2 = 1590.
    const Entity a(&first, 4, 2);
    const Entity b(&second, 4, 2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), (4 * 397) ^ 2);
    EXPECT_NE(a, Entity(&first, 4, 3));
    EXPECT_NE(a, Entity(&first, 5, 2));
    // a and b collapse into one element although their worlds differ, and Null is the second.
    const std::unordered_set<Entity> set{a, b, Entity::Null};
    EXPECT_EQ(set.size(), 2u);
    // Wrap-around, not overflow.
    EXPECT_EQ(Entity(nullptr, 0x7fffffff, 0).GetHashCode(), static_cast<int>(0x7fffffffu * 397u));
}

TEST_F(WorldTest, SlotTableGrowsPastItsCapacity) {
    World world(64);
    std::vector<Entity> first;
    // Fills the table exactly to its capacity, so the next entity needs slot 64 and forces growth.
    // Generations and component places of the first 64 must survive it, which the last loop
    // checks.
    for (int i = 0; i < 64; ++i) {
        first.push_back(world.CreateEntity());
        first.back().AddComponent<A>({i});
    }
    const Entity e65 = world.CreateEntity();
    EXPECT_EQ(e65.id, (EntityId{64, 0}));
    e65.AddComponent<A>({65});
    EXPECT_EQ(e65.GetComponent<A>().value, 65);
    EXPECT_EQ(world.AliveCount(), 65);
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(first[static_cast<std::size_t>(i)].IsAlive());
        EXPECT_EQ(first[static_cast<std::size_t>(i)].GetComponent<A>().value, i);
    }
}

TEST_F(WorldTest, TinyCapacitiesStillGrow) {
    // Zero is the awkward start, since doubling alone would never leave it. Ten entities also take
    // the capacities 1 and 3 through growth.
    for (int capacity : {0, 1, 3}) {
        World world(capacity);
        for (int i = 0; i < 10; ++i) (void)world.CreateEntity();
        // Slots are freed in ascending order, so 9 is freed last and is the first to be reused,
        // now at generation 1.
        for (int i = 0; i < 10; ++i) world.DestroyEntity({i, 0});
        EXPECT_EQ(world.AliveCount(), 0);
        EXPECT_EQ(world.CreateEntity().id, (EntityId{9, 1}));
    }
}

TEST_F(WorldTest, AddingAPresentComponentOverwritesInPlaceWithoutTheAssignHook) {
    static int assigns = 0;
    // A static keeps its value when the test is repeated in one process, so it is cleared by hand.
    // Being static also lets the hook use it without a capture.
    assigns = 0;
    ComponentPool<Hooked>::Assign = [](Hooked& stored, const Hooked& value) {
        ++assigns;
        stored = value;
    };
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<Hooked>({1});
    EXPECT_EQ(assigns, 1);
    Archetype* archetype = PlaceOf(world, e).archetype;
    // The reference is taken before the second add, to show that the overwrite keeps the component
    // at the same address: ref itself then reads 2.
    Hooked& ref = e.GetComponent<Hooked>();
    e.AddComponent<Hooked>({2});
    EXPECT_EQ(assigns, 1);
    EXPECT_EQ(PlaceOf(world, e).archetype, archetype);
    EXPECT_EQ(&ref, &e.GetComponent<Hooked>());
    EXPECT_EQ(ref.value, 2);

    // Removing a component the entity never had is a no-op and must not move it to another
    // archetype.
    e.RemoveComponent<A>();
    EXPECT_EQ(PlaceOf(world, e).archetype, archetype);
    EXPECT_TRUE(e.HasComponent<Hooked>());
}

TEST_F(WorldTest, RemovingTheLastComponentLeavesTheEntityInTheEmptyArchetype) {
    World world;
    const Entity e = world.CreateEntity();
    // An entity has no archetype until its first component arrives, and removing a component it
    // lacks does not change that.
    EXPECT_EQ(PlaceOf(world, e).archetype, nullptr);
    e.RemoveComponent<A>();
    EXPECT_EQ(PlaceOf(world, e).archetype, nullptr);
    e.AddComponent<A>();
    e.RemoveComponent<A>();
    // After the last component is gone the entity is not back at a null archetype: it occupies a
    // row in an archetype with no pools. Code that reads places must handle both states.
    const Archetype* empty = PlaceOf(world, e).archetype;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->componentPools.size(), 0u);
    EXPECT_EQ(empty->entities.numberOfItems, 1);
}

TEST_F(WorldTest, DestroyingFillsTheHoleWithTheArchetypesLastEntity) {
    static std::vector<int> resets;
    resets.clear();
    ComponentPool<Hooked>::Reset = [](Hooked& h) { resets.push_back(h.value); };
    World world;
    Entity e[4];
    for (int i = 0; i < 4; ++i) {
        e[i] = world.CreateEntity();
        e[i].AddComponent<A>({i});
        // Adding Hooked moves each entity on from the archetype holding only A. They arrive in
        // order, so e[i] ends up in row i.
        e[i].AddComponent<Hooked>({i * 10});
    }
    Archetype* archetype = PlaceOf(world, e[0]).archetype;

    // The last row leaves no hole, so the other rows keep their numbers.
    e[3].Destroy();
    EXPECT_EQ(resets, std::vector<int>{30});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PlaceOf(world, e[i]).row, i);

    // Row 0 is now a hole, and e[2], last of the three, moves into it with its components. Only
    // the destroyed value 0 is reset, not the moved 20, and e[2] still resolves because its
    // recorded row is updated.
    e[0].Destroy();
    EXPECT_EQ(resets, (std::vector<int>{30, 0}));
    EXPECT_EQ(archetype->entities.numberOfItems, 2);
    EXPECT_EQ(archetype->EntityIdAt(0), e[2].id);
    EXPECT_EQ(PlaceOf(world, e[2]).row, 0);
    EXPECT_EQ(e[2].GetComponent<A>().value, 2);
    EXPECT_EQ(e[2].GetComponent<Hooked>().value, 20);
    EXPECT_EQ(e[1].GetComponent<A>().value, 1);

    // The freed slot belongs to no archetype, its stale handle sees nothing, and it comes
    // back empty with the next generation.
    EXPECT_EQ(PlaceOf(world, e[0]).archetype, nullptr);
    EXPECT_FALSE(e[0].HasComponent<A>());
    int visited = 0;
    world.Q().For([&](Entity v) { visited += v == e[0]; });
    EXPECT_EQ(visited, 0);
    const Entity reused = world.CreateEntity();
    EXPECT_EQ(reused.id, (EntityId{0, 1}));
    EXPECT_FALSE(reused.HasComponent<A>());
    EXPECT_FALSE(reused.HasComponent<Hooked>());
}

TEST_F(WorldTest, InjectionsAreKeyedByTheExactType) {
    struct Base {
        int n = 1;
    };
    struct Derived : Base {};
    World world;
    EXPECT_EQ(world.GetInjection<Base>(), nullptr);
    Derived derived;
    // The key is the template argument, not the type of the object passed, so asking for Derived
    // finds nothing even though the object is one.
    world.Inject<Base>(&derived);
    EXPECT_EQ(world.GetInjection<Base>(), &derived);
    EXPECT_EQ(world.GetInjection<Derived>(), nullptr);
}

using WorldDeathTest = EcsTest;

TEST_F(WorldDeathTest, BrokenPreconditionsAreAssertions) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out (NDEBUG)";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    const Entity e = world.CreateEntity();
    e.AddComponent<A>();
    EXPECT_DEATH((void)e.GetComponent<B>(), "does not have");
    EXPECT_DEATH(Entity().AddComponent<A>(), "without a world");
    int first = 1;
    int second = 2;
    world.Inject(&first);
    EXPECT_DEATH(world.Inject(&second), "already injected");

    // A hook that iterates during playback.
    static World* hookWorld = nullptr;
    hookWorld = &world;
    ComponentPool<Hooked>::Assign = [](Hooked& stored, const Hooked& value) {
        stored = value;
        hookWorld->Q().For<A>([](A&) {});
    };
    EXPECT_DEATH(world.Q().For<A>([](Entity v, A&) { v.AddComponent<Hooked>(); }), "re-entered");

    struct Unregistered {};
    EXPECT_DEATH(ComponentIdManager::Register<Unregistered>(),
                 "after the registry was initialised");
#endif
}

// A type no module registers: it has no id to give.
struct NobodyRegistersThis {};

TEST_F(WorldDeathTest, AnUnregisteredComponentTypeEndsTheProgramNamingItInEveryBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    const Entity e = world.CreateEntity();
    EXPECT_DEATH(e.AddComponent<NobodyRegistersThis>(),
                 "component type NobodyRegistersThis used but not registered");
    EXPECT_DEATH((void)world.Q().Include<NobodyRegistersThis>(),
                 "NobodyRegistersThis used but not registered");
}

}  // namespace
}  // namespace Korvan::Ecs
