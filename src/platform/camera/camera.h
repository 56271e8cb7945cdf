// Camera: a perspective view of the world through the whole screen. It turns screen points into
// rays and world points, world points into screen points, and gives the renderer its matrices.
//
//   GameObject* go = GameObject::Create("Main Camera");
//   go->SetTag("MainCamera");
//   go->transform()->SetPositionAndRotation({0, 12, -6}, Quaternion::Euler(60, 0, 0));
//   Camera* camera = go->AddScript<Camera>();
//   Ray ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
//
// Screen points are pixels with the origin at the bottom-left corner; their z is the depth in
// world units in front of the camera. Viewport points are the same in 0..1 across the screen.
// The camera looks along its transform's forward (+z, left-handed world); the transform's scale
// is ignored, so a scaled parent never skews the view.
#pragma once

#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/ray.h"
#include "platform/math/vector3.h"
#include "platform/object/script.h"

namespace Platform {

class Camera : public Script {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first camera, in creation order, that is enabled on an active object and tagged
    // "MainCamera"; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order (`out` is cleared first).
    static void GetAllCameras(std::vector<Camera*>& out);

    // Vertical field of view in degrees, kept within [kMinFieldOfView, kMaxFieldOfView].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Distances in front of the camera; near stays at least kMinNearClipPlane and far beyond it.
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance);

    // Width over height: the screen's, unless set. ResetAspect follows the screen again.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();

    // The screen's size in pixels (at least 1 each, so a screen not yet sized divides safely).
    int pixelWidth() const;
    int pixelHeight() const;

    // --- matrices (OpenGL conventions: camera space looks down -z, clip depth in [-w, w]) ---
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // projectionMatrix() * worldToCameraMatrix(): what the frustum planes are taken from.
    Matrix4x4 worldToProjectionMatrix() const;

    // --- conversions ---
    // From the screen point (its z ignored) on the near plane, away from the camera's position.
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    // z is the depth along the camera's forward: negative behind the camera. A point at depth 0
    // has no place on the screen and maps to its centre.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    // The world point z units in front of the camera under the screen point.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    static constexpr float kMinFieldOfView = 0.00001f;
    static constexpr float kMaxFieldOfView = 179.0f;
    static constexpr float kMinNearClipPlane = 0.01f;

private:
    static std::vector<Camera*>& cameras();

    // Half the view's height and width at one unit of depth.
    float halfHeightAtUnitDepth() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    // 0 follows the screen.
    float aspect_ = 0.0f;
};

}  // namespace Platform
