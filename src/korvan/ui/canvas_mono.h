// CanvasMono: sets up the canvas on its object when it wakes (a sorting order, screen-space
// camera rendering through the main camera) and switches the canvas's input on and off.
//
//   auto* canvas = panel->AddScript<CanvasMono>();
//   canvas->sortingOrder = 20;                // above the HUD
//   canvas->SetInputActive(false);            // drawn, taking no taps
#pragma once

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/ui/canvas.h"

namespace Korvan::UI {

class CanvasMono : public Platform::Script {
public:
    // 0 leaves the canvas's own sorting order as it is.
    int sortingOrder = 0;
    bool screenSpaceCamera = false;
    // The canvas on the same object when left empty.
    Platform::Ref<Platform::Canvas> canvas;

    // Enables or disables the canvas's GraphicRaycaster (adding one when there is none), so the
    // whole canvas stops or resumes taking input.
    void SetInputActive(bool active);
    // The world point on the canvas's rectangle under the screen point, seen through its
    // camera (none for an overlay canvas); false when it cannot be projected.
    bool ScreenPointToWorldPos(Platform::Vector2 screenPos, Platform::Vector3& worldPoint) const;

protected:
    void Awake() override;
};

}  // namespace Korvan::UI
