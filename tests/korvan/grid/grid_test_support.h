// A headless game, a fresh component registry with the bridge's and the grid's types, a world,
// and the grid objects the tests bind.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/ecs/ecs.h"
#include "korvan/grid/grid_module.h"
#include "korvan/grid/grid_serialized.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/object/game_object.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

namespace Korvan::Grid::Testing {

// A grid object as a level authors it: a bound object with a GridSerialized of that board.
inline GridSerialized* MakeGridObject(GridDescription description, Platform::Vector3 position,
                                      Platform::Quaternion rotation) {
    Platform::GameObject* go = Platform::GameObject::Create("Grid");
    go->transform()->SetPositionAndRotation(position, rotation);
    go->AddScript<Bridge::GameObjectEntity>();
    auto* grid = go->AddScript<GridSerialized>();
    grid->component.gridContainer = std::make_shared<GridContainer<Ecs::Entity>>(description);
    return grid;
}

// Lies flat on the ground: local x along world x, local y along world +z.
inline Platform::Quaternion RoadRotation() {
    return Platform::Quaternion::Euler(90, 0, 0);
}

class GridEcsTest : public ::testing::Test {
protected:
    GridEcsTest() {
        TestSupport::FreshComponentRegistry([] { RegisterComponents(); });
        world = std::make_unique<Ecs::World>(64);
    }

    // First, so the platform is reset before anything else is made.
    TestSupport::HeadlessGame game;
    std::unique_ptr<Ecs::World> world;
};

}  // namespace Korvan::Grid::Testing
