// A headless game with the UI module's types registered, a world and its systems, a driver that
// binds the scene and runs UISystem as a level controller does, and builders of bound widgets
// on a 1080 x 1920 overlay canvas.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/ecs.h"
#include "korvan/ui/ui_module.h"
#include "korvan/ui/ui_system.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

namespace Korvan::UI::Testing {

// Binds the scene when it wakes; each frame runs UISystem.Update, then `afterUpdate` (where a
// game system would read this frame's markers), and UISystem.LateUpdate after all updates.
class UIDriver : public Platform::Script {
public:
    UIDriver(Ecs::World* world, Ecs::SystemManager* systems) : world_(world), systems_(systems) {}
    std::function<void()> afterUpdate;

protected:
    void Awake() override {
        Bridge::GameObjectEntityCreation::BindNewGameObjectsToEntities(*world_);
    }
    void Update() override {
        systems_->Get<UISystem>().Update();
        if (afterUpdate) afterUpdate();
    }
    void LateUpdate() override { systems_->Get<UISystem>().LateUpdate(); }

private:
    Ecs::World* world_;
    Ecs::SystemManager* systems_;
};

inline Platform::Canvas* MakeCanvas(const std::string& name = "Canvas") {
    Platform::GameObject* go = Platform::GameObject::CreateUI(name);
    auto* canvas = go->AddScript<Platform::Canvas>();
    go->AddScript<Platform::GraphicRaycaster>();
    return canvas;
}

// A 200-pixel square bound object with an image and a button, centred on `centre`.
inline Platform::Button* MakeBoundButton(Platform::Canvas* canvas, Platform::Vector2 centre,
                                         const std::string& name = "Button") {
    Platform::GameObject* go = Platform::GameObject::CreateUI(name, canvas->transform());
    go->rectTransform()->SetAnchorMin({0, 0});
    go->rectTransform()->SetAnchorMax({0, 0});
    go->rectTransform()->SetSizeDelta({200, 200});
    go->rectTransform()->SetAnchoredPosition(centre);
    go->AddScript<Platform::Image>();
    go->AddScript<Bridge::GameObjectEntity>();
    return go->AddScript<Platform::Button>();
}

inline Ecs::Entity EntityOf(const Platform::Script* script) {
    return script->gameObject()->GetScript<Bridge::GameObjectEntity>()->entity;
}

inline constexpr Platform::Vector2 kCentre{540, 400};

struct UIWorld {
    UIWorld() {
        TestSupport::FreshComponentRegistry([] { RegisterComponents(); });
        world = std::make_unique<Ecs::World>(64);
        systems = std::make_unique<Ecs::SystemManager>(*world);
    }

    // Builds the scene with a driver last, then boots it.
    void Boot(const std::function<void()>& build) {
        game.Boot([this, build] {
            build();
            driver = Platform::GameObject::Create("Driver")->AddScript<UIDriver>(world.get(),
                                                                                 systems.get());
        });
    }

    // Down, then up on the same point in the next frame: the click happens in the frame of
    // the up, which is the frame this returns after.
    void TapFrame(Platform::Vector2 at = kCentre) {
        game.FingerDown(at);
        game.Step();
        game.FingerUp();
        game.Step();
    }

    template <class T>
    int Count() {
        int n = 0;
        world->Q().For<T>([&n](T&) { ++n; });
        return n;
    }

    // First, so the platform is reset before anything else is made.
    TestSupport::HeadlessGame game;
    std::unique_ptr<Ecs::World> world;
    std::unique_ptr<Ecs::SystemManager> systems;
    UIDriver* driver = nullptr;
};

class UITest : public ::testing::Test, public UIWorld {};

}  // namespace Korvan::UI::Testing
