// Routine stepping and the frame-time wait.
#include "korvan/core/routine.h"

#include <exception>

#include "platform/log/log.h"
#include "platform/time/time.h"

namespace Korvan::Core {

using Platform::Enumerator;

namespace {

// True while the routine nested in `e` (if any) is still running.
bool NestedRunning(const Enumerator& e) {
    const Platform::Yielded& current = e.Current();
    // This test also does the work: it advances the nested routine by one step, recursing through
    // Routine::MoveNext so that the innermost one moves first.
    return current.isNested() && Routine::MoveNext(*current.nested);
}

}  // namespace

bool Routine::MoveNext(Enumerator& e) {
    if (NestedRunning(e)) return true;
    return e.MoveNext();
}

bool Routine::Update() {
    try {
        if (NestedRunning(enumerator)) return false;
        done = !enumerator.MoveNext();
    } catch (const std::exception& error) {
        Platform::Log::Error("A routine failed and stopped: {0}", error.what());
        done = failed_ = true;
    } catch (...) {
        Platform::Log::Error("A routine failed and stopped");
        done = failed_ = true;
    }
    // Lets go of the failed routine, so later Updates no longer step it.
    if (failed_) enumerator = Enumerator();
    return done;
}

Enumerator Routine::Wait(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        // The frame is counted before the pause. Wait(1) with frames of 0.4 seconds pauses at 0.4,
        // 0.8 and 1.2, three times, and the 0.2 left over is not carried into a following wait.
        elapsed += Platform::Time::deltaTime();
        co_yield nullptr;
    }
}

}  // namespace Korvan::Core
