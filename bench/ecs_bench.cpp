// Speed of the entity-component core, per entity: creation, iteration, structural changes,
// destruction and deferred additions, against a plain pair of vectors as the floor; and the
// memory a million entities take.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "korvan/ecs/ecs.h"
#include "platform/app/program_state.h"
#include "platform/log/log.h"

namespace {

using namespace Korvan::Ecs;

// Times the entity core by building worlds of 100,000 or 1,000,000 entities, running one kind of
// work on them in the benchmark loop and turning the elapsed time into a cost per entity. Every
// benchmark that uses a world calls Register first, because component types are registered once
// for the whole process and not per world. Setup and cleanup sit outside the loop or between
// PauseTiming and ResumeTiming to keep them out of the measurement. Memory is the exception: it
// reports bytes instead of a time per entity.
struct Position {
    float x = 0, y = 0, z = 0;
};
struct Velocity {
    float x = 0, y = 0, z = 0;
};
struct Health {
    int points = 0;
};
// Markers that split the same entities over 8 archetypes.
struct Mark0 {};
struct Mark1 {};
struct Mark2 {};

constexpr int kMillion = 1'000'000;
constexpr int kHundredThousand = 100'000;

void Register() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count, and the benchmarks share one registry, so the flag lets only the first call do the
    // work.
    static bool done = false;
    if (done) return;
    done = true;
    Platform::ProgramState::ResetFramework();
    RegisterComponents();
    ComponentIdManager::Register<Position>();
    ComponentIdManager::Register<Velocity>();
    ComponentIdManager::Register<Health>();
    ComponentIdManager::Register<Mark0>();
    ComponentIdManager::Register<Mark1>();
    ComponentIdManager::Register<Mark2>();
    // Lives until the function returns, so it spans Init, which comes after the last registration.
    Platform::Log::Capture quiet;
    ComponentIdManager::Init();
}

