// The road pieces' recipe and their layout.
#include "game/content/road_pieces.h"

#include "korvan/bridge/game_object_entity.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"

namespace Game {

const Platform::Template& RoadPieceTemplate() {
    static const Platform::Template tpl(kRoadPieceTemplate, [] {
        Platform::GameObject* go = Platform::GameObject::Create(kRoadPieceTemplate);
        go->AddScript<Korvan::Bridge::GameObjectEntity>();
        // Road scrolling: FakeRoadSerialized joins here once the road module has it.
        return go;
    });
    return tpl;
}

void BuildRoad(float width) {
    for (int i = 0; i < kRoadPieceCount; ++i) {
        Platform::GameObject* piece = Platform::Instantiate(
            RoadPieceTemplate(), {0, -0.05f, kRoadFirstPieceZ + kRoadPieceLength * i},
            Platform::Quaternion::identity());
        piece->transform()->SetLocalScale({width, 0.1f, kRoadPieceLength});
    }
}

}  // namespace Game
