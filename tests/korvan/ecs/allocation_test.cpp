// The steady state allocates nothing: warm filters that add and remove components inside
// iterations, entities created and destroyed within the largest size reached so far.
// Replaces the global operator new for the whole test binary; it only counts while asked to.
#include <gtest/gtest.h>

#include <vector>

#include "ecs_test_support.h"
#include "support/counting_allocator.h"

namespace Korvan::Ecs {
namespace {

using Testing::A;
using Testing::B;
using Testing::C;
using Testing::EcsTest;

struct Counting {
    Counting() {
        TestSupport::AllocationCount::allocations = 0;
        TestSupport::AllocationCount::counting = true;
    }
    ~Counting() { TestSupport::AllocationCount::counting = false; }
};

constexpr int kMaxEntities = 200;
const char* const kTagName = "a tag name longer than any small-string buffer";

class MoverSystem : public SystemBase {
public:
    void Update(int frame) {
        // Looked up every frame by name; a long name must not build a string.
        Q(Tag::Hash(kTagName)).For<A>([](A& a) { a.value += 1; });
        Q().Exclude<C>().For<A>([&](Entity e, A& a) {
            if ((a.value + frame) % 3 == 0) e.AddComponent<B>({a.value});
            if ((a.value + frame) % 7 == 0) e.AddComponent<C>({1});
        });
        bool nested = false;
        Q().For<A, B>([&](Entity e, A& a, B& b) {
            a.value += b.value % 5;
            e.RemoveComponent<B>();
            // Recorded inside a nested iteration, played back when the outer one ends.
            if (!nested) Q().Include<C>().For([](Entity inner) { inner.RemoveComponent<C>(); });
            nested = true;
        });
        (void)Q().Singleton<A>();
        (void)*GetInjection<int>();
    }
};

TEST_F(EcsTest, SteadyStateFramesAllocateNothing) {
    World world(64);
    SystemManager systems(world);
    int shared = 0;
    world.Inject(&shared);
    const int tag = Tag::Hash(kTagName);
    std::vector<Entity> entities;
    entities.reserve(kMaxEntities + 1);

    // Warm-up to the largest sizes: every archetype the frames can reach holds all entities
    // once, one batch records six operations per entity, and all entities die in one batch.
    for (int i = 0; i < kMaxEntities; ++i) {
        entities.push_back(world.CreateEntity());
        entities.back().AddComponent<A>({i});
    }
    for (int set = 0; set < 8; ++set) {
        for (const Entity& e : entities) {
            if (set & 1)
                e.AddComponent<B>();
            else
                e.RemoveComponent<B>();
            if (set & 2)
                e.AddComponent<C>();
            else
                e.RemoveComponent<C>();
            if (set & 4)
                e.AddComponent<TagComp>({tag});
            else
                e.RemoveComponent<TagComp>();
        }
    }
    world.Q().For<A>([](Entity e, A&) {
        e.AddComponent<B>();
        e.AddComponent<C>();
        e.AddComponent<TagComp>();
        e.RemoveComponent<B>();
        e.RemoveComponent<C>();
        e.RemoveComponent<TagComp>();
    });
    world.Q().For<A>([](Entity e, A&) { e.Destroy(); });
    world.CreateEntity().Destroy();
    entities.clear();

    // Entity counts swing between 40 and 200 in a fixed cycle.
    auto frame = [&](int f) {
        const int target = 40 + (f * 37) % (kMaxEntities - 39);
        while (static_cast<int>(entities.size()) > target) {
            entities.front().Destroy();
            entities.front() = entities.back();
            entities.pop_back();
        }
        while (static_cast<int>(entities.size()) < target) {
            const Entity e = world.CreateEntity();
            e.AddComponent<A>({f});
            if (f % 4 == 0) e.AddComponent<TagComp>({tag});
            entities.push_back(e);
        }
        systems.Get<MoverSystem>().Update(f);
        // Destroy and create inside an iteration too.
        const Entity last = entities.back();
        world.Q().For<A>([&](Entity e, A&) {
            if (e != last) return;
            e.Destroy();
            const Entity fresh = world.CreateEntity();
            fresh.AddComponent<A>({f});
            entities.back() = fresh;
        });
    };

    for (int f = 0; f < 50; ++f) frame(f);
    {
        Counting counting;
        for (int f = 50; f < 1050; ++f) frame(f);
    }
    EXPECT_EQ(TestSupport::AllocationCount::allocations, 0);
    int alive = 0;
    world.Q().For<A>([&](A&) { ++alive; });
    EXPECT_EQ(alive, static_cast<int>(entities.size()));
}

}  // namespace
}  // namespace Korvan::Ecs
