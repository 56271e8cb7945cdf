// A headless game for the tutorial kit: the input manager, a main camera, an overlay canvas
// holding one demonstration hand bound into a world, and a game script at the default order
// that runs `eachFrame` (where a test updates its gesture, after the input manager) and then
// records FingerInput::Default() as the game's readers see it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "korvan/bridge/bridge_module.h"
#include "korvan/bridge/game_object_entity.h"
#include "korvan/bridge/game_object_entity_creation.h"
#include "korvan/ecs/ecs.h"
#include "korvan/input/finger.h"
#include "korvan/input/finger_input.h"
#include "korvan/input/input_module.h"
#include "korvan/tutorial/tutorial_hand_serialized.h"
#include "korvan/tutorial/tutorial_module.h"
#include "platform/app/application.h"
#include "platform/camera/camera.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/component_registry.h"
#include "support/headless_game.h"

namespace Korvan::Tutorial::Testing {

// Screen pixels per centimetre at the 128 dots per inch assumed when the screen reports none.
inline constexpr float kPxPerCm = 0.3937f * 128;

class FrameReader : public Platform::Script {
public:
    explicit FrameReader(std::function<void()> each) : each_(std::move(each)) {}

protected:
    void Update() override { each_(); }

private:
    std::function<void()> each_;
};

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        TestSupport::FreshComponentRegistry([] {
            Input::RegisterComponents();
            RegisterComponents();
        });
        world = std::make_unique<Ecs::World>(64);
    }

    // A 1000 x 1000 screen reporting `dpi`; the camera 10 in front of the origin looking along
    // +z with a 90 degree view, so the origin is the screen's centre. `extra` adds to the scene.
    void Boot(float dpi = 0, std::function<void()> extra = nullptr) {
        Platform::Application::SetMobilePlatform(false);
        game.backend().SetScreen(1000, 1000, dpi);
        Input::RegisterStartupHooks();
        ASSERT_TRUE(game.Boot([this, extra] {
            Platform::GameObject* cam = Platform::GameObject::Create("Main Camera");
            cam->SetTag(Platform::Camera::kMainCameraTag);
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddScript<Platform::Camera>()->SetFieldOfView(90);

            Platform::GameObject* overlay = Platform::GameObject::CreateUI("Overlay");
            canvas = overlay->AddScript<Platform::Canvas>();
            handObject = Platform::GameObject::CreateUI("Hand", overlay->transform());
            handObject->AddScript<Bridge::GameObjectEntity>();
            Platform::Image* finger = handObject->AddScript<Platform::Image>();
            Platform::GameObject* effect =
                Platform::GameObject::CreateUI("Click Effect", handObject->transform());
            auto* authored = handObject->AddScript<TutorialHandSerialized>();
            authored->component = {handObject->rectTransform(), finger, "hand_idle", "hand_down",
                                   effect};
            if (extra) extra();

            Platform::GameObject::Create("Game")->AddScript<FrameReader>([this] {
                if (eachFrame) eachFrame();
                seen.push_back(Input::FingerInput::Default());
            });
        }));
        Bridge::GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);
        hand = world->Q().Singleton<TutorialHandComp>().ref1();
    }

    // What the game read in its latest frame.
    const Input::Finger& last() const { return seen.back(); }

    // First, so the platform is reset before anything else is made.
    TestSupport::HeadlessGame game;
    std::unique_ptr<Ecs::World> world;
    Platform::Canvas* canvas = nullptr;
    Platform::GameObject* handObject = nullptr;
    TutorialHandComp hand;
    std::function<void()> eachFrame;
    std::vector<Input::Finger> seen;
};

}  // namespace Korvan::Tutorial::Testing
