// GridDebug: development drawings of a grid (cell outlines, cell indices) through KorDebug.
// Nothing is drawn for a grid whose transform is gone, nor outside development mode.
//
//   GridDebug::DrawCells(grid, Platform::Color::green(), 0);   // this frame, in development mode
#pragma once

#include "korvan/grid/grid_comp.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector2_int.h"

namespace Korvan::Grid {

struct GridDebug {
    // Every cell's outline, bottom-left to top-right, in the board's plane.
    static void DrawCells(const GridComp& gridComp, Platform::Color color, float duration);
    static void DrawCell(const GridComp& gridComp, Platform::Vector2Int gridPos,
                         Platform::Color color, float duration);
    // The outline grown by margin (x across, y along the board).
    static void DrawCellWithOffset(const GridComp& gridComp, Platform::Vector2Int gridPos,
                                   Platform::Vector2 margin, Platform::Color color, float duration);

    // "x,y" at each cell's top-left corner, for this frame.
    static void DrawCellIndices(const GridComp& gridComp, Platform::Color color);
    static void DrawCellIndicesOnGizmos(const GridComp& gridComp, Platform::Color color);
    // The same for the four corner cells only.
    static void DrawCornerIndices(const GridComp& gridComp, Platform::Color color);
    static void DrawCornerIndicesOnGizmos(const GridComp& gridComp, Platform::Color color);

    static constexpr int kIndexFontSize = 14;
};

}  // namespace Korvan::Grid
