// Playing one track: steps in order, each for its duration, callbacks when reached.
#include "korvan/tween/tween.h"

#include "korvan/tween/interpolations.h"

namespace Korvan::Tween {

// Plays a track by walking parallel lists of steps, durations and bookkeeping with one index and
// one timer. Every way of adding a step goes through Append, which keeps the lists equally long.
// UpdateForward spends the time it is given on the steps in order, and Clear returns owned steps
// to storage and rewinds the track for reuse.
Tween::Tween() {
    interpolations.reserve(kInitialCapacity);
    interpolationDurations.reserve(kInitialCapacity);
    steps_.reserve(kInitialCapacity);
}

Tween::~Tween() {
    Clear();
}

void Tween::Clear() {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // Runs before the lists are emptied, while index i still pairs a step with its release; a
        // null release marks the shared wait or a caller's step.
        if (steps_[i].release != nullptr) steps_[i].release(interpolations[i]);
    }
    interpolations.clear();
    interpolationDurations.clear();
    steps_.clear();
    currentInterpolationIdx = 0;
    timer = 0;
    totalDuration = 0;
}

void Tween::Append(float duration, IInterpolation* interpolation, StepInfo info) {
    interpolations.push_back(interpolation);
    interpolationDurations.push_back(duration);
    steps_.push_back(info);
}

void Tween::AddInterpolation(TweenState& startState, float duration,
                             IInterpolation& interpolation) {
    // The listener cast is made once here, so playback only tests a pointer.
    Append(duration, &interpolation,
           StepInfo{nullptr, dynamic_cast<IEndListener*>(&interpolation)});
    if (dynamic_cast<GenericInterpolation*>(&interpolation) == nullptr) {
        interpolation.Update(startState, 1);
    }
    totalDuration += duration;
}

void Tween::Wait(float duration) {
    Append(duration, &WaitInterpolation::Wait, StepInfo{nullptr, nullptr});
}

void Tween::AddCallBack(std::function<void()> action) {
    CallbackInterpolation* callback = Recycled<CallbackInterpolation>::New(std::move(action));
    Append(0, callback,
           StepInfo{[](IInterpolation* step) {
                        // Recycled picks the block list by the size of the concrete type, so the
                        // interface pointer is cast back first.
                        Recycled<CallbackInterpolation>::Delete(
                            static_cast<CallbackInterpolation*>(step));
                    },
                    callback});
}

bool Tween::UpdateForward(TweenState& state, float deltaTime) {
    if (currentInterpolationIdx >= StepCount()) return true;
    // A track cannot be rewound: a negative (or not-a-number) delta holds it where it is.
    if (deltaTime > 0) timer += deltaTime;
    // Indexed afresh on every turn: a callback may append steps to this very track.
    while (true) {
        const auto i = static_cast<std::size_t>(currentInterpolationIdx);
        const float d = interpolationDurations[i];
        // The timer is never negative, so this branch implies d > 0 and the division is sound; a
        // zero-length step falls through and completes. With steps of 0.2 and 0.3 seconds, a first
        // delta of 0.3 finishes one and plays the other at 0.1 / 0.3.
        if (timer < d) {
            interpolations[i]->Update(state, timer / d);
            return false;
        }
        timer -= d;
        interpolations[i]->Update(state, 1);
        if (IEndListener* listener = steps_[i].endListener) listener->OnComplete();
        // Moves on after the callback, so steps it appended count in the test below and can play
        // in this same call.
        ++currentInterpolationIdx;
        if (currentInterpolationIdx >= StepCount()) break;
    }
    timer = 0;
    return true;
}

}  // namespace Korvan::Tween
