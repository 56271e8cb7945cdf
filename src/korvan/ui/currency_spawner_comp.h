// CurrencySpawnerComp: turns one currency's pending amount into particles that fly from
// spawnPos to targetPos; CurrencyUISystem spawns them and counts them home.
//
//   CurrencySpawnerComp& flight = spawner.GetComponent<CurrencySpawnerComp>();
//   flight.currencyPerCurrencyParticle = 10;  // one coin particle carries ten
#pragma once

#include "korvan/core/float_range.h"
#include "korvan/ecs/entity.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/resources/template.h"

namespace Korvan::UI {

struct CurrencySpawnerComp {
    // Particles live under it, and their curves stay within it.
    Platform::Ref<Platform::RectTransform> container;
    Platform::Ref<Platform::RectTransform> spawnPos;
    Platform::Ref<Platform::RectTransform> targetPos;
    // An entity-bound particle; destroying it on arrival is its own business.
    Platform::Template prefab;
    // Seconds of each flight.
    Core::FloatRange movementDuration{0.5f, 1.0f};
    int currencyPerCurrencyParticle = 1;
    // Only the spawners of the highest priority with something to show spawn.
    int priority = 0;
    Ecs::Entity currencyDataEntity = Ecs::Entity::Null;
    int liveParticles = 0;
    bool pause = false;
};

}  // namespace Korvan::UI
