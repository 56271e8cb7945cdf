// The road pieces' recipe and their layout: asphalt, solid side lines and dashed lines between
// the lanes, so the scrolling shows.
#include "game/content/road_pieces.h"

#include "game/spawn/fake_road_serialized.h"
#include "korvan/bridge/game_object_entity.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"

namespace Game {
namespace {

using Platform::MeshRenderer;
using Platform::Primitive;
using Platform::Vector3;

constexpr int kDashesPerPiece = 4;
constexpr float kDashLength = 2.5f;

}  // namespace

const Platform::Template& RoadPieceTemplate() {
    static const Platform::Template tpl(kRoadPieceTemplate, [] {
        Platform::GameObject* go = Platform::GameObject::Create(kRoadPieceTemplate);
        go->AddScript<Korvan::Bridge::GameObjectEntity>();
        go->AddScript<MeshRenderer>(Primitive::Plane, kRoadAsphalt, Vector3{0, -0.02f, 0},
                                    Vector3{1, 1, kRoadPieceLength});
        go->AddScript<FakeRoadSerialized>();
        return go;
    });
    return tpl;
}

void BuildRoad(const Korvan::Grid::GridDescription& board) {
    const float width = board.Size().x;
    const float margin = board.cellSize.x * 0.5f;
    for (int i = 0; i < kRoadPieceCount; ++i) {
        Platform::GameObject* piece = Platform::Instantiate(
            RoadPieceTemplate(), {0, 0, kRoadFirstPieceZ + kRoadPieceLength * i},
            Platform::Quaternion::identity());
        piece->GetScript<MeshRenderer>()->size = {width + 2 * margin, 1, kRoadPieceLength};
        for (float side : {-0.5f, 0.5f})
            piece->AddScript<MeshRenderer>(Primitive::Plane, kRoadPaint,
                                           Vector3{side * width, 0, 0},
                                           Vector3{kRoadLineWidth, 1, kRoadPieceLength});
        for (int lane = 1; lane < board.size.x; ++lane) {
            const float x = -0.5f * width + lane * board.cellSize.x;
            for (int d = 0; d < kDashesPerPiece; ++d) {
                const float z =
                    (d + 0.5f) * kRoadPieceLength / kDashesPerPiece - 0.5f * kRoadPieceLength;
                piece->AddScript<MeshRenderer>(Primitive::Plane, kRoadPaint, Vector3{x, 0, z},
                                               Vector3{kRoadLineWidth, 1, kDashLength});
            }
        }
    }
}

}  // namespace Game
