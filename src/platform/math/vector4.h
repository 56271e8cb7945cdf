// A 4D vector of floats: homogeneous points and matrix columns.
//
//   Vector4 clip = viewProjection * Vector4(worldPoint, 1);
//   Vector3 ndc = clip.xyz() / clip.w;
#pragma once

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace Platform {

// Does float arithmetic on four components, treating w like the other three. A default vector has
// w = 0, so a point needs its w set to 1 explicitly. xyz() drops w without dividing by it, which
// leaves the perspective divide to the caller.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // A point (w = 1) or a direction (w = 0).
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    constexpr Vector3 xyz() const { return {x, y, z}; }

    // An index other than 0, 1 or 2 selects w, without a range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    // Subtracting two points with w = 1 gives w = 0, a direction; adding that direction to a point
    // keeps w at 1.
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector4&) const = default;

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // t is clamped to [0, 1], and w is blended too: between two points it stays 1, between a point
    // and a direction it passes through 0.5.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};

constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}

}  // namespace Platform
