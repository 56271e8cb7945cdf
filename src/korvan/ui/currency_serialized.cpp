// The currency authoring scripts: data entities from their scene objects, content checks.
#include "korvan/ui/currency_serialized.h"

namespace Korvan::UI {

// Copies the authored component and resolves its data entity from the referenced scene object when
// GetComponent runs, so that object needs its entity by then; an empty reference gives
// Entity::Null.
CurrencyReferenceComp CurrencyReferenceSerialized::GetComponent() {
    CurrencyReferenceComp made = component;
    made.currencyDataEntity =
        intDisplayDataEntity ? intDisplayDataEntity->entity : Ecs::Entity::Null;
    return made;
}

CurrencySpawnerComp CurrencySpawnerSerialized::GetComponent() {
    CurrencySpawnerComp made = component;
    made.currencyDataEntity = currencyDataEntity ? currencyDataEntity->entity : Ecs::Entity::Null;
    return made;
}

std::optional<std::string> CurrencySpawnerSerialized::CH_Validate() const {
    // SplitIntoParticles returns nothing for such a share, so the spawner would launch no
    // particles.
    if (component.currencyPerCurrencyParticle <= 0)
        return "currencyPerCurrencyParticle must be greater than 0";
    return std::nullopt;
}

}  // namespace Korvan::UI
