// FingerManagerMono: the one input manager of the run. It lives on the persistent object
// "[Korvan] FingerManagerMono", made by InitRuntime once the first scene is awake, and rebuilds
// the finger records at the start of every frame (execution order -999, ahead of the game's
// scripts), so every reader in a frame sees the same fingers.
//
// The mouse is tracked on every platform; touches are tracked by the platform's finger id, so a
// finger keeps its history while others come and go. Game code reads the records through
// FingerInput, not from here.
//
//   FingerManagerMono::InitRuntime();         // the start-up hook, once the scene is awake
//   Finger finger = FingerInput::Default();   // what readers use afterwards (finger_input.h)
#pragma once

#include <vector>

#include "korvan/input/finger.h"
#include "platform/math/vector2.h"
#include "platform/object/ref.h"
#include "platform/object/script.h"

namespace Korvan::Input {

class FingerManagerMono : public Platform::Script {
public:
    static constexpr const char* kObjectName = "[Korvan] FingerManagerMono";
    static constexpr int kExecutionOrder = -999;

    // What happened to one pointer this frame.
    struct Events {
        bool downThisFrame = false;
        bool upThisFrame = false;
        bool onUI = false;
    };

    struct State {
        static constexpr int InitialNumberOfTrackedFingers = 10;

        // Each finger id's record from the last frame that id was reported in.
        std::vector<Finger> fingerIdToOld = std::vector<Finger>(InitialNumberOfTrackedFingers);
        // This frame's touches in the platform's order; the first fingerCount are valid.
        std::vector<Finger> fingers = std::vector<Finger>(InitialNumberOfTrackedFingers);
        Finger mouseOld;
        Finger mouse;
        int fingerCount = 0;
    };

    // The manager of the run; null before InitRuntime and once its object is gone (a weak
    // handle, so a program reset that drops every object without callbacks leaves none dangling).
    static inline Platform::Ref<FingerManagerMono> instance;

    State state;

    int ExecutionOrder() const override { return kExecutionOrder; }

    // Makes the persistent manager object and stores its script in `instance`; the existing one
    // when there already is a manager.
    static FingerManagerMono* InitRuntime();

    // The pointer's record this frame from last frame's record, where it is now and what
    // happened to it: the blank record once it is neither held nor just released.
    static Finger GetFingerState(const Finger& oldState, Platform::Vector2 screenPos,
                                 Events events);

protected:
    void Update() override;

private:
    // Grows a table to hold the index, at least doubling it so growth stays rare.
    static void GrowToHold(std::vector<Finger>& table, int index);
    // Whether a finger id has a slot in the id table: the finger ids of every backend.
    static bool Remembered(int fingerId);
};

}  // namespace Korvan::Input
