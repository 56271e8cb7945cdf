// Screen, canvas and rectangle conversions, and the canvas scale.
#include "korvan/ui/ui_math.h"

#include <cmath>

#include "platform/input/screen.h"
#include "platform/math/mathf.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform_utility.h"

namespace Korvan::UI {

using Platform::Canvas;
using Platform::CanvasScaler;
using Platform::RectTransform;
using Platform::RectTransformUtility;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Converts points between screen pixels, world space and rectangle space, and works out how many
// pixels make a canvas unit. The canvas versions and the screen corner helpers go through the two
// ScreenToRect methods with a chosen rectangle or point, so they share the canvas's event camera
// and the same fallbacks. Page sizing divides the screen size by the scale factor. Nothing is
// stored between calls.
const RectTransform& CanvasRect(const Canvas& canvas) {
    return *canvas.gameObject()->rectTransform();
}

}  // namespace

Vector3 UIMath::ScreenToCanvasLocal(const Canvas& canvas, Vector2 screenPoint) {
    return Vector3::From(ScreenToRectLocal(canvas, CanvasRect(canvas), screenPoint));
}

Vector3 UIMath::ScreenToCanvasWorld(const Canvas& canvas, Vector2 screenPoint) {
    return ScreenToRectWorld(canvas, CanvasRect(canvas), screenPoint);
}

Vector2 UIMath::ScreenToRectLocal(const Canvas& canvas, const RectTransform& parentRectTransform,
                                  Vector2 screenPoint) {
    Vector2 local;
    // A plane seen edge on has no point under the screen: the rectangle's origin stands in.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRectTransform, screenPoint,
                                                                  canvas.eventCamera(), local))
        return Vector2::zero();
    return local;
}

Vector3 UIMath::ScreenToRectWorld(const Canvas& canvas, const RectTransform& parentRectTransform,
                                  Vector2 screenPoint) {
    Vector3 world;
    // When the screen ray misses the plane, the rectangle's own position is returned, the world
    // counterpart of the local zero above.
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(parentRectTransform, screenPoint,
                                                                  canvas.eventCamera(), world))
        return parentRectTransform.position();
    return world;
}

Vector2 UIMath::RectWorldToScreen(const Canvas& canvas, Vector3 posRectWorld) {
    const Platform::Camera* camera = canvas.eventCamera();
    // Without a camera, world units are already pixels, so there is nothing to project.
    if (camera == nullptr) return posRectWorld.xy();
    return RectTransformUtility::WorldToScreenPoint(camera, posRectWorld);
}

Vector2 UIMath::RectWorldToRectLocal(const RectTransform& parentRectTransform, Vector2 worldPoint) {
    // Works in x and y alone: depth is dropped from the result, which suits rectangles lying in
    // the UI plane.
    return parentRectTransform.InverseTransformPoint(Vector3::From(worldPoint)).xy();
}

Vector2 UIMath::RectLocalToRectWorld(const RectTransform& parentRectTransform, Vector2 localPoint) {
    return parentRectTransform.TransformPoint(Vector3::From(localPoint)).xy();
}

Vector3 UIMath::ScreenBottomLeftRectWorld(const Canvas& canvas,
                                          const RectTransform& parentRectTransform) {
    // The corner is projected onto the given rectangle's plane, so with a camera the result
    // depends on where that plane lies.
    return ScreenToRectWorld(canvas, parentRectTransform, BottomLeftScreen());
}

Vector3 UIMath::ScreenTopRightRectWorld(const Canvas& canvas,
                                        const RectTransform& parentRectTransform) {
    return ScreenToRectWorld(canvas, parentRectTransform, TopRightScreen());
}

Vector2 UIMath::BottomLeftScreen() {
    return {0, 0};
}

Vector2 UIMath::TopRightScreen() {
    return {static_cast<float>(Platform::Screen::width()),
            static_cast<float>(Platform::Screen::height())};
}

float UIMath::CalculateScaleFactor(const Canvas& canvas, const CanvasScaler* canvasScaler) {
    // A scaler passed in wins over the canvas's own, which lets a caller ask about settings the
    // canvas does not carry.
    if (canvasScaler == nullptr) canvasScaler = canvas.gameObject()->GetScript<CanvasScaler>();
    if (canvasScaler == nullptr) return canvas.scaleFactor();
    const Vector2 display = canvas.renderingDisplaySize();
    const Vector2 reference = canvasScaler->referenceResolution;
    // The two ratios say how far the display outgrows the reference: a 1000 by 2000 display with a
    // 1000 by 500 reference gives 1 and 4.
    const float a = display.x / reference.x;
    const float b = display.y / reference.y;
    switch (canvasScaler->screenMatchMode) {
        case CanvasScaler::ScreenMatchMode::MatchWidthOrHeight: {
            // Blending logarithms makes the match a geometric mean: ratios 1 and 4 at match 0.5
            // give logs 0 and 2, their middle 1, and a scale of 2, where a plain average would
            // give 2.5.
            const float logA = std::log2(a);
            const float logB = std::log2(b);
            return std::exp2(logA + Platform::Mathf::Clamp01(canvasScaler->matchWidthOrHeight) *
                                        (logB - logA));
        }
        case CanvasScaler::ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on the display; the canvas may be
            // larger than it along one axis.
            return Platform::Mathf::Min(a, b);
        case CanvasScaler::ScreenMatchMode::Shrink:
            // The larger ratio keeps the canvas within the reference size, so one axis may be
            // shorter than authored.
            return Platform::Mathf::Max(a, b);
    }
    // Reached for a mode outside the listed ones; the page size method treats 0 as unusable.
    return 0;
}

Vector2 UIMath::CalculateFullScreenPageDeltaSize(const Canvas& canvas,
                                                 const CanvasScaler* canvasScaler) {
    // The check on this value is written as a negated comparison so that an undefined scale, which
    // fails every comparison, is caught as well.
    const float scale = CalculateScaleFactor(canvas, canvasScaler);
    const Vector2 screen = TopRightScreen();
    // A zero, infinite or undefined scale (an empty display or reference) would give no page.
    if (!(scale > 0) || !std::isfinite(scale)) return screen;
    // At scale 2, a 1000 by 2000 screen needs a page of 500 by 1000 canvas units.
    return screen / scale;
}

}  // namespace Korvan::UI
