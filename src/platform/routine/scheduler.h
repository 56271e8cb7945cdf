// The scripts' routine scheduler: what Script::StartCoroutine runs on.
//
// Timing:
//   - StartCoroutine runs the routine's first step at once, inside the call.
//   - A yielded none (`co_yield nullptr;`) or number (`co_yield 1.5f;`) pauses the routine until
//     the routine step of the next frame (after every Update, before LateUpdate). A number is
//     not a wait in seconds; wait with a routine that counts Time::deltaTime().
//   - A yielded Enumerator (`co_yield Inner();`) starts at once in place of the outer one; the
//     outer one resumes in the same step in which the nested one ends.
//   - Routines step in the order they were started; one started during the routine step waits
//     for the next frame's step after its first step.
//   - A routine stops when it ends, when stopped by handle or StopAllCoroutines, and when its
//     script is destroyed or its object switched off (disabling only the script does not stop
//     it). An exception thrown inside a routine is logged and stops that routine.
//
//   Enumerator Blink() {                                  // a member of some script
//       for (int i = 0; i < 3; ++i) { Toggle(); co_yield nullptr; }
//   }
//   Coroutine blink = StartCoroutine(Blink());            // Script::StartCoroutine, here
#pragma once

#include "platform/routine/coroutine.h"
#include "platform/routine/enumerator.h"

namespace Platform {

class Script;

class RoutineScheduler {
public:
    static Coroutine Start(Script& owner, Enumerator routine);
    static void Stop(Coroutine routine);
    static void StopAll(const Script& owner);
    // The routine step of a frame.
    static void StepAll();
    // Frees the frames of stopped routines (those not running right now).
    static void Compact();
    // Drops every routine (tests, shutdown).
    static void Reset();
};

}  // namespace Platform
