// Mesh renderers as the renderer sees them: the shape's world pose and box through the object
// tree, which renderers are drawn, the scene's light and the render settings.
#include "platform/graphics/mesh_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/light.h"
#include "platform/graphics/render_settings.h"
#include "platform/object/game_object.h"
#include "support/headless_game.h"

using Platform::Color;
using Platform::GameObject;
using Platform::Light;
using Platform::MeshRenderer;
using Platform::Primitive;
using Platform::Quaternion;
using Platform::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class MeshRendererTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        game.Boot([] {});
    }
};

TEST_F(MeshRendererTest, ShapeFollowsItsOffsetAndSizeInsideTheObjectTree) {
    // A car turned a quarter to the right and doubled in size; its wheel sits at the front left.
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPositionAndRotation({10, 0, 5}, Quaternion::Euler(0, 90, 0));
    car->transform()->SetLocalScale({2, 2, 2});
    auto* wheel =
        car->AddScript<MeshRenderer>(Primitive::Cylinder, Color::black(), Vector3{-0.5f, 0.25f, 1},
                                     Vector3{0.5f, 0.2f, 0.5f}, Quaternion::Euler(0, 0, 90));

    // Local (-0.5, 0.25, 1) doubled and turned: x -> -z, z -> +x.
    ExpectNear(wheel->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), {12, 0.5f, 6});
    // The cylinder's axis (local y) is rolled onto local x, then turned onto world z.
    ExpectNear(wheel->localToWorldMatrix().MultiplyVector(Vector3::up()).normalized(), {0, 0, 1});
    Platform::Bounds box = wheel->bounds();
    ExpectNear(box.center, {12, 0.5f, 6});
    // Height 0.2 along z, diameter 0.5 along x and y, all doubled.
    ExpectNear(box.size(), {1, 1, 0.4f});
}

TEST_F(MeshRendererTest, RepeatedShapesSitAtTheMirroredOffsetsInOrder) {
    // Four wheels from one renderer on a car turned a quarter: x as given first, z as given
    // first within each; each copy keeps the rotation and size.
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPositionAndRotation({10, 0, 5}, Quaternion::Euler(0, 90, 0));
    auto* wheels =
        car->AddScript<MeshRenderer>(Primitive::Cylinder, Color::black(), Vector3{-0.5f, 0.25f, 1},
                                     Vector3{0.5f, 0.2f, 0.5f}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(wheels->copies(), 1);
    wheels->repeatX = true;
    wheels->repeatZ = true;
    ASSERT_EQ(wheels->copies(), 4);
    const Vector3 local[] = {
        {-0.5f, 0.25f, 1}, {-0.5f, 0.25f, -1}, {0.5f, 0.25f, 1}, {0.5f, 0.25f, -1}};
    for (int copy = 0; copy < 4; ++copy) {
        SCOPED_TRACE(copy);
        ExpectNear(wheels->offsetOf(copy), local[copy]);
        ExpectNear(wheels->bounds(copy).center, car->transform()->TransformPoint(local[copy]));
        ExpectNear(wheels->bounds(copy).size(), wheels->bounds(0).size());
    }

    // A pair across x alone.
    wheels->repeatZ = false;
    ASSERT_EQ(wheels->copies(), 2);
    ExpectNear(wheels->offsetOf(0), local[0]);
    ExpectNear(wheels->offsetOf(1), local[2]);
}

TEST_F(MeshRendererTest, OnlyEnabledRenderersOnActiveLiveObjectsAreDrawn) {
    GameObject* body = GameObject::Create("Body");
    auto* shown = body->AddScript<MeshRenderer>(Primitive::Box, Color::red());
    auto* switchedOff = body->AddScript<MeshRenderer>(Primitive::Box, Color::green());
    switchedOff->SetEnabled(false);
    GameObject* headlight = GameObject::Create("Headlight", body->transform());
    headlight->AddScript<MeshRenderer>(Primitive::Box, Color::yellow())->emissive = true;
    headlight->SetActive(false);
    GameObject* gone = GameObject::Create("Gone");
    gone->AddScript<MeshRenderer>(Primitive::Plane, Color::grey());
    Platform::Object::DestroyImmediate(gone);

    std::vector<MeshRenderer*> visible;
    MeshRenderer::GetVisible(visible);
    EXPECT_EQ(visible, std::vector<MeshRenderer*>{shown});

    headlight->SetActive(true);
    MeshRenderer::GetVisible(visible);
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_TRUE(visible[1]->emissive);
}

TEST_F(MeshRendererTest, TheFirstEnabledLightLightsTheScene) {
    EXPECT_EQ(Light::main(), nullptr);
    EXPECT_LT(Light::defaultDirection().y, 0);

    GameObject* off = GameObject::Create("Off");
    off->AddScript<Light>()->SetEnabled(false);
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    Light* light = sun->AddScript<Light>();

    EXPECT_EQ(Light::main(), light);
    ExpectNear(light->direction(), {0, -1, 0});
}

TEST(RenderSettingsTest, AntiAliasingTakesTheNearestSampleCountBelow) {
    Platform::RenderSettings::Reset();
    const std::vector<std::pair<int, int>> cases = {{-3, 0}, {0, 0}, {1, 0}, {2, 2},
                                                    {3, 2},  {4, 4}, {7, 4}, {16, 8}};
    for (auto [asked, kept] : cases) {
        Platform::RenderSettings::SetAntiAliasing(asked);
        EXPECT_EQ(Platform::RenderSettings::antiAliasing(), kept) << asked;
    }
    Platform::RenderSettings::Reset();
    EXPECT_EQ(Platform::RenderSettings::antiAliasing(), 4);
}

}  // namespace
