// Picking: what a screen point touches among the shapes an object tree draws. A camera ray is
// tested against each drawn MeshRenderer's box (its unit shape through localToWorldMatrix, as the
// renderer places it), and a tree's shapes can be framed on screen to judge near misses.
//
//   const Ray ray = camera->ScreenPointToRay({x, y, 0});
//   if (std::optional<float> hit = Picking::RaycastDrawn(ray, *car)) nearest = *hit;
//   std::optional<Rect> frame = Picking::ScreenRectOfDrawn(*camera, *car);
//
// Only renderers the renderer would draw count: enabled, on objects active in the hierarchy.
// Cylinders are tested as the box around them. A `leaveOut` renderer does not count (a highlight
// drawn on the road around an object, not the object).
#pragma once

#include <optional>

#include "platform/math/matrix4x4.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"

namespace Platform {

class Camera;
class GameObject;
class MeshRenderer;

namespace Picking {

// Distance along the ray to where it enters the unit box -0.5..0.5 placed by `boxToWorld`
// (0 when the ray starts inside); none when it misses or the box lies behind the origin. A box
// flat along an axis (a plane) is hit on its face.
std::optional<float> RaycastBox(const Ray& ray, const Matrix4x4& boxToWorld);

// The nearest hit of the ray on any shape drawn by `root` or its children; none when all miss.
std::optional<float> RaycastDrawn(const Ray& ray, const GameObject& root,
                                  const MeshRenderer* leaveOut = nullptr);

// The screen rectangle (pixels, origin bottom-left) around every corner of every shape drawn by
// `root` or its children, as if moved by `worldOffset`; none when nothing is drawn or a corner
// lies behind the camera.
std::optional<Rect> ScreenRectOfDrawn(const Camera& camera, const GameObject& root,
                                      Vector3 worldOffset = Vector3::zero(),
                                      const MeshRenderer* leaveOut = nullptr);

}  // namespace Picking
}  // namespace Platform
