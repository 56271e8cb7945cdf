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
    ProgramState::ResetEngine();
}
BENCHMARK(BM_PhysicsStep)->Args({48, 8})->Args({400, 40})->Args({4000, 200});

}  // namespace
