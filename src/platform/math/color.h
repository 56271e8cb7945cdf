// A linear RGBA colour with channels in [0, 1].
//
//   Color road{0.25f, 0.26f, 0.28f};                   // alpha 1
//   Color faded = Color::white();
//   faded.a = 0.5f;
#pragma once

#include "platform/math/mathf.h"

namespace Platform {

// Arithmetic on four float channels, with alpha treated like the other three in every operator.
// Nothing clamps a channel, so sums, differences and scaled colours can leave [0, 1], and a caller
// that needs the range has to restore it. Lerp limits only the blend factor before handing over to
// LerpUnclamped.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color gray() { return grey(); }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }

    // Goes past the end colours when t is outside [0, 1]: red from 0.25 to 0.5 at t = 2 gives
    // 0.75.
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well: white() * 0.5f is half transparent grey, not opaque grey.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Exact comparison per channel, so colours that went through different arithmetic may differ
    // by rounding.
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator*(float s, Color c) {
    return c * s;
}

}  // namespace Platform
