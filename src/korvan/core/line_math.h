// Projections of points onto lines and segments in 3D.
//
//   Platform::Vector3 foot = LineMath::GetClosestPointOnLineSegment(finger, from, to);
#pragma once

#include "platform/math/vector3.h"

namespace Korvan::Core {

struct LineMath {
    // Projection onto the infinite line through the two points; non-finite when they are equal.
    static Platform::Vector3 GetClosestPointOnLine(Platform::Vector3 point,
                                                   Platform::Vector3 lineP1,
                                                   Platform::Vector3 lineP2);
    // The projection when it falls strictly inside the segment, otherwise the end point nearer
    // to `point` (lineP2 on a tie).
    static Platform::Vector3 GetClosestPointOnLineSegment(Platform::Vector3 point,
                                                          Platform::Vector3 lineP1,
                                                          Platform::Vector3 lineP2);
};

}  // namespace Korvan::Core
