// Polyline walking, in single precision.
#include "korvan/core/path_math_2d.h"

#include <limits>

#include "korvan/core/line_math.h"
#include "platform/log/assert.h"
#include "platform/math/vector3.h"

namespace Korvan::Core {

using Platform::Vector2;
using Platform::Vector3;

// Measures and walks polylines by means of PathWalker2D, a plain value that does not hold its
// path. GetStartWalker or GetClosestPointOnPath makes a walker, Walk advances it in place, and
// GetSignedDistance compares two. Walk and GetSignedDistance take the stored index and distance as
// given, so a walker must be used with the path it was made for.
PathWalker2D PathMath2D::GetStartWalker(Path2D path) {
    KORVAN_ASSERT(!path.empty(), "a path needs a point to start on");
    return PathWalker2D{0, 0, path[0]};
}

// idx must lie between 0 and size - 2, since the point after it is read too.
float PathMath2D::GetSegmentLength(Path2D path, int idx) {
    return (path[idx] - path[idx + 1]).magnitude();
}

float PathMath2D::GetLength(Path2D path) {
    float length = 0;
    for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i) length += GetSegmentLength(path, i);
    return length;
}

bool PathMath2D::Walk(Path2D path, PathWalker2D& pathWalker, float movement) {
    KORVAN_ASSERT(!path.empty(), "a path needs a point to walk on");
    const int count = static_cast<int>(path.size());
    // r is measured from the current segment's start, and the loop takes whole segments out of it.
    // With segments of 3 and 4, a walker at 2 on the first that moves 3 has r = 5, enters the
    // second with r = 2 and stops there.
    float r = pathWalker.currentDistanceToIdx + movement;
    while (pathWalker.currentIdx < count - 1) {
        Vector2 s = path[pathWalker.currentIdx + 1] - path[pathWalker.currentIdx];
        float length = s.magnitude();
        // The strict test sends a walker that lands exactly on a joint to the next segment at
        // distance 0.
        if (r < length) {
            pathWalker.currentDistanceToIdx = r;
            // Only a step back can land here on a zero-length segment: stay on its point
            // rather than divide by zero.
            Vector2 direction = length > 0 ? s / length : Vector2::zero();
            pathWalker.currentPosition = path[pathWalker.currentIdx] + direction * r;
            return false;
        }
        pathWalker.currentIdx += 1;
        r -= length;
    }
    if (count < 2) {
        // A single point is its own end.
        pathWalker = PathWalker2D{0, 0, path[0]};
        return true;
    }
    // The end is kept as the full length of the last segment, not as an index past it, so
    // currentIdx + 1 remains a valid point and further forward steps arrive here again.
    pathWalker.currentIdx = count - 2;
    pathWalker.currentPosition = path[count - 1];
    pathWalker.currentDistanceToIdx = GetSegmentLength(path, count - 2);
    return true;
}

float PathMath2D::GetSignedDistance(Path2D path, const PathWalker2D& p1, const PathWalker2D& p2) {
    if (p1.currentIdx == p2.currentIdx) {
        return p1.currentDistanceToIdx - p2.currentDistanceToIdx;
    }
    const PathWalker2D& a = p1.currentIdx < p2.currentIdx ? p1 : p2;
    const PathWalker2D& b = p1.currentIdx < p2.currentIdx ? p2 : p1;
    float sum = 0;
    for (int i = a.currentIdx; i < b.currentIdx; ++i) sum += GetSegmentLength(path, i);
    // sum runs from the start of a's segment to the start of b's. With segments of 3 and 4, p1 at
    // 1 on the first and p2 at 2 on the second give 3 - 1 + 2 = 4, returned as -4 because p1 is
    // behind.
    float distance = sum - a.currentDistanceToIdx + b.currentDistanceToIdx;
    return p2.currentIdx > p1.currentIdx ? -distance : distance;
}

PathWalker2D PathMath2D::GetClosestPointOnPath(Path2D path, Vector2 pos) {
    KORVAN_ASSERT(!path.empty(), "a path needs a point to be near to");
    // A lone point has no segment: it is the nearest point itself.
    if (path.size() < 2) return PathWalker2D{0, 0, path[0]};
    float best = std::numeric_limits<float>::max();
    int bestIdx = -1;
    Vector2 bestPoint;
    // Lifted to 3D only because LineMath works on Vector3; xy() brings the winning point back.
    const Vector3 target = Vector3::From(pos);
    for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i) {
        Vector3 q = LineMath::GetClosestPointOnLineSegment(target, Vector3::From(path[i]),
                                                           Vector3::From(path[i + 1]));
        float e = (q - target).sqrMagnitude();
        // When a joint is nearest, the earlier segment keeps it, so the walker stands at that
        // segment's full length and not at 0 on the next.
        if (e < best) {
            best = e;
            bestIdx = i;
            bestPoint = q.xy();
        }
    }
    if (bestIdx < 0) {
        // Only non-finite coordinates get here; the first segment is as good as any.
        return PathWalker2D{0, 0, path[0]};
    }
    return PathWalker2D{bestIdx, (path[bestIdx] - bestPoint).magnitude(), bestPoint};
}

}  // namespace Korvan::Core
