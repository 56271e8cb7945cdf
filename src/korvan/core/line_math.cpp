// Point-to-line projections, in single precision.
#include "korvan/core/line_math.h"

namespace Korvan::Core {

using Platform::Vector3;

Vector3 LineMath::GetClosestPointOnLine(Vector3 point, Vector3 lineP1, Vector3 lineP2) {
    Vector3 d = lineP2 - lineP1;
    return lineP1 + d * Vector3::Dot(point - lineP1, d) / Vector3::Dot(d, d);
}

Vector3 LineMath::GetClosestPointOnLineSegment(Vector3 point, Vector3 lineP1, Vector3 lineP2) {
    Vector3 q = GetClosestPointOnLine(point, lineP1, lineP2);
    // Strictly between the ends the two vectors point away from each other. A non-finite q
    // (both ends equal) fails the test and falls through to the ends.
    if (Vector3::Dot(lineP1 - q, lineP2 - q) < 0) return q;
    float toP1 = (lineP1 - point).sqrMagnitude();
    float toP2 = (lineP2 - point).sqrMagnitude();
    return toP1 < toP2 ? lineP1 : lineP2;
}

}  // namespace Korvan::Core
