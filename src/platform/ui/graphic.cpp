// Hit tests of graphics against their rectangles.
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"

namespace Platform {

// Finds a graphic's canvas by searching up the hierarchy, and hit-tests a pointer by projecting it
// onto the plane of the graphic's rectangle.
Canvas* Graphic::canvas() const {
    return gameObject()->GetScriptInParent<Canvas>(true);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    return rect &&
           RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace Platform
