// A headless game with a world for the bar and currency tests: the scene is bound when it
// wakes, and each frame runs BarUISystem, CurrencyUISystem and TweenSystem, then drops the
// frame's UI markers after all updates.
#pragma once

#include <functional>
#include <memory>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/ecs.h"
#include "korvan/tween/tween_module.h"
#include "korvan/tween/tween_system.h"
#include "korvan/ui/bar_ui_system.h"
#include "korvan/ui/currency_ui_system.h"
#include "korvan/ui/ui_module.h"
#include "korvan/ui/ui_system.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

namespace Korvan::UI::Testing {

class BarCurrencyDriver : public Platform::Script {
public:
    BarCurrencyDriver(Ecs::World* world, Ecs::SystemManager* systems)
        : world_(world), systems_(systems) {}

protected:
    void Awake() override {
        Bridge::GameObjectEntityCreation::BindNewGameObjectsToEntities(*world_);
    }
    void Update() override {
        systems_->Get<BarUISystem>().Update();
        systems_->Get<CurrencyUISystem>().Update();
        systems_->Get<Tween::TweenSystem>().Update();
    }
    void LateUpdate() override { systems_->Get<UISystem>().LateUpdate(); }

private:
    Ecs::World* world_;
    Ecs::SystemManager* systems_;
};

struct BarCurrencyWorld {
    BarCurrencyWorld() {
        TestSupport::FreshComponentRegistry([] {
            Tween::RegisterComponents();
            RegisterComponents();
        });
        world = std::make_unique<Ecs::World>(64);
        systems = std::make_unique<Ecs::SystemManager>(*world);
    }

    // Builds the scene with the driver last, then boots it.
    void Boot(const std::function<void()>& build) {
        game.Boot([this, build] {
            build();
            Platform::GameObject::Create("Driver")->AddScript<BarCurrencyDriver>(world.get(),
                                                                                 systems.get());
        });
    }

    static Ecs::Entity EntityOf(const Platform::GameObject* go) {
        return go->GetScript<Bridge::GameObjectEntity>()->entity;
    }

    // First, so the platform is reset before anything else is made.
    TestSupport::HeadlessGame game;
    std::unique_ptr<Ecs::World> world;
    std::unique_ptr<Ecs::SystemManager> systems;
};

}  // namespace Korvan::UI::Testing
