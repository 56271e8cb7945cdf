// Tween: one track of a tween runner, a sequence of timed steps played one after another.
// Steps the track builds itself live in recycled storage and go back to it when the track is
// cleared or destroyed.
//
//   // Tracks are built through TweenRunner (MoveTo, And, Rotate, ...) and played by it:
//   const Tween& track = *runner.runningTweens[0].tween;
//   float left = track.totalDuration - track.timer;
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "korvan/tween/interpolation.h"
#include "korvan/tween/recycled_blocks.h"
#include "korvan/tween/tween_state.h"

namespace Korvan::Tween {

class Tween {
public:
    static constexpr int kInitialCapacity = 6;

    Tween();
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Parallel lists, one entry per step.
    std::vector<IInterpolation*> interpolations;
    std::vector<float> interpolationDurations;
    // The step being played; equals the step count once the track has finished.
    int currentInterpolationIdx = 0;
    // Seconds spent inside the current step.
    float timer = 0;
    // Sum of the durations added with AddInterpolation; waits and callbacks add nothing.
    float totalDuration = 0;

    // Appends a step the track keeps. Unless it is a GenericInterpolation, it is played to its
    // end on `startState`, which then holds the pose the next step starts from.
    template <std::derived_from<IInterpolation> T>
    void AddInterpolation(TweenState& startState, float duration, T interpolation);
    // Appends a step owned by the caller, which keeps it alive as long as the track plays.
    void AddInterpolation(TweenState& startState, float duration, IInterpolation& interpolation);
    // Appends the shared wait.
    void Wait(float duration);
    // Appends a zero-length step that calls `action` when the track reaches it.
    void AddCallBack(std::function<void()> action);

    // Advances the track by deltaTime, writing the pose into `state`; true once it has finished.
    // A long delta finishes several steps in one call, each writing its end value in turn, and
    // carries the rest into the next step; time left after the last step is dropped.
    bool UpdateForward(TweenState& state, float deltaTime);

    int StepCount() const { return static_cast<int>(interpolations.size()); }
    // Back to an empty track, keeping the lists' storage.
    void Clear();

private:
    using Release = void (*)(IInterpolation*);
    struct StepInfo {
        // How the step goes back to storage; none when the track does not own it.
        Release release;
        // The step as an end listener, when it is one.
        IEndListener* endListener;
    };

    void Append(float duration, IInterpolation* interpolation, StepInfo info);

    std::vector<StepInfo> steps_;
};

template <std::derived_from<IInterpolation> T>
void Tween::AddInterpolation(TweenState& startState, float duration, T interpolation) {
    using Stored = std::remove_cvref_t<T>;
    Stored* stored = Recycled<Stored>::New(std::move(interpolation));
    IEndListener* listener = nullptr;
    if constexpr (std::is_base_of_v<IEndListener, Stored>) listener = stored;
    Append(
        duration, stored,
        StepInfo{[](IInterpolation* step) { Recycled<Stored>::Delete(static_cast<Stored*>(step)); },
                 listener});
    if constexpr (!std::is_base_of_v<GenericInterpolation, Stored>) stored->Update(startState, 1);
    totalDuration += duration;
}

}  // namespace Korvan::Tween
