// The scale factor rules of the canvas scaler.
#include "platform/ui/canvas_scaler.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace Platform {

// Turns a screen size into pixels per canvas unit, either from a fixed factor or by comparing the
// screen with the reference resolution, and returns 0 for unusable input.
float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 0;
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return 0;
    }
    float a = screenSize.x / referenceResolution.x;
    float b = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending logarithms makes doubling and halving cancel: ratios 2 and 0.5 at match 0.5
            // give 1, where a plain average gives 1.25.
            float logA = std::log2(a);
            float logB = std::log2(b);
            return std::exp2(logA + Mathf::Clamp01(matchWidthOrHeight) * (logB - logA));
        }
        case ScreenMatchMode::Expand:
            return Mathf::Min(a, b);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(a, b);
    }
    return 0;
}

}  // namespace Platform
