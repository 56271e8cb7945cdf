// Dragging, gliding and normalized positions of the scroll view.
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_input.h"

namespace Platform {
namespace {

// Moves a content rectangle within a viewport by dragging, gliding or setting a normalized
// position. Each Update polls the pointer, moves the content by the drag or by the remaining
// velocity, then clamps it. Bounds and movement deltas are in the viewport's local space;
// MoveContent turns them into world movement. Dragging fills dragDelta_, which Update blends into
// velocity_ for the glide after release, and ClampContent stops that velocity at the edges.
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Below this speed (content units per second) a glide stops.
constexpr float kRestSpeed = 1.0f;

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* rect = viewport.get()) return rect;
    return gameObject()->rectTransform();
}

bool ScrollRect::GetBounds(Bounds2& contentBounds, Bounds2& viewBounds) const {
    RectTransform* view = viewRect();
    RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) return false;
    const Rect viewArea = view->rect();
    viewBounds = {{viewArea.x, viewArea.y}, {viewArea.xMax(), viewArea.yMax()}};
    // Corners go through world space, so content scaled or rotated relative to the view is
    // measured by the box around it.
    const auto corners = moved->GetWorldCorners();
    Vector2 lo = view->InverseTransformPoint(corners[0]).xy();
    Vector2 hi = lo;
    for (const Vector3& corner : corners) {
        const Vector2 p = view->InverseTransformPoint(corner).xy();
        lo = {Mathf::Min(lo.x, p.x), Mathf::Min(lo.y, p.y)};
        hi = {Mathf::Max(hi.x, p.x), Mathf::Max(hi.y, p.y)};
    }
    contentBounds = {lo, hi};
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds2 contentBounds, viewBounds;
    if (!GetBounds(contentBounds, viewBounds)) return 0;
    const float hidden = Axis(contentBounds.size(), axis) - Axis(viewBounds.size(), axis);
    if (hidden <= 0) return 0;
    // With the view spanning 0 to 100 and the content -50 to 250, hidden is 200 and the result is
    // 50 / 200 = 0.25. 0 lines up the low edges, 1 the high edges.
    return (Axis(viewBounds.min, axis) - Axis(contentBounds.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    Bounds2 contentBounds, viewBounds;
    if (!GetBounds(contentBounds, viewBounds)) return;
    const float hidden = Axis(contentBounds.size(), axis) - Axis(viewBounds.size(), axis);
    if (hidden <= 0) return;
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's. Values outside 0 to 1 are not limited here; the clamp in Update pulls them back.
    const float wantedMin = Axis(viewBounds.min, axis) - value * hidden;
    Vector2 delta;
    Axis(delta, axis) = wantedMin - Axis(contentBounds.min, axis);
    MoveContent(delta);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(0, value);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(1, value);
}
Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(0, value.x);
    SetNormalizedPosition(1, value.y);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* view = viewRect();
    RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr || delta == Vector2::zero()) return;
    moved->SetPosition(moved->position() + view->TransformVector(Vector3::From(delta)));
}

void ScrollRect::ClampContent() {
    Bounds2 contentBounds, viewBounds;
    if (!GetBounds(contentBounds, viewBounds)) return;
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Axis(contentBounds.size(), axis) - Axis(viewBounds.size(), axis);
        if (hidden <= 0) continue;
        // With 200 hidden and the view starting at 0, the content's low edge must stay between
        // -200 and 0. At 30 it is moved back by 30 and loses its speed on this axis only.
        const float lowest = Axis(viewBounds.min, axis) - hidden;
        const float highest = Axis(viewBounds.min, axis);
        const float at = Axis(contentBounds.min, axis);
        const float clamped = Mathf::Clamp(at, lowest, highest);
        if (clamped != at) {
            Axis(delta, axis) = clamped - at;
            Axis(velocity_, axis) = 0;
        }
    }
    MoveContent(delta);
}

bool ScrollRect::ScreenToViewLocal(Vector2 screenPoint, Vector2& local) const {
    RectTransform* view = viewRect();
    if (view == nullptr) return false;
    const Canvas* canvas = gameObject()->GetScriptInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, screenPoint, camera,
                                                                    local);
}

void ScrollRect::OnBeginDrag(Vector2 screenPoint) {
    if (!ScreenToViewLocal(screenPoint, lastPointerLocal_)) return;
    m_Dragging = true;
    velocity_ = Vector2::zero();
    dragDelta_ = Vector2::zero();
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(Vector2 screenPoint) {
    if (!m_Dragging) return;
    Vector2 local;
    if (!ScreenToViewLocal(screenPoint, local)) return;
    Vector2 delta = local - lastPointerLocal_;
    lastPointerLocal_ = local;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContent(delta);
    dragDelta_ += delta;
}

void ScrollRect::OnEndDrag() {
    if (!m_Dragging) return;
    // Cleared before the event, so a handler that disables this script does not fire onEndDrag a
    // second time.
    m_Dragging = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
    // The press is forgotten too, so a pointer still held when the script is enabled again does
    // not resume the drag.
    pressed_ = false;
    OnEndDrag();
    velocity_ = Vector2::zero();
}

bool ScrollRect::PressStartsHere(Vector2 screenPoint) const {
    // Only the topmost graphic counts, so a popup drawn over the list keeps a press from starting
    // here, and so does an area with no graphic.
    const Graphic* hit = UIInput::RaycastTopmost(screenPoint);
    return hit != nullptr && hit->transform()->IsChildOf(transform());
}

void ScrollRect::TrackPointer() {
    const Vector2 pointer = Input::mousePosition().xy();
    if (Input::GetMouseButtonDown(0) && !pressed_ && PressStartsHere(pointer)) {
        pressed_ = true;
        pressPoint_ = pointer;
    }
    if (!pressed_) return;
    if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) {
        // The drag begins at the press point, not at the current pointer, so the OnDrag below also
        // applies the distance covered before the threshold was passed.
        if (!m_Dragging && Vector2::Distance(pointer, pressPoint_) > dragThreshold)
            OnBeginDrag(pressPoint_);
        OnDrag(pointer);
    }
    if (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0)) {
        pressed_ = false;
        OnEndDrag();
    }
}

void ScrollRect::Update() {
    const float dt = Time::unscaledDeltaTime();
    // Reset before TrackPointer, so the sum holds this frame's movement only.
    dragDelta_ = Vector2::zero();
    TrackPointer();
    // At dt 0.02 the blend factor is 0.2: a drag of 10 units is 500 per second, so velocity goes
    // from 0 to 100. Holding still blends it back towards 0, so a pause before release weakens the
    // glide.
    if (m_Dragging) {
        // Smoothed, so one jerky frame does not decide the glide.
        if (dt > 0) velocity_ = Vector2::Lerp(velocity_, dragDelta_ / dt, Mathf::Clamp01(dt * 10));
    } else if (inertia && velocity_ != Vector2::zero()) {
        // Raising to dt makes the decay independent of frame rate: a rate of 0.25 halves the speed
        // over half a second, whether in one frame or many.
        velocity_ *= std::pow(decelerationRate, dt);
        if (velocity_.magnitude() < kRestSpeed) velocity_ = Vector2::zero();
        Vector2 step = velocity_ * dt;
        if (!horizontal) step.x = 0;
        if (!vertical) step.y = 0;
        MoveContent(step);
    } else if (!inertia) {
        velocity_ = Vector2::zero();
    }
    // Runs last and in every state, so it also corrects content that was moved or resized from
    // outside.
    ClampContent();
}

}  // namespace Platform
