// CanvasScale: between a page's CSS pixels (origin top-left of the canvas, y down) and the
// canvas's own pixels (origin bottom-left, y up), for a canvas whose pixel size is its CSS size
// times the device pixel ratio.
//
//   CanvasScale scale = CanvasScale::For(cssWidth, cssHeight, devicePixelRatio);
//   Vector2 pixel = scale.ToCanvas(touchCss);      // a touch, as the engine's input wants it
//   Vector2 css = scale.ToCss(buttonCentre);       // where a page test should tap
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math/vector2.h"

namespace Platform {

struct CanvasScale {
    float cssWidth = 0;
    float cssHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;

    // The canvas's pixel size for a CSS size and device pixel ratio; at least one pixel each way.
    static CanvasScale For(float cssWidth, float cssHeight, float pixelRatio) {
        CanvasScale scale{cssWidth, cssHeight, 1, 1};
        if (pixelRatio <= 0) pixelRatio = 1;
        scale.pixelWidth = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio)));
        scale.pixelHeight = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio)));
        return scale;
    }

    // Pixels per CSS pixel, each way (the rounding above makes them differ a little).
    float xRatio() const { return cssWidth > 0 ? static_cast<float>(pixelWidth) / cssWidth : 1; }
    float yRatio() const { return cssHeight > 0 ? static_cast<float>(pixelHeight) / cssHeight : 1; }

    Vector2 ToCanvas(Vector2 css) const {
        return {css.x * xRatio(), static_cast<float>(pixelHeight) - css.y * yRatio()};
    }
    Vector2 ToCss(Vector2 canvas) const {
        return {canvas.x / xRatio(), (static_cast<float>(pixelHeight) - canvas.y) / yRatio()};
    }
};

}  // namespace Platform
