// Quaternion construction, decomposition into Euler angles, and interpolation.
#include "platform/math/quaternion.h"

#include <cmath>

namespace Platform {

namespace {

// Makes rotations from an axis and angle, Euler angles, a facing direction or a pair of
// directions, and reads them back or blends them. Rotating a vector assumes unit length, so the
// builders return unit quaternions and the blends normalise their result; eulerAngles and Inverse
// divide by the squared length instead. Since q and -q are the same rotation, Angle ignores the
// sign of the dot product and the blends flip one input when it is negative. Directions without
// length lead to the identity.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (wrapped < 0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    // Tiny negatives wrap to 360 in float; that is 0.
    return result >= 360.0f ? 0.0f : result;
}

// Expects perpendicular unit axes with right = up x forward. Each branch gets one component from
// the diagonal, with s four times that component, and divides by s for the rest; choosing a large
// component keeps s away from zero. A half turn about y has the diagonal -1, 1, -1, so the trace
// test fails, the third branch gives s = 4 and y is 1.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Columns of the rotation matrix are the rotated axes.
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Any unit vector perpendicular to v.
Vector3 Perpendicular(Vector3 v) {
    Vector3 axis = Vector3::Cross(v, Vector3::right());
    // The first cross product vanishes when v runs along the x axis; up is then certain to be
    // perpendicular to it.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::up());
    return axis.normalized();
}

}  // namespace

Quaternion operator*(Quaternion a, Quaternion b) {
    // Applies b first, then a; swapping them generally gives a different rotation.
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    // Half the angle, because a quaternion acts on a vector from both sides: 90 degrees about y
    // gives y and w of about 0.7071.
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Rolls about z first, then pitches about x, then yaws about y. The formulas in eulerAngles
    // hold for this order only, so the two must change together.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
           AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries, in double so the gimbal test and asin stay accurate.
    double qx = x, qy = y, qz = z, qw = w;
    double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm < 1e-12) return Vector3::zero();
    // Dividing by the squared length here makes the entries right for a quaternion that is not
    // normalised.
    double s = 2.0 / norm;
    double r00 = 1 - s * (qy * qy + qz * qz);
    double r02 = s * (qx * qz + qw * qy);
    double r10 = s * (qx * qy + qw * qz);
    double r11 = 1 - s * (qx * qx + qz * qz);
    double r12 = s * (qy * qz - qw * qx);
    double r20 = s * (qx * qz - qw * qy);
    double r22 = 1 - s * (qx * qx + qy * qy);

    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    double sinX = -r12;
    double ax, ay, az;
    // Within about 0.06 degrees of vertical the other entries are too small to separate yaw from
    // roll. The branch also keeps rounding past 1 out of asin.
    if (std::fabs(sinX) > 0.9999995) {
        // Looking straight up or down: yaw and roll share one axis; put it all in yaw.
        ax = sinX > 0 ? 90.0 : -90.0;
        // Looking down, this is yaw minus roll, so Euler(90, 30, 10) reads back as about (90, 20,
        // 0), the same rotation.
        ay = std::atan2(-r20, r00) * kRad2Deg;
        az = 0;
    } else {
        ax = std::asin(sinX) * kRad2Deg;
        ay = std::atan2(r02, r22) * kRad2Deg;
        az = std::atan2(r10, r11) * kRad2Deg;
    }
    // Angles come back in [0, 360) and need not match those put in: a pitch of -30 reads as 330,
    // and Euler(120, 0, 0) as about (60, 180, 180).
    return {WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) {
        // Up is parallel to forward: no roll is defined, take the shortest turn.
        return FromToRotation(Vector3::forward(), f);
    }
    // Rebuilds up at a right angle to forward, so the caller's up only has to lean the right way.
    // No normalising is needed, as f and r are perpendicular unit vectors.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float d = Vector3::Dot(a, b);
    // Opposite directions leave the turning axis open, and both the cross product and 1 + d below
    // would be close to zero.
    if (d < -0.999999f) return AngleAxis(180.0f, Perpendicular(a));
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, whose ratio is the tangent of half the
    // angle, so normalising gives the half-angle form without trigonometry. At 90 degrees both are
    // 1 and become 0.7071.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float norm = Dot(q, q);
    if (norm < 1e-12f) return identity();
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Angles below about 0.16 degrees count as 0, where acos of a float is too coarse;
    // RotateTowards relies on this to land on its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Take the short way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close inputs make sinTheta nearly zero and the weights below unreliable, while a straight
    // blend is almost the same there.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    float theta = std::acos(Mathf::Min(d, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Without the flip the blend could take the long way round or pass through zero. Unlike Slerp,
    // the turning speed varies a little along the way.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The step as a share of the whole turn: 30 of 90 degrees gives t = 1/3. Only the upper end is
    // capped, so a negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

}  // namespace Platform
