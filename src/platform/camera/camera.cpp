// Camera: projection, conversions between screen, viewport and world, and the camera list.
#include "platform/camera/camera.h"

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"

namespace Platform {

// Keeps a list of living cameras and converts points between screen, viewport and world. Each
// camera adds itself to the list on construction and leaves it on destruction, so creation order
// decides which one main() returns. Screen conversions go through viewport space, where the field
// of view, the aspect and the transform come in. Matrices and conversions are worked out anew on
// each call, so they follow a moved transform or a resized screen at once.
Camera::Camera() {
    cameras().push_back(this);
}

Camera::~Camera() {
    auto& all = cameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<Camera*>& Camera::cameras() {
    // Made on first use, so it is ready for a camera built during static initialisation and
    // outlives it.
    static std::vector<Camera*> all;
    return all;
}

Camera* Camera::main() {
    for (Camera* camera : cameras()) {
        // Cameras that are dead, disabled or on inactive objects stay in the list, so they are
        // filtered out on each call.
        if (camera->alive() && camera->isActiveAndEnabled() &&
            camera->gameObject()->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* camera : cameras()) {
        if (camera->alive() && camera->isActiveAndEnabled()) out.push_back(camera);
    }
}

void Camera::SetFieldOfView(float degrees) {
    float kept = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
    if (kept != degrees) {
        Log::Warning("Camera '{0}': field of view {1} is out of range, using {2}", name(), degrees,
                     kept);
    }
    fieldOfView_ = kept;
}

void Camera::SetNearClipPlane(float distance) {
    float kept = Mathf::Max(distance, kMinNearClipPlane);
    if (kept != distance) {
        Log::Warning("Camera '{0}': near clip plane {1} is too close, using {2}", name(), distance,
                     kept);
    }
    near_ = kept;
    // Raising near past far pushes far along: near 2000 with far at 1000 makes far 2000.01. This
    // keeps the depth range from being empty, which the projection would divide by.
    if (far_ <= near_) far_ = near_ + kMinNearClipPlane;
}

void Camera::SetFarClipPlane(float distance) {
    // The limit depends on the current near plane, so when both planes move outwards, setting near
    // first avoids a needless clamp and warning.
    float kept = Mathf::Max(distance, near_ + kMinNearClipPlane);
    if (kept != distance) {
        Log::Warning("Camera '{0}': far clip plane {1} is not beyond the near one, using {2}",
                     name(), distance, kept);
    }
    far_ = kept;
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float aspect) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative values.
    if (!(aspect > 0)) {
        Log::Warning("Camera '{0}': aspect {1} is not positive, following the screen", name(),
                     aspect);
        aspect_ = 0;
        return;
    }
    aspect_ = aspect;
}

void Camera::ResetAspect() {
    aspect_ = 0;
}

int Camera::pixelWidth() const {
    return std::max(Screen::width(), 1);
}

int Camera::pixelHeight() const {
    return std::max(Screen::height(), 1);
}

// At 60 degrees this is tan(30), about 0.577, so at depth 10 the view is about 11.5 units high.
float Camera::halfHeightAtUnitDepth() const {
    return Mathf::Tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Camera space looks down -z, so its z axis is the transform's back.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()) *
           Matrix4x4::Scale({1, 1, -1});
}

// The inverse of cameraToWorldMatrix(): the factors are undone in reverse order, and the z flip is
// its own inverse.
Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::Scale({1, 1, -1}) *
           Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one())
               .inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Matrix4x4 Camera::worldToProjectionMatrix() const {
    return projectionMatrix() * worldToCameraMatrix();
}

// Viewport 0..1 becomes -1..1 and is scaled by the view's half size at that depth. With 60
// degrees, aspect 2 and depth 10, the point (1, 0.5) lies about 11.5 units to the right of the
// axis and level with it.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    float halfHeight = halfHeightAtUnitDepth() * viewportPoint.z;
    float halfWidth = halfHeight * aspect();
    Quaternion rotation = transform()->rotation();
    Vector3 local{(viewportPoint.x * 2 - 1) * halfWidth, (viewportPoint.y * 2 - 1) * halfHeight,
                  viewportPoint.z};
    return transform()->position() + rotation * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    Vector3 local =
        Quaternion::Inverse(transform()->rotation()) * (worldPoint - transform()->position());
    // Depth keeps its sign. Behind the camera the half sizes below turn negative too, so x and y
    // come out mirrored through the centre, and ViewportToWorldPoint still leads back to the same
    // point.
    float depth = local.z;
    // In the camera's own plane (to float precision) the point has no direction on screen.
    if (Mathf::Abs(depth) <= 1e-6f * local.magnitude()) return {0.5f, 0.5f, 0};
    float halfHeight = halfHeightAtUnitDepth() * depth;
    float halfWidth = halfHeight * aspect();
    return {(local.x / halfWidth + 1) * 0.5f, (local.y / halfHeight + 1) * 0.5f, depth};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    return {screenPoint.x / static_cast<float>(pixelWidth()),
            screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    return {viewportPoint.x * static_cast<float>(pixelWidth()),
            viewportPoint.y * static_cast<float>(pixelHeight()), viewportPoint.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    // The given z is replaced by the near distance. A depth of 0 would put the point on the camera
    // itself and leave the ray without a direction.
    Vector3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, near_});
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

}  // namespace Platform
