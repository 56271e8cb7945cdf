// An axis-aligned box held as centre and half size: culling and overlap tests.
//
//   Bounds box(centre, {2, 1, 4});                     // centre and full size
//   box.Encapsulate(wheel);
//   if (box.Intersects(other)) Bump();
#pragma once

#include "platform/math/vector3.h"

namespace Platform {

// Stores only the centre and half size; the corners come afresh from min() and max() on each call,
// and the overlap, containment and distance tests work on those. SetMinMax is the way back from
// corners to storage, and both Encapsulate overloads go through it. The tests expect extents that
// are not negative: otherwise min lies above max on that axis and Contains accepts no point.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        // Uses the extents set just above, so the order matters: corners (0, 0, 0) and (4, 2, 2)
        // give extents (2, 1, 1) and centre (2, 1, 1).
        center = mn + extents;
    }

    // Faces count as inside.
    bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z &&
               p.z <= mx.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 mn = min(), mx = max(), omn = o.min(), omx = o.max();
        return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z &&
               mx.z >= omn.z;
    }

    // The old corners take part too, so a zero-size box at the origin keeps the origin inside as
    // it grows.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& o) {
        SetMinMax(Vector3::Min(min(), o.min()), Vector3::Max(max(), o.max()));
    }
    // The amount counts for the full size: Expand(2) moves each face out by 1.
    void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }

    // The point itself when inside.
    Vector3 ClosestPoint(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y),
                Mathf::Clamp(p.z, mn.z, mx.z)};
    }
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    bool operator==(const Bounds&) const = default;
};

}  // namespace Platform
