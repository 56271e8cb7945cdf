// Scripted touch records.
#include "korvan/input/fake_input.h"

#include "platform/time/time.h"

namespace Korvan::Input {

using Platform::Vector2;

// Builds a scripted touch in a record the caller keeps between frames: the start creates it, and
// moves and the end update it in place. Each of those later calls adds one frame's deltaTime to
// the duration, so they are made once per frame.
Finger FakeInput::StartWithDownThisFrame(Platform::Vector3 screenPos, bool onUI) {
    Finger finger;
    finger.pos = finger.oldPos = finger.startPos = Vector2{screenPos.x, screenPos.y};
    finger.downThisFrame = true;
    finger.down = true;
    finger.onUI = onUI;
    finger.inputStartedOnUI = onUI;
    finger.id = 0;
    return finger;
}

void FakeInput::MoveFinger(Finger& finger, Platform::Vector3 screenPos, bool onUI) {
    Vector2 now{screenPos.x, screenPos.y};
    // Measured before pos is overwritten: moving from (0, 0) to (3, 4) adds 5, and moving back
    // adds 5 more.
    finger.totalDelta += (now - finger.pos).magnitude();
    finger.oldPos = finger.pos;
    finger.pos = now;
    finger.downThisFrame = false;
    finger.upThisFrame = false;
    finger.down = true;
    finger.onUI = onUI;
    finger.duration += Platform::Time::deltaTime();
    finger.id = -1;
}

void FakeInput::EndWithUpThisFrame(Finger& finger, bool onUI) {
    // Makes the last frame's movement zero, so DeltaInch gives no jump on release.
    finger.oldPos = finger.pos;
    finger.downThisFrame = false;
    finger.upThisFrame = true;
    finger.down = false;
    finger.onUI = onUI;
    finger.duration += Platform::Time::deltaTime();
    finger.id = -1;
    finger.totalDelta = 0;
}

}  // namespace Korvan::Input
