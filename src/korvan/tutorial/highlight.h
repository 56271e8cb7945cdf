// Highlight: one framed region of the overlay, a see-through hole and the border around it,
// both borrowed from the overlay's pools (HighlightUIComp::NewHighlight) until released.
//
//   Highlight frame = overlay->NewHighlight();
//   frame.SetPosSize(frame.WorldToScreenPosSize(car.position, {5.5f, 0, 3.5f}, false));
//   ...
//   overlay->ReleaseHighlight(frame);
#pragma once

#include <span>

#include "korvan/tutorial/highlight_pos_size.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/object/rect_transform.h"
#include "platform/object/ref.h"
#include "platform/ui/canvas.h"

namespace Platform {
class Camera;
}

namespace Korvan::Tutorial {

struct Highlight {
    Platform::Ref<Platform::RectTransform> maskRect;
    Platform::Ref<Platform::RectTransform> borderRect;
    Platform::Ref<Platform::Canvas> canvas;

    // Both rectangles centred on the screen point: at (x, y, 0) on an overlay, whose world units
    // are pixels; under the point on their own plane on a camera canvas.
    void SetPosScreen(Platform::Vector2 positionScreen) const;
    // Both rectangles get this size in canvas units.
    void SetSize(Platform::Vector2 sizeDelta) const;
    void SetPosSize(const HighlightPosSize& posSize) const;

    // The frame around an axis-aligned world box (centre and full size) seen through cam (the
    // main camera when null): centred on the box's projected centre, each side twice the
    // larger reach of a projected corner from it, in canvas units; with makeSquare both sides
    // are the larger one.
    HighlightPosSize WorldToScreenPosSize(Platform::Vector3 center, Platform::Vector3 size,
                                          bool makeSquare, Platform::Camera* cam = nullptr) const;
    // The same frame around any set of world points, centred on the projected centreWorld.
    HighlightPosSize WorldToScreenPosSizeWithCorner(Platform::Vector3 centerWorld,
                                                    std::span<const Platform::Vector3> pointsWorld,
                                                    bool makeSquare,
                                                    Platform::Camera* cam = nullptr) const;

    // The screen point in the parent rectangle's local space, seen through the canvas's camera
    // (straight along +z for an overlay). A plane seen edge on gives the parent's origin.
    static Platform::Vector2 ScreenToRectLocal(const Platform::Canvas& canvas,
                                               const Platform::RectTransform& parentRectTransform,
                                               Platform::Vector2 screenPoint);
};

}  // namespace Korvan::Tutorial
