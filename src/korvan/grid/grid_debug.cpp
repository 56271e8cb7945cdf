// Cell outlines and index labels of a grid, as debug lines and texts.
#include "korvan/grid/grid_debug.h"

#include <fmt/format.h>

#include "korvan/core/kor_debug.h"
#include "platform/math/quaternion.h"

namespace Korvan::Grid {

using Core::KorDebug;
using Platform::Color;
using Platform::Vector2;
using Platform::Vector2Int;

namespace {

// KorDebug lays a rectangle in its rotation's right-forward plane; a quarter turn about x brings
// that plane onto the board's local XY plane.
Platform::Quaternion BoardRotation(const Platform::Transform& t) {
    // The quarter turn is the right-hand operand, so it acts in the board's local frame before the
    // board's own rotation. With the operands swapped, a tilted board could get its outlines in
    // the wrong plane.
    return t.rotation() * Platform::Quaternion::Euler(90, 0, 0);
}

// The transform is fetched and tested before any world position is asked for, so a grid whose
// transform is gone draws nothing. The size goes to KorDebug as given: no transform scale is
// applied to it here.
void DrawRectAt(const GridComp& grid, Vector2Int pos, Vector2 size, Color color, float duration) {
    const Platform::Transform* t = grid.gridTransform.get();
    if (!t) return;
    KorDebug::DrawRect(grid.GridPosToWorldPos(pos), size, BoardRotation(*t), color, duration);
}

enum class Which { All, Corners };
enum class Where { Debug, Gizmos };

// The four public index drawings share this walk and differ only in the cell filter and the
// drawing target.
void DrawIndices(const GridComp& grid, Color color, Which which, Where where) {
    if (!grid.gridTransform) return;
    const GridDescription& d = grid.description();
    for (Vector2Int pos : d.IterateBottomLeftToTopRight()) {
        // The test runs once per cell, so corners that coincide give one label: a 1 x 5 board gets
        // two labels, "0,0" and "0,4", not four.
        if (which == Which::Corners && !d.IsCorner(pos)) continue;
        std::string text = fmt::format("{0},{1}", pos.x, pos.y);
        Platform::Vector3 at = grid.LocalToWorld(d.GetCellTopLeftLocal(pos));
        if (where == Where::Gizmos)
            KorDebug::DrawTextOnGizmos(text, at, color, GridDebug::kIndexFontSize);
        else
            KorDebug::DrawText(text, at, color, GridDebug::kIndexFontSize);
    }
}

}  // namespace

void GridDebug::DrawCells(const GridComp& gridComp, Color color, float duration) {
    if (!gridComp.gridTransform) return;
    const GridDescription& d = gridComp.description();
    for (Vector2Int pos : d.IterateBottomLeftToTopRight())
        DrawRectAt(gridComp, pos, d.cellSize, color, duration);
}

void GridDebug::DrawCell(const GridComp& gridComp, Vector2Int gridPos, Color color,
                         float duration) {
    DrawRectAt(gridComp, gridPos, gridComp.description().cellSize, color, duration);
}

void GridDebug::DrawCellWithOffset(const GridComp& gridComp, Vector2Int gridPos, Vector2 margin,
                                   Color color, float duration) {
    // The centre stays put, so margin is the total growth, half on each side: a 2 x 2 cell with
    // margin (0.5, 0.5) gives a 2.5 x 2.5 outline, 0.25 beyond each edge.
    DrawRectAt(gridComp, gridPos, gridComp.description().cellSize + margin, color, duration);
}

void GridDebug::DrawCellIndices(const GridComp& gridComp, Color color) {
    DrawIndices(gridComp, color, Which::All, Where::Debug);
}

void GridDebug::DrawCellIndicesOnGizmos(const GridComp& gridComp, Color color) {
    DrawIndices(gridComp, color, Which::All, Where::Gizmos);
}

void GridDebug::DrawCornerIndices(const GridComp& gridComp, Color color) {
    DrawIndices(gridComp, color, Which::Corners, Where::Debug);
}

void GridDebug::DrawCornerIndicesOnGizmos(const GridComp& gridComp, Color color) {
    DrawIndices(gridComp, color, Which::Corners, Where::Gizmos);
}

}  // namespace Korvan::Grid
