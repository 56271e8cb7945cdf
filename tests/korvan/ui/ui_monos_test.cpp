// The UI module's scene scripts: polled buttons, canvas set-up and input switch, objects kept on a
// camera canvas.
#include <gtest/gtest.h>

#include "korvan/ui/button_mono.h"
#include "korvan/ui/camera_canvas_transform.h"
#include "korvan/ui/canvas_mono.h"
#include "korvan/ui/ui_test_support.h"
#include "platform/camera/camera.h"
#include "platform/input/event_system.h"
#include "support/traced_script.h"

namespace Korvan::UI::Testing {
namespace {

using Platform::GameObject;
using Platform::Vector3;

// Exercises three scene scripts in headless games: one that polls buttons and exposes a click
// flag, one that sets up a canvas and switches its input, and one that holds an object at a fixed
// pose relative to a camera canvas. Each test builds its scene inside Boot and keeps pointers to
// the scripts, then drives them with finger events, frame steps and direct calls. The pointers are
// set only while Boot runs the callback, so they are used after it.
TEST(ButtonMono, ReadersSeeAClickForTheRestOfItsFrame) {
    TestSupport::HeadlessGame game;
    ButtonMono* mono = nullptr;
    int seen = 0;
    game.Boot([&] {
        Platform::Button* button = MakeBoundButton(MakeCanvas(), kCentre);
        mono = GameObject::Create("Screen")->AddScript<ButtonMono>();
        mono->buttons = {button};
        // Adds the flag as 0 or 1, so `seen` counts the frames in which another script could
        // observe the click.
        GameObject::Create("Reader")->AddScript<TestSupport::Hooks>(
            [&](auto&) { seen += mono->clicked; });
    });
    game.FingerDown(kCentre);
    game.Step();
    game.FingerUp();
    game.Step();
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(mono->clicked) << "cleared after the frame's updates";
    // A flag left standing would be counted again in both of these frames and take `seen` to 3.
    game.Step(2);
    EXPECT_EQ(seen, 1);

    // Switched off: a tap does nothing; switching off right after a click clears it.
    game.FingerDown(kCentre);
    game.Step();
    // Input goes off between press and release, so a press begun while it was on must not turn
    // into a click either.
    mono->SetInputActive(false);
    game.FingerUp();
    game.Step(2);
    EXPECT_EQ(seen, 1);
    // Raised by hand with no frame run afterwards, so the call itself has to lower the flag, even
    // though input is already off.
    mono->clicked = true;
    mono->SetInputActive(false);
    EXPECT_FALSE(mono->clicked);
}

TEST(CanvasMono, SetsUpItsCanvasAndSwitchesItsInput) {
    TestSupport::HeadlessGame game;
    Platform::Camera* camera = nullptr;
    CanvasMono *keeps = nullptr, *raises = nullptr;
    game.Boot([&] {
        GameObject* eye = GameObject::Create("Main Camera");
        // Nothing hands this camera to a canvas script; the tag makes it the one Camera::main()
        // finds, and `raises` must end up with it.
        eye->SetTag(Platform::Camera::kMainCameraTag);
        eye->transform()->SetPosition({0, 10, -20});
        camera = eye->AddScript<Platform::Camera>();

        Platform::Canvas* a = MakeCanvas("A");
        a->SetSortingOrder(4);
        keeps = a->gameObject()->AddScript<CanvasMono>();
        MakeBoundButton(a, kCentre);

        // Without a raycaster of its own: SetInputActive adds one.
        GameObject* b = GameObject::CreateUI("B");
        b->AddScript<Platform::Canvas>()->SetSortingOrder(4);
        raises = b->AddScript<CanvasMono>();
        // Both canvases start at order 4. `keeps` leaves its own field alone and must preserve the
        // 4, while this one replaces it with 9. The fields are set after AddScript, so set-up has
        // to read them later than that.
        raises->sortingOrder = 9;
        raises->screenSpaceCamera = true;
    });
    EXPECT_EQ(keeps->canvas->sortingOrder(), 4);
    EXPECT_EQ(raises->canvas->sortingOrder(), 9);
    EXPECT_EQ(raises->canvas->renderMode(), Platform::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(raises->canvas->worldCamera(), camera);

    game.FingerDown(kCentre);
    game.Step();
    // The finger stays down and no frame is stepped through the next checks, so each switch must
    // take effect at once. The button at kCentre is what the pointer hits.
    EXPECT_TRUE(Platform::EventSystem::IsPointerOverUI(0));
    keeps->SetInputActive(false);
    EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI(0));
    keeps->SetInputActive(true);
    EXPECT_TRUE(Platform::EventSystem::IsPointerOverUI(0));
    raises->SetInputActive(true);
    EXPECT_NE(raises->canvas->gameObject()->GetScript<Platform::GraphicRaycaster>(), nullptr);

    // Screen points onto the canvases: the overlay's world is the screen; the camera canvas
    // stands planeDistance in front of the camera, the screen centre straight ahead.
    Vector3 point;
    ASSERT_TRUE(keeps->ScreenPointToWorldPos({100, 200}, point));
    EXPECT_EQ(point, (Vector3{100, 200, 0}));
    ASSERT_TRUE(raises->ScreenPointToWorldPos({540, 960}, point));
    EXPECT_NEAR(Vector3::Distance(point, {0, 10, -20 + raises->canvas->planeDistance()}), 0, 1e-3f);
}

TEST(CameraCanvasTransform, StaysOnTheCanvasPlaneWhileTheCameraMoves) {
    TestSupport::HeadlessGame game;
    GameObject* eye = nullptr;
    GameObject* model = nullptr;
    game.Boot([&] {
        eye = GameObject::Create("Camera");
        auto* camera = eye->AddScript<Platform::Camera>();
        Platform::Canvas* canvas = MakeCanvas();
        canvas->SetRenderMode(Platform::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(10);
        model = GameObject::Create("Trophy");
        // The model is a root object, not a child of the canvas, so its place depends on the
        // script and not on the transform hierarchy.
        auto* follow = model->AddScript<CameraCanvasTransform>();
        follow->parentCanvas = canvas;
        follow->localPos = {1, 2, 3};
        follow->localRotation = {0, 90, 0};
    });
    // Moved after Boot, so the pose taken at start-up would be stale; one frame has to bring the
    // model along.
    eye->transform()->SetPositionAndRotation({5, 0, 0}, Platform::Quaternion::Euler(0, 90, 0));
    game.Step();
    // Facing +x: right is -z, up is +y; 10 + 3 ahead, 1 right, 2 up.
    EXPECT_NEAR(Vector3::Distance(model->transform()->position(), {18, 2, -1}), 0, 1e-4f);
    // The camera's yaw of 90 and the local yaw of 90 turn about the same axis and add up to 180.
    EXPECT_TRUE(model->transform()->rotation() == Platform::Quaternion::Euler(0, 180, 0));
}

}  // namespace
}  // namespace Korvan::UI::Testing
