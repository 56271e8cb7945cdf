// Routine: drives a resumable routine one step per Update, descending into the routines it
// yields. The frame of the owner decides what a step is; nothing here reads the clock except
// Wait.
//
//   Enumerator Wave(Spawner* s) {
//       s->SpawnCars();
//       co_yield Routine::Wait(1.5f);   // starts on the next Update, counts frame time
//       s->SpawnCars();
//   }
//   Routine r(Wave(&spawner));
//   ... each frame: if (r.Update()) { /* ended */ }
//
// Timing: the routine's first step runs on the first Update. A yielded routine starts on the
// following Update and, when it ends, the outer one resumes within that same Update. Any other
// yielded value (none, a number) pauses for exactly one Update.
#pragma once

#include "platform/routine/enumerator.h"

namespace Korvan::Core {

class Routine {
public:
    Platform::Enumerator enumerator;
    bool done = false;

    Routine() = default;
    explicit Routine(Platform::Enumerator e) : enumerator(std::move(e)) {}

    // One frame's step; returns done. A finished routine stays done. A routine that throws is
    // logged and ends (failed is then set).
    bool Update();
    bool failed() const { return failed_; }

    // Advances `e`, innermost nested routine first: true while something is still running.
    static bool MoveNext(Platform::Enumerator& e);

    // Pauses for `seconds` of frame time: with frames of f seconds, ceil(seconds / f) pauses;
    // none for zero or less.
    static Platform::Enumerator Wait(float seconds);

private:
    bool failed_ = false;
};

}  // namespace Korvan::Core
