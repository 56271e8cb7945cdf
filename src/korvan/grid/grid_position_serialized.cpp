// Linking an authored cell to its grid's entity.
#include "korvan/grid/grid_position_serialized.h"

#include "korvan/bridge/game_object_entity.h"
#include "platform/object/game_object.h"
#include "platform/scene/find_objects.h"

namespace Korvan::Grid {

// Ties an authored cell to its grid's entity: Reset picks a grid from the scene, and GetComponent
// looks up that grid's entity each time it is called.
void GridPositionSerialized::Reset() {
    gridSerialized = Platform::FindObjectOfType<GridSerialized>(true);
}

GridPositionComp GridPositionSerialized::GetComponent() {
    if (GridSerialized* grid = gridSerialized.get()) {
        const auto* goe = grid->gameObject()->GetScript<Bridge::GameObjectEntity>();
        // A grid object without a GameObjectEntity gives Null, replacing any earlier value.
        component.gridEntity = goe ? goe->entity : Ecs::Entity::Null;
    }
    return component;
}

}  // namespace Korvan::Grid
