// The perspective camera over a road: rays through screen points, world-to-screen projection,
// the main camera and frustum culling. Expected points are worked out by hand from the pose.
#include "platform/camera/camera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/camera/frustum.h"
#include "platform/math/plane.h"
#include "platform/object/game_object.h"
#include "support/headless_game.h"

using Platform::Bounds;
using Platform::Camera;
using Platform::GameObject;
using Platform::GeometryUtility;
using Platform::Plane;
using Platform::Quaternion;
using Platform::Ray;
using Platform::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Camera* AddCamera(const char* name, Vector3 position, Vector3 euler, const char* tag = "Untagged",
                  float fieldOfView = 90) {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->transform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
    Camera* camera = go->AddScript<Camera>();
    camera->SetFieldOfView(fieldOfView);
    return camera;
}

Vector3 OnRoad(const Camera& camera, float x, float y) {
    Ray ray = camera.ScreenPointToRay({x, y, 0});
    float enter = 0;
    EXPECT_TRUE(Plane(Vector3::up(), Vector3::zero()).Raycast(ray, enter)) << x << ", " << y;
    return ray.GetPoint(enter);
}

// A 1000 x 2000 portrait screen and a 90 degree view: one unit of depth spans one unit up and
// half a unit across from the screen centre.
class CameraTest : public TestSupport::GameTest {
protected:
    void SetUp() override {
        game.backend().SetScreen(1000, 2000);
        game.Boot([] {});
    }
};

TEST_F(CameraTest, RaysFromACameraLookingDownTheRoadLandOnTheRoad) {
    // 10 above the road and 10 behind its origin, pitched down 45 degrees.
    Camera* camera = AddCamera("Main Camera", {0, 10, -10}, {45, 0, 0});
    const float s = std::sqrt(0.5f);

    Ray centre = camera->ScreenPointToRay({500, 1000, 123});  // z is ignored
    ExpectNear(centre.direction, {0, -s, s});
    ExpectNear(centre.origin, Vector3{0, 10, -10} + centre.direction * camera->nearClipPlane());

    struct Case {
        float x, y;
        Vector3 road;
    };
    const Case cases[] = {
        {500, 1000, {0, 0, 0}},        // the centre looks at the road's origin
        {500, 0, {0, 0, -10}},         // the bottom edge looks straight down
        {500, 1500, {0, 0, 20}},       // halfway up: 1.5 forward per 0.5 down
        {1000, 1000, {10 * s, 0, 0}},  // the right edge: half a unit across per depth
        {0, 1000, {-10 * s, 0, 0}},
    };
    for (const Case& c : cases) ExpectNear(OnRoad(*camera, c.x, c.y), c.road);

    // The top edge runs along the horizon and never meets the road.
    float enter = -1;
    EXPECT_FALSE(Plane(Vector3::up(), Vector3::zero())
                     .Raycast(camera->ScreenPointToRay({500, 2000, 0}), enter));
    EXPECT_EQ(enter, 0);
}

TEST_F(CameraTest, ACameraLookingUpTheRoadSeesItMirrored) {
    // At the far end, facing back towards -z: the screen's right is the world's left.
    Camera* camera = AddCamera("Main Camera", {0, 10, 10}, {45, 180, 0});
    const float s = std::sqrt(0.5f);
    ExpectNear(OnRoad(*camera, 500, 1000), {0, 0, 0});
    ExpectNear(OnRoad(*camera, 1000, 1000), {-10 * s, 0, 0});
    ExpectNear(OnRoad(*camera, 500, 1500), {0, 0, -20});
    ExpectNear(camera->WorldToScreenPoint({0, 0, -20}), {500, 1500, 20 * std::sqrt(2.0f)});
}

TEST_F(CameraTest, WorldToScreenOfAKnownPointAndBack) {
    // Straight down from 10 above: screen up is the road's +z, screen right its +x.
    Camera* camera = AddCamera("Main Camera", {0, 10, 0}, {90, 0, 0});
    // (2, 3) at depth 10: 2 of the 5 half-widths right, 3 of the 10 half-heights up.
    ExpectNear(camera->WorldToScreenPoint({2, 0, 3}), {700, 1300, 10});
    ExpectNear(camera->WorldToViewportPoint({2, 0, 3}), {0.7f, 0.65f, 10});
    ExpectNear(camera->ScreenToWorldPoint({700, 1300, 10}), {2, 0, 3});
    // The renderer's matrices agree: viewport (0.7, 0.65) is (0.4, 0.3) in clip space.
    Vector3 clip = camera->worldToProjectionMatrix().MultiplyPoint({2, 0, 3});
    EXPECT_NEAR(clip.x, 0.4f, 1e-4f);
    EXPECT_NEAR(clip.y, 0.3f, 1e-4f);
    // Behind the camera the depth turns negative; in its own plane there is no screen point.
    EXPECT_LT(camera->WorldToScreenPoint({0, 20, 0}).z, 0);
    ExpectNear(camera->WorldToScreenPoint({3, 10, 1}), {500, 1000, 0});

    // Any pose: projecting and unprojecting are inverse, and the ray through a point's screen
    // position passes through the point.
    Camera* tilted = AddCamera("Tilted", {3, 7, -4}, {30, 20, 5}, "Untagged", 60);
    const Vector3 points[] = {{0, 0, 0}, {4, 1, 6}, {-3, -2, 12}, {10, 0, 30}};
    for (Vector3 p : points) {
        Vector3 screen = tilted->WorldToScreenPoint(p);
        EXPECT_GT(screen.z, 0);
        ExpectNear(tilted->ScreenToWorldPoint(screen), p);
        Ray ray = tilted->ScreenPointToRay(screen);
        ExpectNear((p - ray.origin).normalized(), ray.direction);
    }
}

