// GridSerialized: the authoring script of a grid. Binding gives its entity a GridComp with every
// cell empty, placed by this object's transform.
//
//   GameObject* road = GameObject::Create("Grid");
//   road->AddScript<GameObjectEntity>();
//   auto* grid = road->AddScript<GridSerialized>();
//   grid->component.gridContainer =
//       std::make_shared<GridContainer<Entity>>(GridDescription{{4, 12}, {2, 2}});
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/grid/grid_comp.h"
#include "platform/math/color.h"

namespace Korvan::Grid {

class GridSerialized : public Bridge::SerializedComponent<GridComp> {
public:
    bool showGizmos = true;
    Platform::Color gizmosColor{0, 1, 0, 1};

    // The authored value of a freshly added script: a 3 × 3 board of unit cells on this object,
    // no grid entity, nobody listening.
    void Reset();

    // The authored value with fresh, empty cells and this object's entity. A record left without
    // a container or a transform takes Reset's.
    GridComp GetComponent() override;

    // The development overlay: the cell outlines and the corner cells' indices.
    void OnDrawGizmos();
};

}  // namespace Korvan::Grid
