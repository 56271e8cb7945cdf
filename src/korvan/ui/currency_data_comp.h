// CurrencyDataComp: one currency's real amount, apart from what the counters show yet. Newly
// earned currency is shown only as its particles land, so the counter climbs with them.
//
//   data.Update(25);                 // earned: the real amount rises now
//   label = data.DisplayValue();     // still the old amount until the particles arrive
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace Korvan::UI {

// Amounts of currency may outgrow 64 bits.
using BigInteger = boost::multiprecision::cpp_int;

struct CurrencyDataComp {
    BigInteger value;
    // Earned but not yet shown.
    BigInteger notReadyToBeDisplayed;
    // Carried by particles in flight; part of notReadyToBeDisplayed.
    BigInteger liveParticleValues;

    BigInteger DisplayValue() const { return value - notReadyToBeDisplayed; }

    void Init(const BigInteger& realValue, const BigInteger& newlyEarnedValue) {
        value = realValue;
        notReadyToBeDisplayed = newlyEarnedValue;
        liveParticleValues = 0;
    }

    void Update(const BigInteger& newlyEarnedValue) {
        value += newlyEarnedValue;
        notReadyToBeDisplayed += newlyEarnedValue;
    }
};

}  // namespace Korvan::UI
