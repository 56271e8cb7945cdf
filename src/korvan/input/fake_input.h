// FakeInput: records of scripted touches (the tutorial's demonstrations), built frame by frame
// the way the manager builds real ones, to be written over this frame's input with FingerInput.
//
//   Finger demo = FakeInput::StartWithDownThisFrame(carOnScreen, false);
//   ...next frames:  FakeInput::MoveFinger(demo, towards, false);
//   ...last frame:   FakeInput::EndWithUpThisFrame(demo, false);
//   FingerInput::SetDefault(demo);   // every frame, after the manager's update
//
// Screen points are pixels, origin bottom-left; their z is ignored.
#pragma once

#include "korvan/input/finger.h"
#include "platform/math/vector3.h"

namespace Korvan::Input {

class FakeInput {
public:
    // A touch beginning this frame at the point.
    static Finger StartWithDownThisFrame(Platform::Vector3 screenPos, bool onUI);
    // One more frame of the held touch, now at the point.
    static void MoveFinger(Finger& finger, Platform::Vector3 screenPos, bool onUI);
    // The frame the touch ends, where it was. Its totalDelta starts again from 0.
    static void EndWithUpThisFrame(Finger& finger, bool onUI);
};

}  // namespace Korvan::Input
