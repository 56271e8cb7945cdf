// CurrencyReferenceComp: a display that follows a currency data entity, remembering the value
// it shows so it redraws only on a change.
//
//   bool first = false;
//   if (counter.Update(data.value, first)) label->SetText(data.value.str());   // changed
#pragma once

#include "korvan/ecs/entity.h"
#include "korvan/ui/currency_data_comp.h"

namespace Korvan::UI {

struct CurrencyReferenceComp {
    Ecs::Entity currencyDataEntity = Ecs::Entity::Null;
    BigInteger value;
    bool assigned = false;

    // True when newValue differs from the value shown; firstAssignment tells the very first
    // call apart, when even an equal value has never been drawn.
    bool Update(const BigInteger& newValue, bool& firstAssignment) {
        firstAssignment = !assigned;
        assigned = true;
        if (value == newValue) return false;
        value = newValue;
        return true;
    }
};

}  // namespace Korvan::UI