// Bytes the allocator has handed out and not taken back.
std::size_t HeapInUse() {
    // glibc counts blocks it maps directly from the system in hblkhd, apart from uordblks; large
    // tables would be missed without the second term.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The flags multiply the count by the iterations, divide by the elapsed time and invert the
// result, which leaves seconds per entity: 10 ms an iteration over 1,000,000 entities shows as 10
// ns.
void PerEntity(benchmark::State& state, int entities) {
    state.counters["per_entity"] = benchmark::Counter(
        entities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<Entity> Populate(World& world, int n, bool mixed = false) {
    std::vector<Entity> entities;
    entities.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Entity e = world.CreateEntity();
        e.AddComponent<Position>({float(i), 0, 0});
        e.AddComponent<Velocity>({1, 2, 3});
        // The low three bits of i choose the markers, so i = 5 gets Mark0 and Mark2 and i = 8 gets
        // none. A million entities spread evenly, 125,000 to each of the 8 combinations.
        if (mixed) {
            if (i & 1) e.AddComponent<Mark0>();
            if (i & 2) e.AddComponent<Mark1>();
            if (i & 4) e.AddComponent<Mark2>();
        }
        entities.push_back(e);
    }
    return entities;
}

void Move(Position& p, const Velocity& v) {
    p.x += v.x;
    p.y += v.y;
    p.z += v.z;
}

// Adds the components one by one, so each entity changes its component set twice after creation;
// CreateWithTwo is the counterpart to compare with.
void Create(benchmark::State& state) {
    Register();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(64);
        state.ResumeTiming();
        for (int i = 0; i < kMillion; ++i) {
            const Entity e = world->CreateEntity();
            e.AddComponent<Position>({1, 2, 3});
            e.AddComponent<Velocity>({1, 2, 3});
        }
        state.PauseTiming();
        // Freeing a million entities is kept off the clock; Destroy measures removal separately.
        world.reset();
        state.ResumeTiming();
    }
    PerEntity(state, kMillion);
}

// The same entities through the one-move path: each goes straight to {Position, Velocity}.
void CreateWithTwo(benchmark::State& state) {
    Register();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(64);
        state.ResumeTiming();
        for (int i = 0; i < kMillion; ++i)
            benchmark::DoNotOptimize(world->CreateEntity(Position{1, 2, 3}, Velocity{1, 2, 3}));
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    PerEntity(state, kMillion);
}

// What a million entities with two 12-byte components hold, by the world's own accounting
// (storage never moves or shrinks, so it is also the peak), and the heap's view of the same.
void Memory(benchmark::State& state) {
    Register();
    std::size_t worldBytes = 0;
    std::size_t heapBytes = 0;
    for (auto _ : state) {
        // Taken before the world exists, so the difference below includes the World object itself
        // as well as its storage.
        const std::size_t heapBefore = HeapInUse();
        auto world = std::make_unique<World>(64);
        for (int i = 0; i < kMillion; ++i)
            benchmark::DoNotOptimize(world->CreateEntity(Position{1, 2, 3}, Velocity{1, 2, 3}));
        // Both readings have to happen while the world is still alive, as it is freed at the end
        // of this iteration.
        worldBytes = world->CapacityBytes();
        heapBytes = HeapInUse() - heapBefore;
    }
    // The components alone need 24 bytes, so whatever exceeds that is overhead and spare capacity.
    // A world of 40,000,000 bytes would show as 40 bytes per entity and 40 MB.
    state.counters["bytes_per_entity"] = static_cast<double>(worldBytes) / kMillion;
    state.counters["MB"] = static_cast<double>(worldBytes) / 1e6;
    state.counters["heap_MB"] = static_cast<double>(heapBytes) / 1e6;
}

void Iterate2(benchmark::State& state) {
    Register();
    World world;
    Populate(world, kMillion);
    for (auto _ : state) {
        world.Q().For<Position, Velocity>([](Position& p, Velocity& v) { Move(p, v); });
        // Makes the compiler treat the written positions as observed, so the stores can't be
        // dropped or merged across iterations.
        benchmark::ClobberMemory();
    }
    PerEntity(state, kMillion);
}

// The same walk and arithmetic as Iterate2, but the callback also takes the entity; the gap
// between the two results is the price of supplying it.
void Iterate2Entity(benchmark::State& state) {
    Register();
    World world;
    Populate(world, kMillion);
    int checksum = 0;
    for (auto _ : state) {
        world.Q().For<Position, Velocity>([&](Entity e, Position& p, Velocity& v) {
            checksum += e.id.idx;
            Move(p, v);
        });
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(checksum);
    PerEntity(state, kMillion);
}

void AddRemove(benchmark::State& state) {
    Register();
    World world;
    const std::vector<Entity> entities = Populate(world, kHundredThousand);
    // Warm the {Position, Velocity, Health} table so the timed loop only reuses storage.
    for (const Entity& e : entities) e.AddComponent<Health>({1});
    for (const Entity& e : entities) e.RemoveComponent<Health>();
    for (auto _ : state) {
        for (const Entity& e : entities) e.AddComponent<Health>({1});
        // Returns every entity to {Position, Velocity}, so each iteration starts from the same
        // state.
        for (const Entity& e : entities) e.RemoveComponent<Health>();
    }
    // One iteration adds and removes, so the figure is the cost of the pair, not of a single
    // change.
    PerEntity(state, kHundredThousand);
}

void Destroy(benchmark::State& state) {
    Register();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(64);
        const std::vector<Entity> entities = Populate(*world, kMillion);
        state.ResumeTiming();
        for (const Entity& e : entities) e.Destroy();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    PerEntity(state, kMillion);
}

// Same entity count and callback as Iterate2, with the matches spread over 8 component sets, so
// the difference shows what crossing between tables costs.
void IterateMixed(benchmark::State& state) {
    Register();
    World world;
    Populate(world, kMillion, true);
    for (auto _ : state) {
        world.Q().For<Position, Velocity>([](Position& p, Velocity& v) { Move(p, v); });
        benchmark::ClobberMemory();
    }
    PerEntity(state, kMillion);
}

void DeferredAdd(benchmark::State& state) {
    Register();
    World world;
    const std::vector<Entity> entities = Populate(world, kHundredThousand);
    auto addAll = [&] {
        world.Q().Exclude<Health>().For<Position, Velocity>(
            [](Entity e, Position&, Velocity&) { e.AddComponent<Health>({1}); });
    };
    // Warm: the command lists and the destination table reach their size once.
    addAll();
    for (const Entity& e : entities) e.RemoveComponent<Health>();
    for (auto _ : state) {
        addAll();
        state.PauseTiming();
        // The query excludes Health, so without this removal the next pass would match no entity
        // and time an empty walk. It is untimed because only the addition is measured.
        for (const Entity& e : entities) e.RemoveComponent<Health>();
        state.ResumeTiming();
    }
    PerEntity(state, kHundredThousand);
}

// Needs no Register, since no world is involved. It runs the same Move over two contiguous arrays,
// which gives the iteration benchmarks their lower bound.
void PlainVector(benchmark::State& state) {
    std::vector<Position> positions(kMillion);
    std::vector<Velocity> velocities(kMillion, Velocity{1, 2, 3});
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) Move(positions[i], velocities[i]);
        benchmark::ClobberMemory();
    }
    PerEntity(state, kMillion);
}

