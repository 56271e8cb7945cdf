// The grid-only demonstration scene: a board standing upright in front of the camera (world XY
// plane), full of items that travel up it under grid fall, run by GridLevelController. Clicks
// add and remove items (GridFallExampleSystem).
//
//   Korvan::Grid::RegisterGridFallExampleScene();
//   Platform::SceneManager::LoadScene(Korvan::Grid::kGridFallExampleScene);
#pragma once

#include "platform/resources/template.h"

namespace Korvan::Grid {

inline constexpr const char* kGridFallExampleScene = "GridFallExample";
inline constexpr const char* kGridItemTemplate = "GridItem";
inline constexpr const char* kGridItemNotFallingTemplate = "GridItemNotFalling";

// Board of the demonstration: columns, rows, cell size and the items' speed.
inline constexpr int kGridFallExampleColumns = 6;
inline constexpr int kGridFallExampleRows = 10;
inline constexpr float kGridFallExampleCellSize = 1.0f;
inline constexpr float kGridFallExampleItemSpeed = 4.0f;

// A travelling item, and one that holds its cell.
const Platform::Template& GridItemTemplate();
const Platform::Template& GridItemNotFallingTemplate();

// Builds the scene's objects into the scene being built.
void BuildGridFallExampleScene();

// Registers the scene under kGridFallExampleScene.
void RegisterGridFallExampleScene();

}  // namespace Korvan::Grid
