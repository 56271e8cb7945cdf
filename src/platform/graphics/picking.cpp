// Ray and screen tests against the shapes an object tree draws.
#include "platform/graphics/picking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/object/game_object.h"

namespace Platform::Picking {
namespace {

constexpr float kFlat = 1e-6f;

Vector3 Axis(const Matrix4x4& m, int column) {
    const Vector4 c = m.GetColumn(column);
    return {c.x, c.y, c.z};
}

// A box squashed flat along one axis has no inverse; give that axis a sliver of thickness
// along the face's normal so the face can still be hit.
Matrix4x4 Thickened(const Matrix4x4& boxToWorld) {
    Matrix4x4 m = boxToWorld;
    for (int i = 0; i < 3; ++i) {
        if (Axis(m, i).magnitude() > kFlat) continue;
        const Vector3 normal = Vector3::Cross(Axis(m, (i + 1) % 3), Axis(m, (i + 2) % 3));
        const float length = normal.magnitude();
        if (length <= kFlat) return boxToWorld;  // a line or a point: nothing to hit
        const Vector3 sliver = normal * (1e-4f / length);
        m.SetColumn(i, {sliver.x, sliver.y, sliver.z, 0});
    }
    return m;
}

void DrawnShapes(const GameObject& root, const MeshRenderer* leaveOut,
                 std::vector<MeshRenderer*>& out) {
    root.GetScriptsInChildren<MeshRenderer>(false, out);
    std::erase_if(out, [leaveOut](const MeshRenderer* r) {
        return !r->isActiveAndEnabled() || r == leaveOut;
    });
}

}  // namespace

std::optional<float> RaycastBox(const Ray& ray, const Matrix4x4& boxToWorld) {
    const Matrix4x4 m = Thickened(boxToWorld);
    if (std::fabs(m.determinant()) <= 1e-12f) return std::nullopt;
    const Matrix4x4 toBox = m.inverse();
    // In the box's own space the ray keeps its parameter: a point at t there is the world point
    // at distance t along the (unit) world direction.
    const Vector3 o = toBox.MultiplyPoint3x4(ray.origin);
    const Vector3 d = toBox.MultiplyVector(ray.direction);
    float enter = 0;
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -0.5f || o[axis] > 0.5f) return std::nullopt;
            continue;
        }
        float t0 = (-0.5f - o[axis]) / d[axis];
        float t1 = (0.5f - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

std::optional<float> RaycastDrawn(const Ray& ray, const GameObject& root,
                                  const MeshRenderer* leaveOut) {
    std::vector<MeshRenderer*> shapes;
    DrawnShapes(root, leaveOut, shapes);
    std::optional<float> nearest;
    for (const MeshRenderer* shape : shapes) {
        for (int copy = 0; copy < shape->copies(); ++copy) {
            const std::optional<float> hit = RaycastBox(ray, shape->localToWorldMatrix(copy));
            if (hit && (!nearest || *hit < *nearest)) nearest = hit;
        }
    }
    return nearest;
}

std::optional<Rect> ScreenRectOfDrawn(const Camera& camera, const GameObject& root,
                                      Vector3 worldOffset, const MeshRenderer* leaveOut) {
    std::vector<MeshRenderer*> shapes;
    DrawnShapes(root, leaveOut, shapes);
    if (shapes.empty()) return std::nullopt;
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const MeshRenderer* shape : shapes) {
        for (int copy = 0; copy < shape->copies(); ++copy) {
            const Matrix4x4 m = shape->localToWorldMatrix(copy);
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                    corner & 4 ? 0.5f : -0.5f};
                const Vector3 p =
                    camera.WorldToScreenPoint(m.MultiplyPoint3x4(local) + worldOffset);
                if (p.z <= 0) return std::nullopt;
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        }
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace Platform::Picking
