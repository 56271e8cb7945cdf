// The grid's authored defaults, its binding and its development overlay.
#include "korvan/grid/grid_serialized.h"

#include <memory>

#include "korvan/bridge/game_object_entity.h"
#include "korvan/grid/grid_debug.h"
#include "platform/object/game_object.h"

namespace Korvan::Grid {

namespace {

std::shared_ptr<GridContainer<Ecs::Entity>> DefaultCells() {
    return std::make_shared<GridContainer<Ecs::Entity>>(GridDescription{{3, 3}, {1, 1}});
}

}  // namespace

void GridSerialized::Reset() {
    component = GridComp{};
    component.gridContainer = DefaultCells();
    component.gridTransform = transform();
}

GridComp GridSerialized::GetComponent() {
    if (!component.gridContainer) component.gridContainer = DefaultCells();
    if (!component.gridTransform) component.gridTransform = transform();
    // Fresh cells on every binding, so a pooled grid starts empty again.
    component.InitializeCells();
    const auto* own = gameObject()->GetScript<Bridge::GameObjectEntity>();
    component.gridEntity = own ? own->entity : Ecs::Entity::Null;
    return component;
}

void GridSerialized::OnDrawGizmos() {
    if (!showGizmos || !component.gridTransform || !component.gridContainer) return;
    GridDebug::DrawCells(component, gizmosColor, 0);
    GridDebug::DrawCornerIndicesOnGizmos(component, gizmosColor);
}

}  // namespace Korvan::Grid
