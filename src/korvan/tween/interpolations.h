// The built-in steps: move, turn about an axis, hop, call back, wait. None of them touches the
// scale; a move leaves the rotation as read and a turn the position.
//
//   // Built by TweenRunner's MoveTo, Rotate, Jump, AddCallback and Wait; rarely by hand:
//   tween.AddInterpolation(state, 0.4f, PositionInterpolation(from, to, Easing::Linear));
#pragma once

#include <functional>
#include <utility>

#include "korvan/tween/easing.h"
#include "korvan/tween/interpolation.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Korvan::Tween {

// A straight move; the eased fraction is held to [0, 1], so an overshooting curve stops at the
// end position.
class PositionInterpolation final : public IInterpolation {
public:
    PositionInterpolation(Platform::Vector3 startPos, Platform::Vector3 endPos,
                          EasingFunction easing)
        : startPos(startPos), endPos(endPos), easing(easing) {}
    void Update(TweenState& state, float normalizedTime) override;

    Platform::Vector3 startPos;
    Platform::Vector3 endPos;
    EasingFunction easing;
};

// A turn of `angle` degrees about `axis`, applied on the left of the start rotation. The eased
// fraction is not held, so a curve that overshoots swings past the end and back.
class RotationAxisInterpolation final : public IInterpolation {
public:
    RotationAxisInterpolation(Platform::Quaternion startRot, Platform::Vector3 axis, float angle,
                              EasingFunction easing)
        : startRot(startRot), axis(axis), angle(angle), easing(easing) {}
    void Update(TweenState& state, float normalizedTime) override;

    Platform::Quaternion startRot;
    Platform::Vector3 axis;
    float angle;
    EasingFunction easing;
};

// A move along a parabola: out by jumpMovement at mid-time, back to the line at the end.
class JumpInterpolation final : public IInterpolation {
public:
    JumpInterpolation(Platform::Vector3 startPos, Platform::Vector3 endPos,
                      Platform::Vector3 jumpMovement)
        : startPos(startPos), endPos(endPos), jumpMovement(jumpMovement) {}
    void Update(TweenState& state, float normalizedTime) override;

    Platform::Vector3 startPos;
    Platform::Vector3 endPos;
    Platform::Vector3 jumpMovement;
};

// Writes nothing; calls callBack when the track reaches it.
class CallbackInterpolation final : public IInterpolation, public IEndListener {
public:
    explicit CallbackInterpolation(std::function<void()> callBack)
        : callBack(std::move(callBack)) {}
    void Update(TweenState&, float) override {}
    void OnComplete() override {
        if (callBack) callBack();
    }

    std::function<void()> callBack;
};

// Writes nothing; holds the track for its duration. Stateless, so every wait shares one.
class WaitInterpolation final : public IInterpolation {
public:
    static WaitInterpolation Wait;
    void Update(TweenState&, float) override {}
};

}  // namespace Korvan::Tween
