// A position on a 2D polyline: which segment, how far along it, and the point itself.
//
//   PathWalker2D walker = PathMath2D::GetStartWalker(path);
//   Draw(walker.currentPosition);             // where the walker stands now
#pragma once

#include "platform/math/vector2.h"

namespace Korvan::Core {

struct PathWalker2D {
    int currentIdx = 0;              // start point of the current segment
    float currentDistanceToIdx = 0;  // distance travelled from that point along the segment
    Platform::Vector2 currentPosition;

    bool operator==(const PathWalker2D&) const = default;
};

}  // namespace Korvan::Core
