// GridPositionSerialized: authors the cell an object stands in and the grid it belongs to.
//
//   auto* at = car->AddScript<GridPositionSerialized>();
//   at->gridSerialized = board;                    // the scene's GridSerialized
//   at->component.gridPos = {1, 3};
#pragma once

#include "korvan/bridge/serialized_component.h"
#include "korvan/grid/grid_position_comp.h"
#include "korvan/grid/grid_serialized.h"
#include "platform/object/ref.h"

namespace Korvan::Grid {

class GridPositionSerialized : public Bridge::SerializedComponent<GridPositionComp> {
public:
    Platform::Ref<GridSerialized> gridSerialized;
    // For placement tools: whether the object is kept on its cell's centre while edited.
    bool snap = true;

    // Takes the scene's grid, as a freshly added script does.
    void Reset();

    // With a grid set, gridEntity is that grid object's entity (bound in the same batch or
    // earlier); gridPos stays as authored.
    GridPositionComp GetComponent() override;
};

}  // namespace Korvan::Grid
