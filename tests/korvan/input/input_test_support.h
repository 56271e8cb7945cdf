// A headless game with the input manager's start-up hook, a camera over the road and a game
// script at the default order that runs `eachFrame` and records FingerInput::Default(), the way
// the game's systems read it.
#pragma once

#include <functional>
#include <vector>

#include "korvan/input/finger.h"
#include "korvan/input/finger_input.h"
#include "korvan/input/input_module.h"
#include "platform/app/application.h"
#include "platform/camera/camera.h"
#include "platform/object/game_object.h"
#include "platform/object/script.h"
#include "support/headless_game.h"

namespace InputTestSupport {

class FrameReader : public Platform::Script {
public:
    explicit FrameReader(std::function<void()> each) : each_(std::move(each)) {}

protected:
    void Update() override { each_(); }

private:
    std::function<void()> each_;
};

// 1000 x 2000 pixels; the main camera 10 above the road and 10 behind its origin, pitched down
// 45 degrees with a 90 degree view, so the screen centre looks at the road's origin.
class InputTest : public TestSupport::GameTest {
protected:
    void Boot(bool mobile = false, float dpi = 0) {
        Platform::Application::SetMobilePlatform(mobile);
        game.backend().SetScreen(1000, 2000, dpi);
        Korvan::Input::RegisterStartupHooks();
        game.Boot([this] {
            Platform::GameObject* go = Platform::GameObject::Create("Main Camera");
            go->SetTag(Platform::Camera::kMainCameraTag);
            go->transform()->SetPositionAndRotation({0, 10, -10},
                                                    Platform::Quaternion::Euler(45, 0, 0));
            camera = go->AddScript<Platform::Camera>();
            camera->SetFieldOfView(90);
            Platform::GameObject::Create("Game")->AddScript<FrameReader>([this] {
                if (eachFrame) eachFrame();
                seen.push_back(Korvan::Input::FingerInput::Default());
            });
        });
    }

    // What the game read in its latest frame.
    const Korvan::Input::Finger& last() const { return seen.back(); }

    Platform::Camera* camera = nullptr;
    std::function<void()> eachFrame;
    std::vector<Korvan::Input::Finger> seen;
};

}  // namespace InputTestSupport