TEST_F(CameraTest, FrustumPlanesFaceInwardAndCullBoxes) {
    Camera* camera = AddCamera("Main Camera", {0, 10, 0}, {90, 0, 0});
    std::array<Plane, 6> planes;
    GeometryUtility::CalculateFrustumPlanes(*camera, planes);

    // Left, right, bottom, top, near, far; the near plane is near units in front of the camera.
    EXPECT_GT(planes[0].normal.x, 0);
    EXPECT_LT(planes[1].normal.x, 0);
    EXPECT_GT(planes[2].normal.z, 0);
    EXPECT_LT(planes[3].normal.z, 0);
    ExpectNear(planes[4].normal, {0, -1, 0});
    ExpectNear(planes[5].normal, {0, 1, 0});
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 10, 0}), -camera->nearClipPlane(), 1e-4f);
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 10, 0}), camera->farClipPlane(), 1e-3f);

    // At the road (depth 10) the view spans x in [-5, 5] and z in [-10, 10].
    struct Case {
        Vector3 center, size;
        bool seen;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, true},
        {{4, 0, -9}, {1, 1, 1}, true},
        {{5.3f, 0, 0}, {1, 1, 1}, true},  // crosses the right edge
        {{6, 0, 0}, {1, 1, 1}, false},
        {{0, 0, 12}, {1, 1, 1}, false},
        {{0, 20, 0}, {1, 1, 1}, false},             // behind
        {{0, 9.9f, 0}, {0.1f, 0.1f, 0.1f}, false},  // closer than the near plane
        {{0, -995, 0}, {2, 2, 2}, false},           // beyond the far plane
        {{0, -50, 0}, {500, 1, 500}, true},         // larger than the view
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, c.size)), c.seen)
            << c.center.x << ", " << c.center.y << ", " << c.center.z;
    }

    // Planes taken from the clip matrix of any pose agree with the camera's own.
    Camera* tilted = AddCamera("Tilted", {3, 7, -4}, {30, 20, 5}, "Untagged", 60);
    std::array<Plane, 6> own, fromMatrix;
    GeometryUtility::CalculateFrustumPlanes(*tilted, own);
    GeometryUtility::CalculateFrustumPlanes(tilted->worldToProjectionMatrix(), fromMatrix);
    for (int i = 0; i < 6; ++i) {
        ExpectNear(fromMatrix[i].normal, own[i].normal);
        EXPECT_NEAR(fromMatrix[i].distance, own[i].distance, i == 5 ? 0.5f : 1e-3f) << i;
    }

    // The same buffer follows the camera when it turns away.
    camera->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));
    GeometryUtility::CalculateFrustumPlanes(*camera, planes);
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 20, 0}, {1, 1, 1})));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    AddCamera("Untagged", {}, {});
    Camera* disabled = AddCamera("Disabled", {}, {}, "MainCamera");
    disabled->SetEnabled(false);
    Camera* first = AddCamera("First", {}, {}, "MainCamera");
    Camera* second = AddCamera("Second", {}, {}, "MainCamera");
    EXPECT_EQ(Camera::main(), first);

    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    Platform::Object::Destroy(second->gameObject());
    game.Step();
    EXPECT_EQ(Camera::main(), nullptr);
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);

    std::vector<Camera*> all;
    Camera::GetAllCameras(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "Untagged");
    EXPECT_EQ(all[1], disabled);
}

TEST_F(CameraTest, AspectFollowsTheScreenAndSettingsStayInRange) {
    Camera* camera = AddCamera("Main Camera", {}, {});
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    game.backend().SetScreen(800, 400);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);

    camera->SetFieldOfView(200);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), Camera::kMaxFieldOfView);
    camera->SetNearClipPlane(0);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), Camera::kMinNearClipPlane);
    camera->SetFarClipPlane(-5);
    EXPECT_GT(camera->farClipPlane(), camera->nearClipPlane());
    EXPECT_TRUE(game.log().Contains("field of view 200 is out of range"));
}

}  // namespace
