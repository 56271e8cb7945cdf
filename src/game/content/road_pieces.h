// The road under the grid: pieces laid end to end along world z that the road scrolling moves
// toward the camera and wraps back to the front, 107.5 units ahead, once past z = -37.5. Five
// pieces of 21.5 units fill that loop without a gap.
#pragma once

#include "korvan/grid/grid_description.h"
#include "platform/math/color.h"
#include "platform/resources/template.h"

namespace Game {

inline constexpr const char* kRoadPieceTemplate = "RoadPiece";
inline constexpr int kRoadPieceCount = 5;
inline constexpr float kRoadPieceLength = 21.5f;
// Centre of the rearmost piece.
inline constexpr float kRoadFirstPieceZ = -37.5f + kRoadPieceLength * 0.5f;

inline constexpr Platform::Color kRoadAsphalt{0.22f, 0.23f, 0.25f};
inline constexpr Platform::Color kRoadPaint{0.92f, 0.92f, 0.88f};
inline constexpr float kRoadLineWidth = 0.12f;

const Platform::Template& RoadPieceTemplate();

// The pieces of the road under the board, its lanes painted on, as scene objects.
void BuildRoad(const Korvan::Grid::GridDescription& board);

}  // namespace Game
