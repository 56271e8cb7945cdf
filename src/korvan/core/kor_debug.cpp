// KorDebug's shapes, as lines.
#include "korvan/core/kor_debug.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/debug/debug_lines.h"
#include "platform/math/mathf.h"

namespace Korvan::Core {

using Platform::Color;
using Platform::DebugLines;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;

// Turns shapes into straight segments queued in DebugLines. DrawSphere calls the three axis
// circles, and each of those passes its axis as the normal to DrawCircleOnPlane, which does the
// circle geometry. That method fills the shared Vec3Buffer and reads it back before returning, so
// nothing carries over between calls, but two threads must not draw circles at once.
void KorDebug::DrawRect(Vector3 center, Vector2 size, Quaternion rotation, Color color,
                        float duration) {
    if (!Platform::Application::IsDevelopment()) return;
    Vector3 f = rotation * Vector3::forward();
    Vector3 r = rotation * Vector3::right();
    float hx = size.x / 2;
    float hy = size.y / 2;
    // The order goes round the outline, so joining neighbours gives the four sides, and the modulo
    // below joins the last to the first. Size {2, 2} about the origin with the identity rotation
    // gives (-1, 0, 1), (1, 0, 1), (1, 0, -1) and (-1, 0, -1).
    Vector3 corners[4] = {center - r * hx + f * hy, center + r * hx + f * hy,
                          center + r * hx - f * hy, center - r * hx - f * hy};
    for (int i = 0; i < 4; ++i) {
        DebugLines::AddLine(corners[i], corners[(i + 1) % 4], color, duration);
    }
}

void KorDebug::DrawText(std::string_view text, Vector3 pos, Color color, int fontSize) {
    DebugLines::AddText(text, pos, color, fontSize);
}

void KorDebug::DrawTextOnGizmos(std::string_view text, Vector3 pos, Color color, int fontSize) {
    DebugLines::AddText(text, pos, color, fontSize);
}

void KorDebug::DrawCircleOnPlane(Vector3 center, Vector3 planeNormal, float radius, Color color,
                                 float duration, int nSteps) {
    if (!Platform::Application::IsDevelopment()) return;
    Vector3 n = planeNormal.normalized();
    if (n == Vector3::zero()) return;
    // Two axes in the plane: any vector not along the normal gives the first.
    Vector3 helper = std::fabs(n.y) < 0.99f ? Vector3::up() : Vector3::right();
    // The helper is rarely at a right angle to n, so this product is shorter than one and needs
    // normalizing. b does not, because n and a are perpendicular unit vectors.
    Vector3 a = Vector3::Cross(n, helper).normalized();
    Vector3 b = Vector3::Cross(n, a);
    // A closed outline takes steps + 1 points, hence one less than the buffer's 100: asking for
    // 200 gives 99 steps and fills indices 0 to 99, while asking for 1 gives a triangle.
    int steps = std::clamp(nSteps, 3, static_cast<int>(Vec3Buffer.size()) - 1);
    for (int i = 0; i <= steps; ++i) {
        // The modulo puts the last point back at angle 0, so it equals the first exactly and no
        // rounding gap is left in the outline.
        float angle =
            2 * Platform::Mathf::PI * static_cast<float>(i % steps) / static_cast<float>(steps);
        Vec3Buffer[i] = center + (a * std::cos(angle) + b * std::sin(angle)) * radius;
    }
    for (int i = 0; i < steps; ++i) {
        DebugLines::AddLine(Vec3Buffer[i], Vec3Buffer[i + 1], color, duration);
    }
}

void KorDebug::DrawCircleOnXY(Vector3 center, float radius, Color color, float duration,
                              int nSteps) {
    DrawCircleOnPlane(center, Vector3::forward(), radius, color, duration, nSteps);
}

void KorDebug::DrawCircleOnXZ(Vector3 center, float radius, Color color, float duration,
                              int nSteps) {
    DrawCircleOnPlane(center, Vector3::up(), radius, color, duration, nSteps);
}

void KorDebug::DrawCircleOnYZ(Vector3 center, float radius, Color color, float duration,
                              int nSteps) {
    DrawCircleOnPlane(center, Vector3::right(), radius, color, duration, nSteps);
}

void KorDebug::DrawSphere(Vector3 center, float radius, Color color, float duration, int nSteps) {
    DrawCircleOnXY(center, radius, color, duration, nSteps);
    DrawCircleOnXZ(center, radius, color, duration, nSteps);
    DrawCircleOnYZ(center, radius, color, duration, nSteps);
}

}  // namespace Korvan::Core
