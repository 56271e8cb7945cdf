// The grid demonstration's board filling and its clicks.
#include "korvan/grid/grid_fall_example_system.h"

#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/filter.h"
#include "korvan/grid/grid_prefab_references.h"
#include "korvan/input/finger_input.h"
#include "platform/input/input.h"
#include "platform/input/key_code.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"

namespace Korvan::Grid {

using Platform::Vector2Int;

// The caller must pass a cell on the board that may be overwritten, since neither is tested here.
// If no entity comes back, the cell keeps what it held.
void GridFallExampleSystem::Place(GridComp& grid, Vector2Int cell, const Platform::Template& item) {
    const Ecs::Entity entity = Bridge::GameObjectEntityCreation::Instantiate(
        world(), item, grid.GridPosToWorldPos(cell), Platform::Quaternion::identity());
    if (entity.IsNull()) {
        Platform::Log::Error("Grid example: the item template \"{}\" made no entity", item.name());
        return;
    }
    grid.SetCell(entity, cell);
}

void GridFallExampleSystem::Remove(GridComp& grid, Vector2Int cell) {
    // The bounds test comes first, so that IsEmpty is asked only about cells on the board.
    if (grid.description().IsOutOfBounds(cell) || grid.IsEmpty(cell)) return;
    const Ecs::Entity entity = grid.GetCell(cell);
    // The handle leaves the board before the entity is destroyed, so the cell does not keep a
    // handle to a dead item. One that has already died elsewhere is only cleared from its cell.
    grid.SetEmpty(cell);
    if (entity.IsAlive()) entity.Destroy();
}

void GridFallExampleSystem::Awake() {
    const GridPrefabReferences* references = GetInjection<GridPrefabReferences>();
    if (references == nullptr) return;
    Q().For<GridComp>([&](GridComp& grid) {
        // Cells are written without asking whether they are empty, so whatever a cell held before
        // is replaced.
        for (Vector2Int cell : grid.description().IterateBottomLeftToTopRight())
            Place(grid, cell, references->gridItemPrefab);
    });
}

void GridFallExampleSystem::Update() {
    const Input::Finger finger = Input::FingerInput::Default();
    if (!finger.downThisFrame) return;
    const GridPrefabReferences* references = GetInjection<GridPrefabReferences>();
    if (references == nullptr) return;
    // The finger is projected onto the z = 0 plane, so the hit matches a board standing in that
    // plane.
    const Platform::Vector3 p = finger.HitZ(0);
    const bool control = Platform::Input::GetKey(Platform::KeyCode::LeftControl);
    const bool shift = Platform::Input::GetKey(Platform::KeyCode::LeftShift);
    Q().For<GridComp>([&](GridComp& grid) {
        const Vector2Int cell = grid.WorldPosToGridPos(p);
        if (control) {
            // Each call does its own bounds test. On a board of 10 rows, a click at row 10 skips
            // that cell and still removes the item in row 9.
            Remove(grid, cell);
            Remove(grid, cell + Vector2Int{0, -1});
            return;
        }
        if (grid.description().IsOutOfBounds(cell) || !grid.IsEmpty(cell)) return;
        Place(grid, cell,
              shift ? references->gridItemPrefab : references->gridItemNotFallingPrefab);
    });
}

}  // namespace Korvan::Grid