// AddRemove's floor: the same moves between two tables of plain arrays, everything known to the
// compiler (no chunks, no type erasure, no handles to check).
void PlainAddRemove(benchmark::State& state) {
    struct Table {
        std::vector<Position> positions;
        std::vector<Velocity> velocities;
        std::vector<Health> healths;
        std::vector<int> ids;
        int count = 0;
    };
    struct Slot {
        int row;
        int table;
    };
    const auto n = static_cast<std::size_t>(kHundredThousand);
    Table two{std::vector<Position>(n), std::vector<Velocity>(n), {}, std::vector<int>(n), 0};
    Table three{std::vector<Position>(n), std::vector<Velocity>(n), std::vector<Health>(n),
                std::vector<int>(n), 0};
    std::vector<Slot> slots(n);
    for (int i = 0; i < kHundredThousand; ++i) {
        two.positions[static_cast<std::size_t>(i)] = {float(i), 0, 0};
        two.velocities[static_cast<std::size_t>(i)] = {1, 2, 3};
        two.ids[static_cast<std::size_t>(i)] = i;
        slots[static_cast<std::size_t>(i)] = {i, 0};
    }
    two.count = kHundredThousand;
    // One entity from `from` to `to`, its last row filling the hole, as an archetype move does.
    auto move = [&](Table& from, Table& to, int id, bool gainsHealth) {
        Slot& slot = slots[static_cast<std::size_t>(id)];
        const auto r = static_cast<std::size_t>(slot.row);
        const auto row = static_cast<std::size_t>(to.count++);
        to.ids[row] = id;
        to.positions[row] = from.positions[r];
        to.velocities[row] = from.velocities[r];
        if (gainsHealth) to.healths[row] = {1};
        const auto last = static_cast<std::size_t>(--from.count);
        if (r != last) {
            from.positions[r] = from.positions[last];
            from.velocities[r] = from.velocities[last];
            if (!gainsHealth) from.healths[r] = from.healths[last];
            from.ids[r] = from.ids[last];
            slots[static_cast<std::size_t>(from.ids[r])].row = static_cast<int>(r);
        }
        slot = {static_cast<int>(row), gainsHealth ? 1 : 0};
    };
    for (auto _ : state) {
        for (int id = 0; id < kHundredThousand; ++id) move(two, three, id, true);
        for (int id = 0; id < kHundredThousand; ++id) move(three, two, id, false);
        benchmark::ClobberMemory();
    }
    PerEntity(state, kHundredThousand);
}

BENCHMARK(Create)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateWithTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(Iterate2)->Unit(benchmark::kMillisecond);
BENCHMARK(Iterate2Entity)->Unit(benchmark::kMillisecond);
BENCHMARK(AddRemove)->Unit(benchmark::kMillisecond);
BENCHMARK(Destroy)->Unit(benchmark::kMillisecond);
BENCHMARK(IterateMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(DeferredAdd)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainVector)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainAddRemove)->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
