// ScrollRect: a viewport the player drags its content through, with inertia after letting go.
// Positions are normalized: horizontal 0 shows the content's left edge, 1 its right edge;
// vertical 0 its bottom, 1 its top. Movement is clamped to the content's extent.
//
//   auto* scroll = list->AddScript<ScrollRect>();
//   scroll->viewport = viewport->rectTransform();
//   scroll->content = content->rectTransform();     // a child of the viewport
//   scroll->horizontal = false;
//   scroll->SetVerticalNormalizedPosition(1);       // at the top
//
// The primary pointer (the mouse, which is also a phone's first touch) drags it when it goes
// down on a graphic of this object's tree that is topmost there and then moves more than
// dragThreshold pixels. Runs before the default scripts, so their Update sees this frame's drag.
#pragma once

#include "platform/event/event.h"
#include "platform/math/vector2.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/reflect/reflect.h"

namespace Platform {

class ScrollRect : public Script {
public:
    static constexpr int kExecutionOrder = -100;

    Ref<RectTransform> content;
    // None: this object's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The share of the velocity kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Pixels the pointer moves before a press becomes a drag.
    float dragThreshold = 10;

    Event<> onBeginDrag;
    Event<> onEndDrag;

    int ExecutionOrder() const override { return kExecutionOrder; }

    RectTransform* viewRect() const;
    bool dragging() const { return m_Dragging; }
    // Content units per second, in the viewport's space.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    // 0 when the content is no wider (taller) than the viewport; setting moves nothing then.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    // The drag as the pointer makes it, for code that drives the view itself. Screen pixels.
    void OnBeginDrag(Vector2 screenPoint);
    void OnDrag(Vector2 screenPoint);
    void OnEndDrag();

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    // The content's and the viewport's extents in the viewport's local space.
    bool GetBounds(Bounds2& contentBounds, Bounds2& viewBounds) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // Moves the content by delta in the viewport's space.
    void MoveContent(Vector2 delta);
    // Keeps the content covering the viewport; stops the motion along a clamped axis.
    void ClampContent();
    bool ScreenToViewLocal(Vector2 screenPoint, Vector2& local) const;
    bool PressStartsHere(Vector2 screenPoint) const;
    void TrackPointer();

    // Read by name by the code that must not swap content under the player's finger.
    bool m_Dragging = false;
    Vector2 velocity_;
    bool pressed_ = false;
    Vector2 pressPoint_;
    Vector2 lastPointerLocal_;
    // Content moved by the drag since the last frame.
    Vector2 dragDelta_;

    KORVAN_REFLECT(ScrollRect, KORVAN_FIELD(m_Dragging))
};

}  // namespace Platform
