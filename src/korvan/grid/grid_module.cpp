// The module's component registrations.
#include "korvan/grid/grid_module.h"

#include "korvan/ecs/component_id_manager.h"
#include "korvan/grid/grid_comp.h"
#include "korvan/grid/grid_fall_comp.h"
#include "korvan/grid/grid_item_comp.h"
#include "korvan/grid/grid_node_comp.h"
#include "korvan/grid/grid_position_comp.h"
#include "korvan/grid/grid_prefab_canvas_comp.h"

namespace Korvan::Grid {

// Hands the module's component types to the component id manager one after another. The header
// documents the same sequence, so a type added or moved here has to be changed there too.
void RegisterComponents() {
    using Ecs::ComponentIdManager;
    ComponentIdManager::Register<GridComp>();
    ComponentIdManager::Register<GridPositionComp>();
    ComponentIdManager::Register<GridNodeComp>();
    ComponentIdManager::Register<GridPrefabCanvasComp>();
    ComponentIdManager::Register<GridFallComp>();
    // A marker without fields is registered just like a component with data.
    ComponentIdManager::Register<GridItemComp>();
}

}  // namespace Korvan::Grid
