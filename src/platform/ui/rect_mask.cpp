// The visible rectangle of a mask and of the masks around it.
#include "platform/ui/rect_mask.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/object/game_object.h"
#include "platform/object/rect_transform.h"

namespace Platform {
namespace {

// Reduces each mask to an axis-aligned screen box and intersects it with the boxes of the enabled
// masks around it. VisibleScreenRect recurses outward through Enclosing until no mask is left, and
// Passes tests a point against the result.
std::optional<Rect> OwnScreenRect(const RectMask& mask, const Camera* eventCamera) {
    const RectTransform* rect = mask.gameObject()->rectTransform();
    if (rect == nullptr) return std::nullopt;
    // Starts inside out, so the first corner replaces all four limits.
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (Vector3 c : rect->GetWorldCorners()) {
        if (eventCamera != nullptr) c = eventCamera->WorldToScreenPoint(c);
        xMin = std::min(xMin, c.x);
        yMin = std::min(yMin, c.y);
        xMax = std::max(xMax, c.x);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace

const RectMask* RectMask::Enclosing(const GameObject& go) {
    // Every mask on an object is tried, so a disabled one does not hide an enabled one beside it.
    for (const Transform* t = go.transform(); t != nullptr; t = t->parent())
        for (const RectMask* mask : t->gameObject()->GetScripts<RectMask>())
            if (mask->enabled()) return mask;
    return nullptr;
}

std::optional<Rect> RectMask::VisibleScreenRect(const Camera* eventCamera) const {
    std::optional<Rect> visible = OwnScreenRect(*this, eventCamera);
    // The search starts at the parent; from this object it could find this mask again and recurse
    // without end.
    const Transform* parent = transform()->parent();
    const RectMask* outer = parent ? Enclosing(*parent->gameObject()) : nullptr;
    if (!visible || outer == nullptr) return visible;
    const std::optional<Rect> around = outer->VisibleScreenRect(eventCamera);
    if (!around) return std::nullopt;
    const float xMin = std::max(visible->xMin(), around->xMin());
    const float yMin = std::max(visible->yMin(), around->yMin());
    const float xMax = std::min(visible->xMax(), around->xMax());
    const float yMax = std::min(visible->yMax(), around->yMax());
    // Boxes that merely touch count as empty: x ranges 0 to 100 and 100 to 200 give xMin 100 and
    // xMax 100.
    if (xMin >= xMax || yMin >= yMax) return std::nullopt;
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectMask::Passes(Vector2 screenPoint, const Camera* eventCamera) const {
    const std::optional<Rect> visible = VisibleScreenRect(eventCamera);
    return visible && visible->Contains(screenPoint);
}

}  // namespace Platform
