// Easing curves: how far along a step is (0 to 1) at a given fraction of its time.
//
//   Tween(car).MoveTo(0.4f, target, Easing::SmoothStop2);   // fast start, gentle arrival
//   float eased = Easing::SmoothStart2(0.5f);                 // 0.25
#pragma once

namespace Korvan::Tween {

// A plain function, so a step stores it without allocating; captureless lambdas convert.
using EasingFunction = float (*)(float normalizedTime);

namespace Easing {

inline float Linear(float t) {
    return t;
}
// Starts slow, ends fast.
inline float SmoothStart2(float t) {
    return t * t;
}
// Starts fast, comes to rest at the end.
inline float SmoothStop2(float t) {
    return 1 - (1 - t) * (1 - t);
}

// Runs a little past the end and settles back: a panel springing into place.
inline float BackOut(float t) {
    constexpr float kOvershoot = 1.7f;
    const float u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

}  // namespace Easing

}  // namespace Korvan::Tween
