// Finger: screen density, per-frame movement and projection onto world planes.
#include "korvan/input/finger.h"

#include "korvan/core/vector_math.h"
#include "platform/camera/camera.h"
#include "platform/input/screen.h"
#include "platform/log/log.h"

namespace Korvan::Input {

using Platform::Vector2;
using Platform::Vector3;

// Turns pixel positions into inches and world points. The HitY and HitZ members pass pos to their
// static forms, which build a plane and leave the rest to HitPlane, where a camera ray is
// intersected with it.
float Finger::DPI() {
    float dpi = Platform::Screen::dpi();
    // Keeps the divisor in DeltaInch above zero.
    return dpi > 0 ? dpi : kFallbackDpi;
}

Vector2 Finger::DeltaInch() const {
    // At the fallback density of 128, a move of 64 pixels gives 0.5 inch.
    return (pos - oldPos) / DPI();
}

Vector3 Finger::HitY(float y, Platform::Camera* camera) const {
    return HitY(pos, y, camera);
}

Vector3 Finger::HitY(Vector2 screenPos, float y, Platform::Camera* camera) {
    return HitPlane(screenPos, Platform::Plane(Vector3::up(), Vector3{0, y, 0}), camera);
}

Vector3 Finger::HitZ(float z, Platform::Camera* camera) const {
    return HitZ(pos, z, camera);
}

Vector3 Finger::HitZ(Vector2 screenPos, float z, Platform::Camera* camera) {
    return HitPlane(screenPos, Platform::Plane(Vector3::forward(), Vector3{0, 0, z}), camera);
}

Vector3 Finger::HitPlane(Vector2 screenPos, const Platform::Plane& plane,
                         Platform::Camera* camera) {
    if (!camera) camera = Platform::Camera::main();
    // The main camera can be missing too. The zero vector returned then looks like a real hit at
    // the origin, so callers cannot tell the two apart from the result.
    if (!camera) {
        Platform::Log::Error("Finger: no camera to project the screen point ({0}, {1}) through",
                             screenPos.x, screenPos.y);
        return Vector3::zero();
    }
    Platform::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    return Core::VectorMath::RayPointOnPlane(ray, plane);
}

}  // namespace Korvan::Input
