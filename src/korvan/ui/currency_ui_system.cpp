// The currency flights' frame: priorities, spawning, counting particles home.
#include "korvan/ui/currency_ui_system.h"

#include <algorithm>
#include <limits>

#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/bridge/transform_comp.h"
#include "korvan/tween/entity_tween_extensions.h"
#include "korvan/ui/currency_spawner_comp.h"
#include "korvan/ui/ui_move_curved.h"
#include "platform/log/log.h"

namespace Korvan::UI {

using Ecs::Entity;

// Moves earned currency onto the counter in particles. Update first finds the highest busy
// priority, then reserves amounts for the spawners at that level by raising liveParticleValues,
// and only after the iteration calls Launch for each recorded flight. Launch makes the particle
// and starts its curved tween, whose callback lowers the data entity's two counts and the
// spawner's liveParticles. Each reservation has to be undone once, by the landing or by Launch's
// failure path, or the amount would stay hidden.
int CurrencyUISystem::PendingAmount(const CurrencyDataComp& data) {
    const BigInteger pending = data.notReadyToBeDisplayed - data.liveParticleValues;
    static const BigInteger kMin = std::numeric_limits<int>::min();
    static const BigInteger kMax = std::numeric_limits<int>::max();
    // Flights are counted in ints: a larger pending amount goes out in several rounds.
    if (pending < kMin) return std::numeric_limits<int>::min();
    if (pending > kMax) return std::numeric_limits<int>::max();
    return pending.convert_to<int>();
}

void CurrencyUISystem::SplitIntoParticles(int amount, int perParticle, std::vector<int>& out) {
    out.clear();
    if (perParticle <= 0 || amount <= 0) return;
    const int n = amount / perParticle;
    for (int i = 0; i < n; ++i) out.push_back(perParticle);
    // The last particle takes what the division left over: 25 at 10 each gives n = 2, so 10 and 25
    // - 10 * 1 = 15. An amount of 7 gives n = 0, and the guard keeps back() off an empty vector.
    if (n > 0) out.back() = amount - perParticle * (n - 1);
}

namespace {

// Pending amount of the spawner's currency; false when its data entity is gone.
bool PendingOf(const CurrencySpawnerComp& spawner, int& pending) {
    const Entity& data = spawner.currencyDataEntity;
    if (!data.IsAlive() || !data.HasComponent<CurrencyDataComp>()) return false;
    pending = CurrencyUISystem::PendingAmount(data.GetComponent<CurrencyDataComp>());
    return true;
}

}  // namespace

void CurrencyUISystem::Update() {
    int activeSpawnerWithHighestPriority = 0;
    Q().For<CurrencySpawnerComp>([&](CurrencySpawnerComp& spawner) {
        int pending = 0;
        if (!PendingOf(spawner, pending)) pending = 0;
        // Particles in flight keep a spawner busy after its pending amount reaches 0, so lower
        // priorities wait for the last landing. A paused spawner counts too.
        if (pending != 0 || spawner.liveParticles != 0)
            activeSpawnerWithHighestPriority =
                std::max(activeSpawnerWithHighestPriority, spawner.priority);
    });

    flights_.clear();
    Q().For<CurrencySpawnerComp>([&](Entity entity, CurrencySpawnerComp& spawner) {
        if (spawner.pause || spawner.priority < activeSpawnerWithHighestPriority) return;
        int pending = 0;
        if (!PendingOf(spawner, pending)) return;
        SplitIntoParticles(pending, spawner.currencyPerCurrencyParticle, split_);
        if (split_.empty()) return;
        if (!spawner.prefab.valid() || !spawner.container || !spawner.spawnPos ||
            !spawner.targetPos) {
            Platform::Log::Error(
                "Currency spawner without prefab, container, spawnPos or targetPos");
            return;
        }
        // Counted in flight at once, so a second spawner of the same currency sees it taken.
        CurrencyDataComp& data = spawner.currencyDataEntity.GetComponent<CurrencyDataComp>();
        for (int value : split_) {
            data.liveParticleValues += value;
            spawner.liveParticles += 1;
            flights_.push_back({entity, value});
        }
    });
    // Binding a particle moves archetypes, so they are made once the iteration has ended.
    for (const Flight& flight : flights_) Launch(flight);
    flights_.clear();
}

void CurrencyUISystem::Launch(const Flight& flight) {
    // Copied, not referenced, because Instantiate may move the spawner's row while the template is
    // still in use.
    const Platform::Template prefab = flight.spawner.GetComponent<CurrencySpawnerComp>().prefab;
    const Entity particle = Bridge::GameObjectEntityCreation::Instantiate(world(), prefab);
    // Instantiating may have moved the spawner's row: it is looked up afresh.
    CurrencySpawnerComp& spawner = flight.spawner.GetComponent<CurrencySpawnerComp>();
    CurrencyDataComp& data = spawner.currencyDataEntity.GetComponent<CurrencyDataComp>();
    if (!particle.IsAlive() || !particle.HasComponent<Bridge::TransformComp>() ||
        !spawner.container || !spawner.spawnPos || !spawner.targetPos) {
        Platform::Log::Error("Currency particle template '{}' made no bound object", prefab.name());
        // Gives back the reservation made in Update; notReadyToBeDisplayed still holds the amount,
        // so it is pending again for a later frame.
        data.liveParticleValues -= flight.value;
        spawner.liveParticles -= 1;
        return;
    }
    Platform::Transform* transform = particle.GetComponent<Bridge::TransformComp>().transform;
    transform->SetParent(spawner.container.get(), false);
    const Platform::Vector3 from = spawner.spawnPos->position();
    transform->SetPosition(from);

    Tween::TweenRunner& runner = Tween::EntityTweenExtensions::Tween(particle, false);
    // The callback captures entities and the value instead of component references, which could
    // dangle by the time the flight ends.
    UICurvedMovementExtensions::UIMoveCurved(runner, spawner.movementDuration.Random(),
                                             *spawner.container, from.xy(),
                                             spawner.targetPos->position().xy())
        .AddCallback([spawnerEntity = flight.spawner, dataEntity = spawner.currencyDataEntity,
                      value = flight.value] {
            if (dataEntity.IsAlive() && dataEntity.HasComponent<CurrencyDataComp>()) {
                CurrencyDataComp& landed = dataEntity.GetComponent<CurrencyDataComp>();
                // Lowering both counts by the same value leaves the pending amount alone and
                // raises DisplayValue: with value 100 and both counts at 30, landing 10 turns the
                // shown 70 into 80.
                landed.liveParticleValues -= value;
                landed.notReadyToBeDisplayed -= value;
            }
            // Checked apart from the data entity, so if one of them is gone the other's count
            // still comes down.
            if (spawnerEntity.IsAlive() && spawnerEntity.HasComponent<CurrencySpawnerComp>())
                spawnerEntity.GetComponent<CurrencySpawnerComp>().liveParticles -= 1;
        });
}

}  // namespace Korvan::UI
