// Frustum planes taken straight from the rows of the clip matrix, and the box test.
#include "platform/camera/frustum.h"

#include "platform/camera/camera.h"
#include "platform/math/mathf.h"

namespace Platform {

void GeometryUtility::CalculateFrustumPlanes(const Camera& camera, std::span<Plane, 6> planes) {
    // From the camera's axes rather than its matrix: a far plane a thousand units out keeps its
    // place to the last digit instead of drifting with the projection's depth precision.
    const Platform::Transform& t = *camera.transform();
    Vector3 position = t.position();
    Vector3 forward = t.forward(), up = t.up(), right = t.right();
    float halfHeight = Mathf::Tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    float halfWidth = halfHeight * camera.aspect();
    planes[0] = Plane(right + forward * halfWidth, position);
    planes[1] = Plane(-right + forward * halfWidth, position);
    planes[2] = Plane(up + forward * halfHeight, position);
    planes[3] = Plane(-up + forward * halfHeight, position);
    planes[4] = Plane(forward, position + forward * camera.nearClipPlane());
    planes[5] = Plane(-forward, position + forward * camera.farClipPlane());
}

void GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& worldToProjection,
                                             std::span<Plane, 6> planes) {
    // A point is inside when -w <= x, y, z <= w in clip space; each bound is a row sum.
    Vector4 x = worldToProjection.GetRow(0);
    Vector4 y = worldToProjection.GetRow(1);
    Vector4 z = worldToProjection.GetRow(2);
    Vector4 w = worldToProjection.GetRow(3);
    const Vector4 rows[kFrustumPlaneCount] = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (int i = 0; i < kFrustumPlaneCount; ++i) {
        Vector3 normal = rows[i].xyz();
        float length = normal.magnitude();
        if (length > 0) {
            planes[i].normal = normal / length;
            planes[i].distance = rows[i].w / length;
        } else {
            planes[i].normal = Vector3::zero();
            planes[i].distance = rows[i].w;
        }
    }
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane, 6> planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box corner furthest along the normal decides whether any of it is inside.
        Vector3 n = plane.normal;
        float reach = Mathf::Abs(n.x) * bounds.extents.x + Mathf::Abs(n.y) * bounds.extents.y +
                      Mathf::Abs(n.z) * bounds.extents.z;
        if (plane.GetDistanceToPoint(bounds.center) + reach < 0) return false;
    }
    return true;
}

}  // namespace Platform
