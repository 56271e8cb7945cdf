// Entity tweens at scale: TweenSystem.Update over 10,000 bound entities, each playing a
// two-track chain shaped like a car's line change (a slide, and a 15-degree swerve out and back
// ending in a callback). Reports nanoseconds per entity per frame and heap allocations per
// frame; the global allocator of this binary counts them.
//
//   cmake --preset release && cmake --build --preset release --target tween_bench
//   ./build/release/bench/tween_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/entity_lookups.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/ecs.h"
#include "korvan/korvan_setup.h"
#include "korvan/tween/easing.h"
#include "korvan/tween/entity_tween_extensions.h"
#include "korvan/tween/tween_comp.h"
#include "korvan/tween/tween_system.h"
#include "platform/app/program_state.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "support/counting_allocator.h"

// Every allocation of this binary counts.
[[maybe_unused]] const bool kCountAll = (TestSupport::AllocationCount::counting = true);
using TestSupport::AllocationCount;

namespace {

using namespace Korvan;
using Platform::Vector3;

constexpr int kEntities = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// A level's worth of bound cars on a headless engine.
class Level {
public:
    Level() {
        Platform::Log::Capture quiet;
        Platform::ProgramState::ResetEngine();
        engine_ = std::make_unique<Platform::Engine>(backend_);
        Platform::ProgramState::ResetFramework();
        RegisterAllComponents();
        Ecs::ComponentIdManager::Init();
        world = std::make_unique<Ecs::World>(64);
        systems = std::make_unique<Ecs::SystemManager>(*world);
        cars.reserve(kEntities);
        for (int i = 0; i < kEntities; ++i) {
            Platform::GameObject* go = Platform::GameObject::Create("Car");
            go->transform()->SetPosition({static_cast<float>(i % 4) * 2, 0, i / 4 * 2.0f});
            cars.push_back(Bridge::GameObjectEntityCreation::BindToEntity(go, *world));
        }
    }
    ~Level() {
        systems.reset();
        world.reset();
        Platform::ProgramState::ResetEngine();
    }

    // The line change: slide one line right while swerving out and back.
    void StartChains(float duration) {
        for (Ecs::Entity car : cars) {
            const Vector3 target = Bridge::GetTransform(car)->position() + Vector3{2, 0, 0};
            Tween::EntityTweenExtensions::Tween(car, false)
                .MoveTo(duration, target, Tween::Easing::SmoothStop2)
                .And(false)
                .Rotate(duration / 2, Vector3::up(), 15, Tween::Easing::SmoothStop2)
                .Rotate(duration / 2, Vector3::up(), -15, Tween::Easing::SmoothStart2)
                .AddCallback([this] { ++callbacks; });
        }
    }

    void Frame() {
        Platform::Time::BeginFrame(kFrame);
        systems->Get<Tween::TweenSystem>().Update();
    }

    std::unique_ptr<Ecs::World> world;
    std::unique_ptr<Ecs::SystemManager> systems;
    std::vector<Ecs::Entity> cars;
    long callbacks = 0;

private:
    Platform::HeadlessBackend backend_;
    std::unique_ptr<Platform::Engine> engine_;
};

void Report(benchmark::State& state, long allocations) {
    state.counters["per_entity"] = benchmark::Counter(
        kEntities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Chains long enough to play through the whole run: every frame advances 10,000 runners.
void BM_TweenSystemUpdate(benchmark::State& state) {
    Level level;
    level.StartChains(1e6f);
    level.Frame();
    const long before = AllocationCount::allocations;
    for (auto _ : state) level.Frame();
    Report(state, AllocationCount::allocations - before);
}
BENCHMARK(BM_TweenSystemUpdate)->Unit(benchmark::kMicrosecond);

// The real 0.4 s chain, started again on every car once the last one has finished: the frames
// that build 10,000 chains and remove 10,000 components are in the average too.
void BM_TweenLineChangeCycle(benchmark::State& state) {
    Level level;
    auto cycle = [&level] {
        level.StartChains(0.4f);
        while (level.world->HasComponent<Tween::TweenComp>(level.cars.back().id)) level.Frame();
    };
    cycle();  // warm-up: the recycled storage and the world's tables reach their size
    const long before = AllocationCount::allocations;
    int frames = 0;
    for (auto _ : state) {
        if (!level.world->HasComponent<Tween::TweenComp>(level.cars.back().id))
            level.StartChains(0.4f);
        level.Frame();
        ++frames;
    }
    Report(state, AllocationCount::allocations - before);
    benchmark::DoNotOptimize(level.callbacks);
}
BENCHMARK(BM_TweenLineChangeCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
