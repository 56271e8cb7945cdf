// UIMath: conversions between screen points, a canvas's space and the spaces of its
// rectangles, and the canvas's scale. Screen points are pixels from the bottom left; the camera
// is the one the canvas is seen through (none for an overlay, whose world units are pixels).
//
//   Platform::Vector3 local = UIMath::ScreenToCanvasLocal(*canvas, finger.position);
#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Platform {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace Platform

namespace Korvan::UI {

class UIMath {
public:
    // In the canvas rectangle's local space (z 0).
    static Platform::Vector3 ScreenToCanvasLocal(const Platform::Canvas& canvas,
                                                 Platform::Vector2 screenPoint);
    // On the canvas rectangle's plane.
    static Platform::Vector3 ScreenToCanvasWorld(const Platform::Canvas& canvas,
                                                 Platform::Vector2 screenPoint);
    static Platform::Vector2 ScreenToRectLocal(const Platform::Canvas& canvas,
                                               const Platform::RectTransform& parentRectTransform,
                                               Platform::Vector2 screenPoint);
    static Platform::Vector3 ScreenToRectWorld(const Platform::Canvas& canvas,
                                               const Platform::RectTransform& parentRectTransform,
                                               Platform::Vector2 screenPoint);
    // Through the canvas camera; the point's x and y as they are without one.
    static Platform::Vector2 RectWorldToScreen(const Platform::Canvas& canvas,
                                               Platform::Vector3 posRectWorld);
    static Platform::Vector2 RectWorldToRectLocal(
        const Platform::RectTransform& parentRectTransform, Platform::Vector2 worldPoint);
    static Platform::Vector2 RectLocalToRectWorld(
        const Platform::RectTransform& parentRectTransform, Platform::Vector2 localPoint);
    static Platform::Vector3 ScreenBottomLeftRectWorld(
        const Platform::Canvas& canvas, const Platform::RectTransform& parentRectTransform);
    static Platform::Vector3 ScreenTopRightRectWorld(
        const Platform::Canvas& canvas, const Platform::RectTransform& parentRectTransform);
    static Platform::Vector2 BottomLeftScreen();
    static Platform::Vector2 TopRightScreen();

    // Pixels per canvas unit the scaler's reference resolution asks for on the canvas's
    // display, by its screen match mode. With no scaler given the canvas's own is asked, and
    // without one the canvas's current scale factor is the answer.
    static float CalculateScaleFactor(const Platform::Canvas& canvas,
                                      const Platform::CanvasScaler* canvasScaler);
    // The screen's size in canvas units: the size of a page that fills the screen. The screen
    // size itself when no usable scale factor comes out.
    static Platform::Vector2 CalculateFullScreenPageDeltaSize(
        const Platform::Canvas& canvas, const Platform::CanvasScaler* canvasScaler = nullptr);
};

}  // namespace Korvan::UI
