// A 3D vector of floats in the left-handed world: x right, y up, z forward.
//
//   Vector3 next = Vector3::MoveTowards(position, target, speed * Time::deltaTime());
//   float apart = Vector3::Distance(a, b);
//   Vector3 ahead = position + Vector3::forward() * 2.0f;
#pragma once

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace Platform {

// Does float arithmetic on x, y and z by value, and builds the geometric helpers on top of it.
// Dot() and sqrMagnitude() feed the projections, angles and steps, while ProjectOnPlane() is what
// Project() leaves over. Helpers that divide by a length test for a zero or tiny one first and
// return a defined result. The conversions to and from Vector2 are named calls, so a dimension is
// not dropped silently.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // Explicit 2D <-> 3D: the xy plane, z dropped or zero.
    constexpr Vector2 xy() const { return {x, y}; }
    static constexpr Vector3 From(Vector2 v) { return {v.x, v.y, 0}; }

    // There is no range check: an index other than 0 or 1 selects z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Zero for vectors too short to give a direction.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(right, up) == forward.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // The result is perpendicular to both inputs and zero when they are parallel. Swapping a
        // and b flips its sign, so argument order decides which way a normal points.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 to = target - current;
        float sqr = to.sqrMagnitude();
        // The zero test prevents a division by zero below. Squaring loses the sign of the step, so
        // without the >= 0 test a step of -10 at distance 5 would jump to target instead of moving
        // away from it.
        if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + to / Mathf::Sqrt(sqr) * maxDistanceDelta;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // onNormal needn't be unit length, because dividing by its squared length cancels the scale.
    // (3, 4, 0) onto (2, 0, 0) gives 6 / 4 = 1.5 times the normal, which is (3, 0, 0).
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqr = Dot(onNormal, onNormal);
        if (sqr < 1e-15f) return zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // For the same pair this leaves (0, 4, 0). With a near-zero normal Project() returns zero, so
    // v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        return v - Project(v, planeNormal);
    }
    // Unsigned angle in degrees; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to) {
        float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0;
        // The clamp keeps rounding error from taking Acos outside its domain when the vectors are
        // almost parallel or opposite.
        float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return Mathf::Acos(cosine) * Mathf::Rad2Deg;
    }
    // Works per component, so the result may equal neither input: (1, 5, 2) and (3, 4, 2) give (1,
    // 4, 2). With Max() this yields the corners of a bounding box.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace Platform
