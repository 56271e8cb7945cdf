// CanvasScaler: sets its canvas's scale factor from the screen, so a layout authored for one
// resolution fits phones of every size.
//
//   auto* scaler = canvasObject->AddScript<CanvasScaler>();
//   scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
//   scaler->referenceResolution = {1080, 1920};
//   scaler->matchWidthOrHeight = 0.5f;       // 0 follows the width, 1 the height
//
// The canvas asks it at every layout; only a root canvas's scaler counts.
#pragma once

#include "platform/math/vector2.h"
#include "platform/object/script.h"

namespace Platform {

class CanvasScaler : public Script {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize: pixels per canvas unit.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: the screen the layout was authored for.
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Blend, in powers of two, between fitting the width (0) and the height (1).
    float matchWidthOrHeight = 0.0f;

    // The scale factor for a screen of this size; 0 when it cannot say (an empty screen or
    // reference), and the canvas then keeps the one it has.
    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace Platform
