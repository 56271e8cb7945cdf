// TweenRunner: animates one transform with parallel tracks of timed steps, built with a chain
// of calls right before it starts and then advanced by its owner once per frame:
//
//   auto runner = TweenRunner::Create(car, false);
//   runner->MoveTo(0.4f, target, Easing::SmoothStop2)
//       .And(false)
//       .Rotate(0.2f, Vector3::up(), 15, Easing::SmoothStop2)
//       .Rotate(0.2f, Vector3::up(), -15, Easing::SmoothStart2)
//       .AddCallback([] { ... });
//   ... every frame: if (runner->UpdateForward(dt)) runner.reset();
//
// Every builder acts on the last track. A step takes its start from the build-time pose of its
// track (tweenSetupState) and leaves its end pose there, so start values are fixed when the
// chain is built, not when a step begins to play. Each frame every track reads the transform's
// pose, advances, and writes the whole pose back, in creation order: tracks that drive
// different properties combine, and on the same property the later track wins. Callbacks run
// inside UpdateForward; the owner must not let go of the runner from inside one of them.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "korvan/core/dynamic_array.h"
#include "korvan/tween/easing.h"
#include "korvan/tween/interpolation.h"
#include "korvan/tween/tween.h"
#include "korvan/tween/tween_state.h"
#include "platform/math/vector3.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Korvan::Tween {

struct RunningTween {
    // Held apart from the list, so a track stays put while a callback adds another.
    std::unique_ptr<Tween> tween;
    bool done = false;
    // This track reads and writes the local pose.
    bool isLocal = false;
};

class TweenRunner {
public:
    // A runner from recycled storage; the last owner to let go returns it, with its tracks'
    // storage, for the next chain. This is how the game makes runners.
    static std::shared_ptr<TweenRunner> Create(Platform::Transform* targetTransform, bool isLocal);

    // A runner the caller owns outright.
    TweenRunner(Platform::Transform* targetTransform, bool isLocal);
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The tracks, in creation order.
    Core::DynamicArray<RunningTween> runningTweens{2};
    // Reads as none once the object is destroyed; the tracks then keep their time (callbacks
    // still fire) but move nothing.
    Platform::Ref<Platform::Transform> targetTransform;
    // The pose and space at creation; kept for the record, nothing plays from them.
    bool isStartStateLocal = false;
    TweenState startState;
    bool playBackward = false;
    // The build-time pose of the last track.
    TweenState tweenSetupState;

    // --- building ---
    // Starts a new track whose build-time pose is the transform's pose now.
    Tween& SetupNewTween(bool isLocal);
    // A new parallel track; it starts from the transform's pose, not from the previous track's
    // end.
    TweenRunner& And(bool isLocal = false);
    // A step of the caller's own kind, kept by the track.
    template <std::derived_from<IInterpolation> T>
    TweenRunner& AddInterpolation(float duration, T interpolation) {
        runningTweens[runningTweens.Count() - 1].tween->AddInterpolation(tweenSetupState, duration,
                                                                         std::move(interpolation));
        return *this;
    }
    // A step the caller keeps alive as long as the runner plays.
    TweenRunner& AddInterpolation(float duration, IInterpolation& interpolation);
    TweenRunner& Wait(float duration);
    TweenRunner& AddCallback(std::function<void()> action);
    TweenRunner& MoveTo(float duration, Platform::Vector3 pos,
                        EasingFunction easing = Easing::Linear);
    // Turns by `angle` degrees about `axis` (world or local axis as the track's space).
    TweenRunner& Rotate(float duration, Platform::Vector3 axis, float angle,
                        EasingFunction easing = Easing::Linear);
    // A hop in place: out by jumpMovement at mid-time and back.
    TweenRunner& Jump(float duration, Platform::Vector3 jumpMovement);

    // --- playing ---
    // Advances every unfinished track by deltaTime; true when all of them have finished (also
    // when they already had). Advancing a runner from inside one of its own callbacks is
    // refused with a warning and answers false.
    bool UpdateForward(float deltaTime);
    // Plays every track by 1.1 times the longest totalDuration, in one UpdateForward. A track
    // whose waits make it longer than its totalDuration is not finished by this.
    void ForceToEnd();
    // A newer chain has taken this runner's place (a new tween on the same entity): it is
    // dropped where it stands, never advances or writes again, and UpdateForward answers true.
    // Superseded from one of its own callbacks, it does not write that frame's pose either.
    void Supersede() { superseded_ = true; }
    bool superseded() const { return superseded_; }

    static TweenState GetState(const Platform::Transform& transform, bool isLocal);
    void ApplyState(const TweenState& state, bool isLocal);

private:
    TweenRunner() = default;
    void Begin(Platform::Transform* target, bool isLocal);
    static void Recycle(TweenRunner* runner);
    Tween& LastTrack() { return *runningTweens[runningTweens.Count() - 1].tween; }

    bool updating_ = false;
    bool superseded_ = false;
};

namespace TweenRunnerExtensions {
// A recycled runner on `transform` (TweenRunner::Create).
std::shared_ptr<TweenRunner> Tween(Platform::Transform* transform, bool isLocal);
}  // namespace TweenRunnerExtensions

}  // namespace Korvan::Tween
