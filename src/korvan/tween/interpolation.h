// What a step of a tween track is: something that writes its value at a fraction of its time,
// and optionally hears when it has finished.
//
//   class FadeInterpolation final : public IInterpolation {
//       void Update(TweenState& state, float t) override { image->color.a = 1 - t; }
//   };
#pragma once

#include "korvan/tween/tween_state.h"

namespace Korvan::Tween {

class IInterpolation {
public:
    virtual ~IInterpolation() = default;
    // Writes this step's value at normalizedTime (0 at its start, 1 at its end) into state.
    virtual void Update(TweenState& state, float normalizedTime) = 0;
};

class IEndListener {
public:
    virtual ~IEndListener() = default;
    // Once, when the step has finished.
    virtual void OnComplete() = 0;
};

// A step deriving from this is not played to its end when added, so the steps built after it
// start from the pose before it rather than from its end.
class GenericInterpolation {};

}  // namespace Korvan::Tween
