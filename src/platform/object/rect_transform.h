// RectTransform: the transform of a UI object, a rectangle laid out against its parent's.
//
// The anchors are fractions of the parent's rectangle (min = lower left, max = upper right);
// anchoredPosition places the pivot relative to the anchors' reference point; sizeDelta is the
// size beyond the distance between the anchors. The local position follows from these and the
// parent's rectangle, and setting the local (or world) position moves anchoredPosition to match.
// A RectTransform with no RectTransform parent lays out against an empty rectangle at its
// origin, so its rect is just sizeDelta around the pivot (a canvas sets its own size).
//
//   RectTransform* r = panel->rectTransform();
//   r->SetAnchorMin({0, 1});                   // the top-left corner of the parent
//   r->SetAnchorMax({0, 1});
//   r->SetPivot({0, 1});
//   r->SetSizeDelta({300, 120});
//   r->SetAnchoredPosition({20, -20});
#pragma once

#include <array>

#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/object/transform.h"

namespace Platform {

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space, the pivot at the origin.
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* AsRect() override { return this; }

private:
    friend class GameObject;
    explicit RectTransform(GameObject* owner) : Transform(owner) {}

    void LocalPositionChanged() override;
    void ParentChanged(bool worldPositionStays) override;
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Recomputes the local position from the layout, then lays out the RectTransform children.
    void Layout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
};

}  // namespace Platform
