// CameraCanvasTransform: keeps its object placed relative to a camera canvas's plane, so that
// something 3D (an effect, a model on a screen) stays put on the UI while the camera moves.
//
//   effect->AddScript<CameraCanvasTransform>()->parentCanvas = hudCanvas;   // stays on the HUD
#pragma once

#include "platform/math/vector3.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"
#include "platform/ui/canvas.h"

namespace Korvan::UI {

class CameraCanvasTransform : public Platform::Script {
public:
    Platform::Ref<Platform::Canvas> parentCanvas;
    // Along the camera's right, up and forward from the centre of the canvas plane.
    Platform::Vector3 localPos;
    // Euler angles in degrees, after the camera's rotation.
    Platform::Vector3 localRotation;

    // Places the object now; nothing without the canvas or its camera.
    void Apply();

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace Korvan::UI
