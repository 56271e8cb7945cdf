// The finish line's squares and the fade of the lanes past it.
#include "game/content/finish_line.h"

#include "game/content/road_pieces.h"
#include "game/spawn/fake_road_system.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/object/game_object.h"

namespace Game {
namespace {

using Platform::Color;
using Platform::MeshRenderer;
using Platform::Primitive;
using Platform::Vector3;

constexpr Color kChequerDark{0.08f, 0.08f, 0.09f};
// Four squares to a lane, three rows deep.
constexpr int kSquaresPerLane = 4;
constexpr int kSquareRows = 3;
// Above the lane paint (0) and below a held car's glow (0.02), the white squares over the dark.
constexpr float kBandHeight = 0.008f;
constexpr float kSquareHeight = 0.014f;
// How much of the lane paint each strip past the line hides, then all of it.
constexpr float kFadeSteps[] = {0.35f, 0.6f, 0.85f, 1.0f};

}  // namespace

void BuildFinishLine(const Korvan::Grid::GridDescription& board) {
    const Platform::Vector2 size = board.Size();
    const float road = size.x + board.cellSize.x;  // the asphalt, a half lane beside each side line
    const float square = board.cellSize.x / kSquaresPerLane;
    const float depth = square * kSquareRows;
    const float top = size.y * 0.5f;

    Platform::GameObject* go = Platform::GameObject::Create("FinishLine");
    go->AddScript<MeshRenderer>(Primitive::Plane, kChequerDark,
                                Vector3{0, kBandHeight, top - depth * 0.5f},
                                Vector3{road, 1, depth});
    const int across = (board.size.x + 1) * kSquaresPerLane;
    for (int row = 0; row < kSquareRows; ++row)
        for (int i = row % 2; i < across; i += 2)
            go->AddScript<MeshRenderer>(Primitive::Plane, kRoadPaint,
                                        Vector3{-0.5f * road + (i + 0.5f) * square, kSquareHeight,
                                                top - depth + (row + 0.5f) * square},
                                        Vector3{square, 1, square});

    // Between the side lines, strips of asphalt ever less see-through, the last one to the road's
    // far end.
    const float lanes = size.x - kRoadLineWidth;
    const float strip = board.cellSize.y * 0.5f;
    const float farEnd = FakeRoadSystem::kFrontZ - kRoadPieceLength * 0.5f;
    float from = top;
    for (float alpha : kFadeSteps) {
        const float to = alpha < 1.0f ? from + strip : farEnd;
        Color cover = kRoadAsphalt;
        cover.a = alpha;
        go->AddScript<MeshRenderer>(Primitive::Plane, cover,
                                    Vector3{0, kBandHeight, (from + to) * 0.5f},
                                    Vector3{lanes, 1, to - from});
        from = to;
    }
}

}  // namespace Game
