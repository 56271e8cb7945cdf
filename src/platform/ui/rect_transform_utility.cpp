// Screen points projected onto UI rectangles.
#include "platform/ui/rect_transform_utility.h"

#include "platform/camera/camera.h"
#include "platform/math/mathf.h"
#include "platform/math/plane.h"
#include "platform/object/rect_transform.h"

namespace Platform {

// Projects a screen point onto the plane of a UI rectangle and tests whether it lies inside. The
// calls stack: the world point feeds the local point, which feeds RectangleContainsScreenPoint,
// and a failed projection passes up as false. With a camera the point becomes a ray; without one
// it becomes a line along z. Output points are zeroed first, so a failure leaves zero in them.
bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    const Plane plane(rect.forward(), rect.position());
    if (camera) {
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        float enter = 0;
        if (!plane.Raycast(ray, enter)) return false;
        worldPoint = ray.GetPoint(enter);
        return true;
    }
    // The overlay's view is a straight look along +z: the whole line counts, before or behind.
    const Vector3 origin{screenPoint.x, screenPoint.y, 0};
    // An edge-on plane has almost no z in its normal, which the next step divides by.
    if (Mathf::Approximately(plane.normal.z, 0.0f)) return false;
    // For a plane at z 5 with normal (0, 0, 1), the origin's distance is -5 and along is 5; a
    // plane at z -5 gives -5, which is accepted.
    const float along = -plane.GetDistanceToPoint(origin) / plane.normal.z;
    worldPoint = origin + Vector3::forward() * along;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Undoes the rectangle's position, rotation and scale, so the point can be compared with
    // rect(), which is in the same local space.
    localPoint = rect.InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera ? camera->WorldToScreenPoint(worldPoint).xy() : worldPoint.xy();
}

}  // namespace Platform
