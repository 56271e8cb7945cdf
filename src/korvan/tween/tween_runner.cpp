// Building and playing a tween runner, and the recycled runners the game builds its chains on.
#include "korvan/tween/tween_runner.h"

#include <algorithm>
#include <vector>

#include "korvan/tween/interpolations.h"
#include "korvan/tween/recycled_blocks.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"

namespace Korvan::Tween {

namespace {

// Runners waiting for their next chain. Never destroyed, like the recycled blocks.
std::vector<TweenRunner*>& FreeRunners() {
    // Allocated on first use and left alive, so a runner released during static tear-down still
    // has a list to join.
    static auto* runners = new std::vector<TweenRunner*>();
    return *runners;
}

}  // namespace

// Takes the most recently returned runner, or builds one when none is free. The shared pointer
// does not delete it: when the last owner lets go, Recycle puts it back on the free list.
std::shared_ptr<TweenRunner> TweenRunner::Create(Platform::Transform* targetTransform,
                                                 bool isLocal) {
    std::vector<TweenRunner*>& free = FreeRunners();
    TweenRunner* runner;
    if (free.empty()) {
        runner = new TweenRunner();
    } else {
        runner = free.back();
        free.pop_back();
    }
    runner->Begin(targetTransform, isLocal);
    // The allocator puts the pointer's own bookkeeping in recycled blocks as well, so a reused
    // runner need not cost a heap allocation here.
    return std::shared_ptr<TweenRunner>(
        runner, [](TweenRunner* r) { Recycle(r); }, RecycledAllocator<TweenRunner>());
}

TweenRunner::TweenRunner(Platform::Transform* targetTransform, bool isLocal) {
    Begin(targetTransform, isLocal);
}

void TweenRunner::Begin(Platform::Transform* target, bool isLocal) {
    KORVAN_ASSERT(target != nullptr, "a tween needs a transform to animate");
    targetTransform = target;
    // Needs targetTransform already set, because opening the first track reads the pose from it.
    SetupNewTween(isLocal);
    isStartStateLocal = isLocal;
    playBackward = false;
    // Copied before any step is added, since adding steps moves tweenSetupState on to their end
    // poses.
    startState = tweenSetupState;
}

void TweenRunner::Recycle(TweenRunner* runner) {
    // The steps (and what their callbacks hold) go now, the storage stays for the next chain.
    for (RunningTween& track : runner->runningTweens) track.tween->Clear();
    // Comes after the loop, which would find no tracks to empty once the list is cleared.
    runner->runningTweens.Clear();
    runner->targetTransform.reset();
    runner->updating_ = false;
    // Left set, this flag would make the next chain report itself finished without playing.
    runner->superseded_ = false;
    // Joins the list last: if destroying a callback's captures starts another tween, Create cannot
    // hand out this half-emptied runner.
    FreeRunners().push_back(runner);
}

Tween& TweenRunner::SetupNewTween(bool isLocal) {
    Platform::Transform* target = targetTransform.get();
    // Reads the transform as it is now, not the end of the previous track. With the object at x =
    // 0, a track opened after a MoveTo to x = 5 still builds from x = 0.
    tweenSetupState = target != nullptr ? GetState(*target, isLocal) : TweenState{};
    // A slot handed out again still holds the track it had, emptied.
    RunningTween& slot = runningTweens.Add();
    if (slot.tween == nullptr) {
        slot.tween = std::make_unique<Tween>();
    } else {
        slot.tween->Clear();
    }
    // A reused slot keeps its old values, and a stale done flag would make playback skip the new
    // track.
    slot.done = false;
    slot.isLocal = isLocal;
    return *slot.tween;
}

// Later steps go to the new track, which plays alongside the earlier ones instead of after them.
TweenRunner& TweenRunner::And(bool isLocal) {
    SetupNewTween(isLocal);
    return *this;
}

TweenRunner& TweenRunner::AddInterpolation(float duration, IInterpolation& interpolation) {
    LastTrack().AddInterpolation(tweenSetupState, duration, interpolation);
    return *this;
}

TweenRunner& TweenRunner::Wait(float duration) {
    // Leaves tweenSetupState alone, so the step after a wait starts from the pose before it.
    LastTrack().Wait(duration);
    return *this;
}

TweenRunner& TweenRunner::AddCallback(std::function<void()> action) {
    LastTrack().AddCallBack(std::move(action));
    return *this;
}

TweenRunner& TweenRunner::MoveTo(float duration, Platform::Vector3 pos, EasingFunction easing) {
    // The start is fixed while building: from x = 0, moves to 2 and then 5 make the second run
    // from 2 to 5, wherever the object is when it plays.
    return AddInterpolation(duration, PositionInterpolation(tweenSetupState.pos, pos, easing));
}

TweenRunner& TweenRunner::Rotate(float duration, Platform::Vector3 axis, float angle,
                                 EasingFunction easing) {
    // Turns add up the same way: two linear 90 degree turns about one axis end at 180.
    return AddInterpolation(duration,
                            RotationAxisInterpolation(tweenSetupState.rot, axis, angle, easing));
}

TweenRunner& TweenRunner::Jump(float duration, Platform::Vector3 jumpMovement) {
    // Start and end are the same point, so this hops on the spot: three quarters of jumpMovement
    // at a quarter of the time, all of it at half, none at the end.
    return AddInterpolation(
        duration, JumpInterpolation(tweenSetupState.pos, tweenSetupState.pos, jumpMovement));
}

bool TweenRunner::UpdateForward(float deltaTime) {
    if (superseded_) return true;
    if (updating_) {
        Platform::Log::Warning(
            "TweenRunner advanced from inside one of its own callbacks; the call is ignored");
        // False, so the nested caller does not take the chain for finished.
        return false;
    }
    updating_ = true;
    // Clears the flag on every way out, including the early return below and a throwing callback;
    // otherwise later updates would be ignored.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};

    bool all = true;
    // Counted and indexed afresh: a callback may add a track.
    for (int i = 0; i < runningTweens.Count(); ++i) {
        // A finished track leaves `all` untouched and so counts as finished.
        if (runningTweens[i].done) continue;
        const bool isLocal = runningTweens[i].isLocal;
        // The track is held by pointer, so this reference survives a callback adding another slot.
        Tween& track = *runningTweens[i].tween;
        const Platform::Transform* before = targetTransform.get();
        // Read again for each track, so a turn keeps the position a parallel move has just
        // written.
        TweenState state = before != nullptr ? GetState(*before, isLocal) : TweenState{};
        const bool finished = track.UpdateForward(state, deltaTime);
        // A callback may have started a replacement tween; leaving before ApplyState keeps the old
        // pose from being written over it.
        if (superseded_) return true;
        all = all && finished;
        if (finished) runningTweens[i].done = true;
        ApplyState(state, isLocal);
    }
    return all;
}

void TweenRunner::ForceToEnd() {
    float longest = 0;
    for (const RunningTween& track : runningTweens)
        longest = std::max(longest, track.tween->totalDuration);
    // An ordinary update, so the callbacks it reaches fire and the superseded and nested-call
    // checks apply.
    UpdateForward(1.1f * longest);
}

TweenState TweenRunner::GetState(const Platform::Transform& transform, bool isLocal) {
    if (isLocal)
        return {transform.localPosition(), transform.localRotation(), transform.localScale()};
    // Scale is local in both spaces; only position and rotation switch.
    return {transform.position(), transform.rotation(), transform.localScale()};
}

void TweenRunner::ApplyState(const TweenState& state, bool isLocal) {
    Platform::Transform* target = targetTransform.get();
    // Without a transform the steps still advance and callbacks still fire; just the write is
    // skipped.
    if (target == nullptr) return;
    if (isLocal) {
        state.ApplyLocal(*target);
    } else {
        state.Apply(*target);
    }
}

namespace TweenRunnerExtensions {

// The caller must keep the returned pointer while the chain plays, since dropping the last copy
// empties and recycles the runner.
std::shared_ptr<TweenRunner> Tween(Platform::Transform* transform, bool isLocal) {
    return TweenRunner::Create(transform, isLocal);
}

}  // namespace TweenRunnerExtensions

}  // namespace Korvan::Tween
