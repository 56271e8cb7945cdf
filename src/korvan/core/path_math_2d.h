// Walking along 2D polylines (the tutorial hand follows them): lengths, walking, the distance
// between two walkers and the walker nearest to a point. Segment i runs from point i to i + 1.
//
//   PathWalker2D hand = PathMath2D::GetStartWalker(path);
//   PathMath2D::Walk(path, hand, speed * dt);   // false once the end is reached
#pragma once

#include <span>

#include "korvan/core/path_walker_2d.h"
#include "platform/math/vector2.h"

namespace Korvan::Core {

using Path2D = std::span<const Platform::Vector2>;

struct PathMath2D {
    // Index 0, distance 0, at the first point. The path must not be empty.
    static PathWalker2D GetStartWalker(Path2D path);
    static float GetSegmentLength(Path2D path, int idx);
    // 0 for fewer than two points.
    static float GetLength(Path2D path);
    // Moves the walker `movement` further; true once it reached the end, where it then stays.
    // It never steps back into an earlier segment: a negative movement places it before the
    // current segment's start, on that segment's line.
    static bool Walk(Path2D path, PathWalker2D& pathWalker, float movement);
    // How far p1 is ahead of p2 along the path (negative when p2 is further along).
    static float GetSignedDistance(Path2D path, const PathWalker2D& p1, const PathWalker2D& p2);
    // The walker at the path's point nearest to pos; the first of equally near segments wins.
    static PathWalker2D GetClosestPointOnPath(Path2D path, Platform::Vector2 pos);
};

}  // namespace Korvan::Core
