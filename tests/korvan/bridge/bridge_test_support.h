// A headless game with a fresh component registry holding the bridge's types and two test
// records with their authoring scripts, a world, and the script a level uses to bind its scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/bridge/serialized_component.h"
#include "korvan/ecs/ecs.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

namespace Korvan::Bridge::Testing {

struct SpeedComp {
    float speed = 0;
};
struct MarkComp {
    int value = 0;
};

class SpeedSerialized : public SerializedComponent<SpeedComp> {};
class MarkSerialized : public SerializedComponent<MarkComp> {};

// Binds the whole scene when it wakes, at the default order, as a level controller does.
class SceneBinder : public Platform::Script {
public:
    explicit SceneBinder(Ecs::World* world) : world_(world) {}
    int bound = -1;

protected:
    void Awake() override {
        bound = GameObjectEntityCreation::BindNewGameObjectsToEntities(*world_);
    }

private:
    Ecs::World* world_;
};

// A scene object with a GameObjectEntity and a SpeedSerialized.
inline Platform::GameObject* MakeCar(const std::string& name, float speed,
                                     Platform::Transform* parent = nullptr) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->AddScript<GameObjectEntity>();
    go->AddScript<SpeedSerialized>()->component.speed = speed;
    return go;
}

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        TestSupport::FreshComponentRegistry([] {
            Ecs::ComponentIdManager::Register<SpeedComp>();
            Ecs::ComponentIdManager::Register<MarkComp>();
        });
        world = std::make_unique<Ecs::World>(64);
    }
    ~BridgeTest() override { Ecs::ComponentPool<SpeedComp>::Assign = nullptr; }

    // First, so the platform is reset before anything else is made.
    TestSupport::HeadlessGame game;
    std::unique_ptr<Ecs::World> world;
};

}  // namespace Korvan::Bridge::Testing
