// Authoring scripts of currency data, the counters that follow it and the spawners of its
// particles. The data entity is named by its entity-bound scene object; a binding batch
// creates all its entities before setting any up, so it may be bound in the same batch.
//
//   coins->AddScript<Bridge::GameObjectEntity>();
//   coins->AddScript<CurrencyDataSerialized>();
//   label->AddScript<CurrencyReferenceSerialized>()->intDisplayDataEntity = coinsEntity;
#pragma once

#include <optional>
#include <string>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/serialized_component.h"
#include "korvan/ui/currency_data_comp.h"
#include "korvan/ui/currency_reference_comp.h"
#include "korvan/ui/currency_spawner_comp.h"
#include "platform/object/ref.h"

namespace Korvan::UI {

class CurrencyDataSerialized : public Bridge::SerializedComponent<CurrencyDataComp> {};

class CurrencyReferenceSerialized : public Bridge::SerializedComponent<CurrencyReferenceComp> {
public:
    Platform::Ref<Bridge::GameObjectEntity> intDisplayDataEntity;

    CurrencyReferenceComp GetComponent() override;
};

class CurrencySpawnerSerialized : public Bridge::SerializedComponent<CurrencySpawnerComp> {
public:
    Platform::Ref<Bridge::GameObjectEntity> currencyDataEntity;

    CurrencySpawnerComp GetComponent() override;
    // "currencyPerCurrencyParticle must be greater than 0" when it is not.
    std::optional<std::string> CH_Validate() const;
};

}  // namespace Korvan::UI
