// The bar, currency and scroll view component registrations.
#include "korvan/ui/bar_currency_scroll_components.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/ui/bar_comp.h"
#include "korvan/ui/bar_points_comp.h"
#include "korvan/ui/currency_data_comp.h"
#include "korvan/ui/currency_reference_comp.h"
#include "korvan/ui/currency_spawner_comp.h"
#include "korvan/ui/infinite_scroll_view_comp.h"
#include "korvan/ui/page_button_comp.h"
#include "korvan/ui/paged_scroll_view_comp.h"

namespace Korvan::UI {

// Adds eight UI component types to the ECS id manager in one fixed sequence, the one the header
// spells out. It has no condition and no guard against a second call, so when and how often it
// runs is up to the caller. A new type belongs both here and in the header's list.
void RegisterBarCurrencyAndScrollComponents() {
    using Ecs::ComponentIdManager;
    ComponentIdManager::Register<BarComp>();
    ComponentIdManager::Register<BarPointsComp>();
    ComponentIdManager::Register<CurrencyDataComp>();
    ComponentIdManager::Register<CurrencyReferenceComp>();
    ComponentIdManager::Register<CurrencySpawnerComp>();
    ComponentIdManager::Register<InfiniteScrollViewComp>();
    ComponentIdManager::Register<PagedScrollViewComp>();
    ComponentIdManager::Register<PageButtonComp>();
}

}  // namespace Korvan::UI
