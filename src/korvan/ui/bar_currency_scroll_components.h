// Registration of the UI module's bar, currency and scroll view components.
//
//   RegisterBarCurrencyAndScrollComponents();   // from UI::RegisterComponents, in its place
#pragma once

namespace Korvan::UI {

// Registers BarComp, BarPointsComp, CurrencyDataComp, CurrencyReferenceComp,
// CurrencySpawnerComp, InfiniteScrollViewComp, PagedScrollViewComp and PageButtonComp, in that
// order. UI::RegisterComponents calls it.
void RegisterBarCurrencyAndScrollComponents();

}  // namespace Korvan::UI
