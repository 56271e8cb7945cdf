// FingerInput: how game code reads this frame's fingers, and how scripted input (the tutorial)
// overwrites or blanks them.
//
//   Finger finger = FingerInput::Default();          // finger 0 on a phone, else the mouse
//   if (finger.downThisFrameNoUI()) ...
//
// On a phone the records are the touches, looked up by finger id; anywhere else every id reads
// and writes the mouse record. Writes and resets last for the current frame only: the manager
// rebuilds the records each frame from its own history, which they never touch, so scripted
// input is written again every frame, after the manager's update and before the readers.
// Before the manager exists every read is the blank record and writes do nothing.
#pragma once

#include "korvan/input/finger.h"

namespace Korvan::Input {

class FingerInput {
public:
    static Finger Default();
    // The first touch with this id, else the blank record (phone); the mouse record (elsewhere).
    static Finger GetById(int fingerId);

    static void SetDefault(const Finger& finger);
    // Overwrites the first touch record with this id, which keeps the id so it still reads
    // under it; nothing when there is none (phone). Overwrites the mouse record (elsewhere).
    static void SetById(const Finger& finger, int fingerId);

    // Blanks this frame's touch records (phone) or the mouse record (elsewhere).
    static void ResetAll();
};

}  // namespace Korvan::Input
