// Placing a highlight frame, and the frame of a world box on the screen.
#include "korvan/tutorial/highlight.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/camera/camera.h"
#include "platform/log/log.h"
#include "platform/ui/rect_transform_utility.h"

namespace Korvan::Tutorial {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// An overlay's world units are pixels; a camera canvas takes the point under the pixel on the
// rectangle's own plane.
void PlaceOnScreen(Platform::RectTransform* rect, const Platform::Canvas* canvas, Vector2 screen) {
    if (!rect) return;
    Vector3 p{screen.x, screen.y, 0};
    // The pixel coordinates already in p are the fallback. With no canvas, no event camera, or a
    // conversion that fails, the rectangle still goes to (x, y, 0).
    if (const Platform::Camera* camera = canvas ? canvas->eventCamera() : nullptr) {
        Vector3 onPlane;
        if (Platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screen,
                                                                               camera, onPlane))
            p = onPlane;
    }
    rect->SetPosition(p);
}

}  // namespace

// Each rectangle is solved against its own plane, so on a camera canvas the hole and the border
// can get different world positions and still cover the same pixel. The method is const because it
// moves the referenced rectangles and leaves the record's own fields alone.
void Highlight::SetPosScreen(Vector2 positionScreen) const {
    PlaceOnScreen(maskRect.get(), canvas.get(), positionScreen);
    PlaceOnScreen(borderRect.get(), canvas.get(), positionScreen);
}

void Highlight::SetSize(Vector2 sizeDelta) const {
    if (maskRect) maskRect->SetSizeDelta(sizeDelta);
    if (borderRect) borderRect->SetSizeDelta(sizeDelta);
}

void Highlight::SetPosSize(const HighlightPosSize& posSize) const {
    SetPosScreen(posSize.posScreen);
    SetSize(posSize.sizeDelta);
}

HighlightPosSize Highlight::WorldToScreenPosSize(Vector3 center, Vector3 size, bool makeSquare,
                                                 Platform::Camera* cam) const {
    // Half extents, since the corners are reached from the centre in both directions. A size of
    // {5.5, 0, 3.5} gives {2.75, 0, 1.75}; with no height the eight corners coincide in pairs,
    // which leaves the minimum and maximum taken later unchanged.
    const Vector3 h = size * 0.5f;
    std::array<Vector3, 8> corners;
    int i = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                corners[static_cast<std::size_t>(i++)] =
                    center + Vector3{h.x * sx, h.y * sy, h.z * sz};
    return WorldToScreenPosSizeWithCorner(center, corners, makeSquare, cam);
}

HighlightPosSize Highlight::WorldToScreenPosSizeWithCorner(Vector3 centerWorld,
                                                           std::span<const Vector3> pointsWorld,
                                                           bool makeSquare,
                                                           Platform::Camera* cam) const {
    if (!cam) cam = Platform::Camera::main();
    if (!cam) {
        Platform::Log::Error("Highlight: no camera to frame the world point ({0}, {1}, {2})",
                             centerWorld.x, centerWorld.y, centerWorld.z);
        return {};
    }
    const Vector3 c = cam->WorldToScreenPoint(centerWorld);
    // No points means a frame of no size on the centre. Going on would leave the bounds below at
    // their starting extremes and produce a hugely negative width and height.
    if (pointsWorld.empty()) return {{c.x, c.y}, {0, 0}};

    // The bounds start inside out, so the first projected point replaces all four of them.
    constexpr float kMax = std::numeric_limits<float>::max();
    float minX = kMax, minY = kMax, maxX = -kMax, maxY = -kMax;
    for (const Vector3& point : pointsWorld) {
        const Vector3 s = cam->WorldToScreenPoint(point);
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    // Projected reaches are in pixels and sizes in canvas units, hence the division. With the
    // centre at x 500 and corners from 440 to 580, the reaches are 60 and 80, so the width is 160
    // pixels, or 80 units at a scale of 2. Without a canvas one pixel counts as one unit.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Symmetric about the projected centre, wide enough for the furthest corner on either side.
    float width = std::max(c.x - minX, maxX - c.x) * 2 / scale;
    float height = std::max(c.y - minY, maxY - c.y) * 2 / scale;
    // The smaller side grows to match the larger, so 80 by 50 becomes 80 by 80 and the points stay
    // enclosed.
    if (makeSquare) width = height = std::max(width, height);
    return {{c.x, c.y}, {width, height}};
}

Vector2 Highlight::ScreenToRectLocal(const Platform::Canvas& canvas,
                                     const Platform::RectTransform& parentRectTransform,
                                     Vector2 screenPoint) {
    Vector2 local;
    // A failed conversion returns the same zero as a point lying exactly on the parent's origin,
    // so a caller cannot tell the two apart.
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parentRectTransform, screenPoint, canvas.eventCamera(), local))
        return Vector2::zero();
    return local;
}

}  // namespace Korvan::Tutorial
