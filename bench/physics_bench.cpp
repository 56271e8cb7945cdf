// Speed of one physics step: a road of static cell triggers with cars standing on it, the
// shape a level's contacts would take.
#include <benchmark/benchmark.h>

#include "platform/app/program_state.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace Platform;

// `cells` static triggers in rows of 4, and `cars` bodies among them.
void BuildRoad(int cells, int cars) {
    for (int i = 0; i < cells; ++i) {
        GameObject* cell = GameObject::Create("Cell");
        cell->transform()->SetPosition(
            {static_cast<float>(i % 4) * 2, 0, static_cast<float>(i / 4) * 2});
        cell->AddScript<BoxCollider>(Vector3::zero(), Vector3{1.8f, 1, 1.8f})->isTrigger = true;
    }
    for (int i = 0; i < cars; ++i) {
        GameObject* car = GameObject::Create("Car");
        car->transform()->SetPosition(
            {static_cast<float>(i % 4) * 2, 0, static_cast<float>(i / 4) * 3});
        car->AddScript<BoxCollider>(Vector3::zero(), Vector3{1, 1, 2});
        car->AddScript<Rigidbody>();
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetEcho(false);
    ProgramState::ResetEngine();
    BuildRoad(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Physics::Simulate(0.02f);
        benchmark::DoNotOptimize(Physics::contactCount());
    }
    state.counters["contacts"] = Physics::contactCount();
    // Time per collider: flat when a step grows linearly with the road.
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(state.iterations()) *
                               static_cast<double>(state.range(0) + state.range(1)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ProgramState::ResetEngine();
}
// A level's size, then roads of 500 to 16,000 cell triggers under the same 40 cars.
BENCHMARK(BM_PhysicsStep)
    ->Args({48, 8})
    ->Args({500, 40})
    ->Args({1000, 40})
    ->Args({2000, 40})
    ->Args({4000, 40})
    ->Args({8000, 40})
    ->Args({16000, 40})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
