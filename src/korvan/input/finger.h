// Finger: one pointer's record for one frame (a touch, the mouse, or a scripted touch), and the
// world point under it. Copied by value everywhere; the all-zero record means "no finger".
//
//   Finger finger = FingerInput::Default();
//   if (finger.downThisFrameNoUI()) start = finger.HitY(0);   // on the road, through the main
//                                                              // camera
// Screen positions are pixels, origin bottom-left.
#pragma once

#include "platform/math/plane.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Platform {
class Camera;
}

namespace Korvan::Input {

struct Finger {
    // Used when the screen does not report its density.
    static constexpr float kFallbackDpi = 128.0f;

    Platform::Vector2 pos;
    // Where the touch was last frame; equal to pos on the frame it began.
    Platform::Vector2 oldPos;
    Platform::Vector2 startPos;
    bool downThisFrame = false;
    bool upThisFrame = false;
    // Held; false on the frame the touch ended.
    bool down = false;
    bool onUI = false;
    // Over UI when the touch began; kept for the whole touch.
    bool inputStartedOnUI = false;
    // Seconds since the touch began.
    float duration = 0;
    // The platform's finger id; -1 for the mouse and for scripted records after their first frame.
    int id = 0;
    // Pixels travelled since the touch began, along the path.
    float totalDelta = 0;

    bool downThisFrameNoUI() const { return downThisFrame && !onUI; }
    bool downNoUI() const { return down && !inputStartedOnUI; }

    // The screen's dots per inch, kFallbackDpi when it reports none.
    static float DPI();
    // This frame's movement in inches.
    Platform::Vector2 DeltaInch() const;

    // The point under the finger (or under screenPos) on the horizontal plane at height y, the
    // plane z = const facing the camera, or any plane. A null camera means the main camera. A
    // ray parallel to the plane gives the ray's origin; a plane behind the camera a point behind
    // it. Without any camera: the world origin, with an error logged.
    Platform::Vector3 HitY(float y, Platform::Camera* camera = nullptr) const;
    static Platform::Vector3 HitY(Platform::Vector2 screenPos, float y,
                                  Platform::Camera* camera = nullptr);
    Platform::Vector3 HitZ(float z, Platform::Camera* camera = nullptr) const;
    static Platform::Vector3 HitZ(Platform::Vector2 screenPos, float z,
                                  Platform::Camera* camera = nullptr);
    static Platform::Vector3 HitPlane(Platform::Vector2 screenPos, const Platform::Plane& plane,
                                      Platform::Camera* camera = nullptr);

    bool operator==(const Finger&) const = default;
};

}  // namespace Korvan::Input
