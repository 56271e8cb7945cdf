// RectTransform layout against the parent's rectangle.
#include "platform/object/rect_transform.h"

namespace Platform {
namespace {

// Each axis has its own t, so a pivot of (0, 1) takes a.x and b.y.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

Rect RectTransform::ParentRect() const {
    Transform* p = parent();
    RectTransform* rectParent = p ? p->AsRect() : nullptr;
    return rectParent ? rectParent->rect() : Rect();
}

// The point in the parent's local space where an anchoredPosition of zero puts the pivot: the
// pivot's fraction of the way between the anchors. For a parent rect from (-100, -50) to (100, 50)
// with both anchors at (0, 1), it is (-100, 50).
Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    return parentRect.position() +
           Vector2::Scale(parentRect.size(), Lerp(anchorMin_, anchorMax_, pivot_));
}

Rect RectTransform::rect() const {
    // Worked out on each call, up through the RectTransform parents. A parent 200 wide, anchors at
    // 0.25 and 0.75 and a sizeDelta of 20 give 200 * 0.5 + 20 = 120.
    Vector2 size = Vector2::Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

void RectTransform::Layout() {
    Vector2 at = AnchorReference() + anchoredPosition_;
    WriteLocalPosition({at.x, at.y, localPosition().z});
    // A child's anchor reference depends on this size and pivot, so changes must pass down. The
    // descent ends at a child that is no RectTransform, since anything below it sees an empty
    // parent rectangle.
    for (Transform* child : children()) {
        if (RectTransform* rectChild = child->AsRect()) rectChild->Layout();
    }
}

void RectTransform::LocalPositionChanged() {
    // Layout() solved for anchoredPosition, so the next layout gives back this same position.
    anchoredPosition_ = localPosition().xy() - AnchorReference();
}

void RectTransform::ParentChanged(bool worldPositionStays) {
    if (worldPositionStays) {
        LocalPositionChanged();
    } else {
        Layout();
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMin_ = anchor;
    Layout();
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMax_ = anchor;
    Layout();
}
void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    Layout();
}
void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta_ = size;
    Layout();
}
void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    Layout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    // Moving the pivot by its share of the change keeps offsetMax where it was. With pivot 0.5,
    // sizeDelta 100 and position 0, going from -50 to -30 gives sizeDelta 80 and position 10, and
    // offsetMax stays 50.
    anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
    Layout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    // Here the pivot's own share keeps offsetMin fixed.
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    Layout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = ParentRect().size();
    if (axis == Axis::Horizontal) {
        // rect() solved for sizeDelta: a width of 150 under a parent 200 wide, with anchors at 0
        // and 1, needs -50.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    Layout();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

}  // namespace Platform
