// RectTransformUtility: screen points against UI rectangles. `camera` is the camera a canvas is
// seen through, null for a screen-space overlay canvas, whose world units are screen pixels
// (origin bottom-left): there the screen point looks straight along +z.
//
//   const Camera* seenThrough = canvas->eventCamera();   // null for an overlay canvas
//   if (RectTransformUtility::RectangleContainsScreenPoint(*button->rectTransform(), pointer,
//                                                          seenThrough))
//       Press(button);
#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Platform {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The world point on the rectangle's plane under the screen point; false when the plane is
    // seen edge on or lies behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Inside the rectangle (lower and left edges in, upper and right out).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    // The screen point of a world point; an overlay's world point is its own screen point.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace Platform
