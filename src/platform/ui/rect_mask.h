// RectMask: clips everything its object's subtree draws to the object's rectangle, and lets the
// pointer reach those graphics only inside it: the viewport of a scroll view, whose rows scroll
// out of sight instead of drawing over the rest of the screen.
//
//   viewport->AddScript<RectMask>();      // rows under viewport/content are clipped to it
//
// Masks inside masks clip to the overlap of their rectangles. The renderer clips with a scissor
// rectangle, so a mask under a rotated canvas clips to the box around its rectangle.
#pragma once

#include <optional>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/object/script.h"

namespace Platform {

class Camera;

class RectMask : public Script {
public:
    // The screen rectangle (pixels, origin bottom-left) this mask and the masks above it leave
    // visible, seen through eventCamera (null for an overlay canvas); none when nothing is left.
    std::optional<Rect> VisibleScreenRect(const Camera* eventCamera) const;
    bool Passes(Vector2 screenPoint, const Camera* eventCamera) const;

    // The nearest enabled mask on this object or above it, active or not; null without one.
    static const RectMask* Enclosing(const GameObject& go);
};

}  // namespace Platform
